#pragma once
// The menus as far as the title and the root screens need them so far. The title's buttons
// open what is there to open: the settings panel with its sound switches, the news panel,
// the store page on a section, the star track, the share sheet, the maker's page after the
// link confirmation, the download pop-up; the chapter cards lead to the level page, whose
// home, store, news, share, contact and mail buttons work; the language screen's continue
// leads to the title; the game page takes the level's state record from its band.
//
// Not here yet, and left to the parts that own them: the level buttons and the loading of a
// level module (the game page stops at finding the state record), the level panel's pages
// and scroller, the news and contact texts, the settings panel's other tabs, the download
// manager's rows, the social pages (no address is configured), and the reset of a level
// restarted from inside it (its state belongs to the level objects).
#include <memory>

#include "catalogue/CatalogueServices.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class RootHost;

class StartupCatalogue final : public CatalogueServices {
public:
    explicit StartupCatalogue(RootHost& host);
    ~StartupCatalogue() override;
    StartupCatalogue(const StartupCatalogue&) = delete;
    StartupCatalogue& operator=(const StartupCatalogue&) = delete;

    void FFun() override;
    void pfunn() override;
    void onclicknews() override;
    void onclicksetting() override;
    void onEarnFun2() override { earn(0); }
    void onEarnFun33() override { earn(1); }
    void onEarnFun22() override { earn(2); }
    void onEarnFun24() override { earn(3); }
    void promotionFun() override;
    void shareGameFun() override;
    void Downloadlevelpopup() override;

    void init_game_select() override;
    void game_selection(int chapter) override;
    void levelCompleted() override;

    void Titlecontinuefun1() override;

    void randomLevelFun() override;
    void updateCoins1() override;
    void start() override;
    void addListener_Levelselection() override;
    void levelinitialState() override;
    void SimpleDemo1() override;
    void goTotalLevel() override;
    void FromccodeNplayagnfn() override;
    void GameLoadfun1() override;
    void EmailVek() override;
    void FbVek() override { socialPage("socialPage", true); }
    void InstaVek() override { socialPage("photoProfile", true); }
    void TweetVek() override { socialPage("messageProfile", true); }
    void WappFVek1() override { socialPage("chatLink", false); }
    void ContactFun1() override;

    void gamenext() override;
    void gameprev() override;
    void gameprev1() override;
    void CreateStoreFun() override;
    void LHomebtn_fun() override;
    void CheckFileValidate() override;

    // The settings panel's fill: each switch on its frame, each wired to its flip.
    void settingFFun1();
    // The news panel, made on first use.
    const std::shared_ptr<DisplayObject>& newsPanel() const { return news_; }

    static constexpr const char* kNewsSymbol = "newspanel_mc";
    // Where the game page's home button leads, 500 ms after the press.
    static constexpr double kHomeDelayMs = 500;

private:
    // The store page on a section: 0 hints, 1 skips, 2 videos, 3 keys.
    void earn(int section);
    void socialPage(const char* kind, bool guarded);
    // The level page's chapter, 1 or 2; 0 while none was chosen.
    int chapter() const;

    RootHost& host_;
    OwnerId owner_;
    std::shared_ptr<DisplayObject> news_;
};

}  // namespace qm
