#pragma once
// The menus around the level road: the title's and the level page's side buttons. The title's buttons
// open what is there to open: the settings panel with its sound switches, the news panel,
// the store page on a section, the star track, the share sheet, the maker's page after the
// link confirmation; the chapter cards lead to the level page, whose
// home, store, news, share, contact and mail buttons work; the language screen's continue
// leads to the title; the game page takes the level's state record from its band.
//
// The level road (LevelRoad) holds these and passes the menus' calls on; the level buttons,
// the game page's loading, the language screen and the downloads are the road's own. The
// side panels are their own classes: the settings panel (catalogue/settings/), the news
// panel, the update notice, the contact pop-ups and the links out (catalogue/news/).
#include <filesystem>
#include <memory>

#include "catalogue/news/ContactPanels.h"
#include "catalogue/news/NewsPanel.h"
#include "catalogue/news/OutboundLinks.h"
#include "catalogue/news/UpdateNotice.h"
#include "catalogue/settings/TitleSettingsPanel.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class RootHost;

class StartupCatalogue final {
public:
    // `packageDir` holds the news strips' table; `levelSourceSwitch` lets the settings panel
    // point downloads at the test folders (debug builds).
    StartupCatalogue(RootHost& host, const std::filesystem::path& packageDir, bool levelSourceSwitch);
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
    void promotionFun() { links_.promotionFun(); }
    void shareGameFun() { links_.shareGameFun(); }
    // The update notice and the settings panel's return from the language screen.
    void titleShown();

    void init_game_select();
    void game_selection(int chapter);
    void levelCompleted();

    void randomLevelFun();
    void updateCoins1();
    void addListener_Levelselection();
    void SimpleDemo1();
    void FromccodeNplayagnfn();
    void GameLoadfun1();
    // The level page's social row: mail and the three pages open nothing while the page is
    // on its way into a level.
    void EmailVek() { links_.openGuarded(OutboundLinks::Target::SupportMail); }
    void FbVek() { links_.openGuarded(OutboundLinks::Target::SocialPage); }
    void InstaVek() { links_.openGuarded(OutboundLinks::Target::PhotoProfile); }
    void TweetVek() { links_.openGuarded(OutboundLinks::Target::MessageProfile); }
    void WappFVek1() { links_.open(OutboundLinks::Target::Chat); }
    void ContactFun1() { contact_.ContactFun1(); }
    void ContactFun() { contact_.onShare(); }

    void gamenext();
    void gameprev();
    void gameprev1();
    void CreateStoreFun();

    TitleSettingsPanel& settings() { return settings_; }
    NewsPanel& news() { return news_; }
    UpdateNotice& updateNotice() { return updateNotice_; }
    OutboundLinks& links() { return links_; }

private:
    // The store page with no spend waiting, on a tab: the hints tab by gemsvalue 0; the
    // others by gemsvalue and then the page's own switch to that tab.
    enum StoreTab { kHintsTab, kSkipsTab, kVideosTab, kKeysTab };
    void earn(StoreTab tab);
    // The level page's chapter, 1 or 2; 0 while none was chosen.
    int chapter() const;

    RootHost& host_;
    OwnerId owner_;
    OutboundLinks links_;
    ContactPanels contact_;
    NewsPanel news_;
    UpdateNotice updateNotice_;
    TitleSettingsPanel settings_;
};

}  // namespace qm
