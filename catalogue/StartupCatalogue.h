#pragma once
// The menus around the level road: the title's and the level page's side buttons. The title's buttons
// open what is there to open: the settings panel with its sound switches, the news panel,
// the store page on a section, the star track, the share sheet, the maker's page after the
// link confirmation; the chapter cards lead to the level page, whose
// home, store, news, share, contact and mail buttons work; the language screen's continue
// leads to the title; the game page takes the level's state record from its band.
//
// The level road (LevelRoad) holds these and passes the menus' calls on; the level buttons,
// the game page's loading, the language screen and the downloads are the road's own.
// Not here yet, and left to the parts that own them: the news and contact texts, the settings
// panel's other tabs, the social pages (no address is
// configured).
#include <memory>

#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class RootHost;

class StartupCatalogue final {
public:
    explicit StartupCatalogue(RootHost& host);
    ~StartupCatalogue();
    StartupCatalogue(const StartupCatalogue&) = delete;
    StartupCatalogue& operator=(const StartupCatalogue&) = delete;

    void FFun();
    void pfunn();
    void onclicknews();
    void onclicksetting();
    void onEarnFun2() { earn(kHintsTab); }
    void onEarnFun33() { earn(kSkipsTab); }
    void onEarnFun22() { earn(kVideosTab); }
    // The keys opener leaves gemsvalue alone: the page's own keys switch sets it.
    void onEarnFun24() { earn(kKeysTab); }
    // The level page's store shortcuts: the click, no pending spend; the hints shortcut
    // leaves the tab to the store page's own choice.
    void onclcikmcearn();
    void onclcikmcearn22();
    void onclcikmcearn11();
    void onclcikmcearn13();
    void promotionFun();
    void shareGameFun();

    void init_game_select();
    void game_selection(int chapter);
    void levelCompleted();


    void randomLevelFun();
    void updateCoins1();
    void addListener_Levelselection();
    void SimpleDemo1();
    void FromccodeNplayagnfn();
    void GameLoadfun1();
    void EmailVek();
    void FbVek() { socialPage("socialPage", true); }
    void InstaVek() { socialPage("photoProfile", true); }
    void TweetVek() { socialPage("messageProfile", true); }
    void WappFVek1() { socialPage("chatLink", false); }
    void ContactFun1();

    void gamenext();
    void gameprev();
    void gameprev1();
    void CreateStoreFun();

    // The settings panel's fill: each switch on its frame, each wired to its flip.
    void settingFFun1();
    // The news panel, made on first use.
    const std::shared_ptr<DisplayObject>& newsPanel() const { return news_; }

    static constexpr const char* kNewsSymbol = "newspanel_mc";

private:
    // The store page with no spend waiting, on a tab: the hints tab by gemsvalue 0; the
    // others by gemsvalue and then the page's own switch to that tab.
    enum StoreTab { kHintsTab, kSkipsTab, kVideosTab, kKeysTab };
    void earn(StoreTab tab);
    void socialPage(const char* kind, bool guarded);
    // The level page's chapter, 1 or 2; 0 while none was chosen.
    int chapter() const;

    RootHost& host_;
    OwnerId owner_;
    std::shared_ptr<DisplayObject> news_;
};

}  // namespace qm
