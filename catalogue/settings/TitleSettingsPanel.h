#pragma once
// The title's settings panel `settingPanels`: frame 1 closed, frames 2 to 4 its three tabs.
//   tab 1  the music, effects and voice switches, the hint confirmation's check box, the
//          account, cloud and leaderboard buttons, rating, privacy, feedback, contact, language,
//          credits, the social row and the download-source switch (debug builds only)
//   tab 2  the maker's social pages
//   tab 3  the new-game bar, the update row and the contact row
// A tab's children are placed on its frame, so each tab is wired afresh when it shows. The
// switches themselves are the root's (RootHost::bgsoundcheck and the others): they flip the
// saved flag, show it on whichever settings panel is on show and write the record.
#include <memory>
#include <string>

#include "catalogue/congratulation/PostLevelPopups.h"
#include "catalogue/settings/PrivacyPopup.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class ContactPanels;
class DisplayObject;
class NewsPanel;
class OutboundLinks;
class RootHost;

class TitleSettingsPanel {
public:
    static constexpr double kOpeningMs = 400;
    static constexpr int kTabs = 3;

    // `testSources`: the download-source switch shows and works (debug builds); otherwise it
    // is hidden and takes no taps, so a released game always downloads from its settings.
    TitleSettingsPanel(RootHost& host, OutboundLinks& links, NewsPanel& news, ContactPanels& contact, bool testSources);
    ~TitleSettingsPanel();
    TitleSettingsPanel(const TitleSettingsPanel&) = delete;
    TitleSettingsPanel& operator=(const TitleSettingsPanel&) = delete;

    void onclicksetting();
    // A tap on tab button S<tab>.
    void settframefun(int tab);
    void settingFFun1();
    void settingFFun2();
    void settingFFun3();
    void setpanstop();
    void closeFun22();
    // The three sound switches and the check box on the saved values.
    void soundFFun();
    void serverSELECT();
    void SwitchBetweenAccounts();
    void ipopclose();
    void InstaclickVek();
    void onClikt();
    // The language screen, which comes back to this panel (setlangvar).
    void gotoLanguage();

    PrivacyPopup& privacy() { return privacy_; }

private:
    void wireTabs();
    void showTabs();
    std::shared_ptr<DisplayObject> part(const std::string& path) const;

    RootHost& host_;
    OutboundLinks& links_;
    NewsPanel& news_;
    ContactPanels& contact_;
    bool testSources_;
    // Kept apart from the host: the panel goes when the menus go, after the root has started to.
    EventLoop& loop_;
    OwnerId owner_;
    PrivacyPopup privacy_;
    GamePopups signIn_;
};

}  // namespace qm
