/*
 * Runs the title's settings panel: opens and closes it, moves between its tabs, and ties each
 * tab's buttons to the root, the news and contact panels, the outbound links and the privacy
 * pop-up. The panel's frame is its state, and the children looked up by path belong to that frame,
 * so the frame is set first and texts, visibility and handlers follow. What is shown comes from
 * the root's fields; a switch tap goes to the root, which owns the flags. A tab tap passes through
 * settframefun, which picks the frame and then calls that tab's set-up method.
 */
#include "catalogue/settings/TitleSettingsPanel.h"

#include "catalogue/MenuArt.h"
#include "catalogue/news/ContactPanels.h"
#include "catalogue/news/NewsPanel.h"
#include "catalogue/news/OutboundLinks.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "core/title/UpdateBadge.h"
#include "level_runtime/Art.h"
#include "platform/device/Settings.h"
#include "platform/services/Services.h"

namespace qm {

namespace {

constexpr int kClosed = 1;
constexpr int kOff = 2;
using Target = OutboundLinks::Target;

// The download-source switch's frame for each saved position.
int serverFrame(const std::string& server) {
    // Any text not listed here falls through to frame 1, so a record without a known source still
    // gives a valid frame.
    if (server == "main") return 2;
    if (server == "local_above70") return 3;
    if (server == "main_above70") return 4;
    return 1;
}

// The result is a path piece as well as a name: tabButton(2) is "S2", and "S2.txt" is that
// button's label.
std::string tabButton(int k) {
    return "S" + std::to_string(k);
}

}  // namespace

// Members are built in the order the class declares them, so loop_ has to stay declared before
// owner_, which is drawn from it.
TitleSettingsPanel::TitleSettingsPanel(RootHost& host, OutboundLinks& links, NewsPanel& news, ContactPanels& contact,
                                       bool testSources)
    : host_(host),
      links_(links),
      news_(news),
      contact_(contact),
      testSources_(testSources),
      loop_(host.loop()),
      owner_(loop_.newOwner()),
      privacy_(host, links),
      signIn_(host) {}

// The opening's timeout captures this; cancelling by owner keeps it from firing into a destroyed
// panel.
TitleSettingsPanel::~TitleSettingsPanel() {
    loop_.cancelOwner(owner_);
}

std::shared_ptr<DisplayObject> TitleSettingsPanel::part(const std::string& path) const {
    // Looked up on every call and not cached, because a frame change can replace the children.
    // "S1.txt" becomes "settingPanels.S1.txt".
    return host_.instance("settingPanels." + path);
}

// ---- opening, tabs, closing

void TitleSettingsPanel::onclicksetting() {
    auto panel = host_.instance("settingPanels");
    art::frame(panel, kClosed);
    host_.ClickSound();
    if (!panel || panel->visible()) return;
    panel->setVisible(true);
    art::frame(panel, 2);
    host_.panelSoundFun();
    // The opening's elastic ease ends where the panel stands: only its end matters here.
    host_.loop().setTimeout(
        kOpeningMs, [this] { setpanstop(); }, owner_);
    // Tab 1 is wired at once, without waiting for the 400 ms timeout, so its buttons answer while
    // the opening is still running.
    settingFFun1();
}

// Puts all tab buttons on frame 1, the unselected look, so a caller must put the open tab's button
// on frame 2 after this call and not before it.
void TitleSettingsPanel::showTabs() {
    const std::string& language = host_.fields().Language;
    for (int k = 1; k <= kTabs; ++k) {
        art::frame(part(tabButton(k)), 1);
        putOnLanguage(part(tabButton(k) + ".txt"), language);
    }
}

void TitleSettingsPanel::setpanstop() {
    auto panel = host_.instance("settingPanels");
    if (!panel || art::currentFrame(panel) > kTabs) return;
    art::onPress(part("close_btn"), "closeFun22", [this] { closeFun22(); });
    showTabs();
    art::frame(part("S1"), 2);
}

void TitleSettingsPanel::settframefun(int tab) {
    // Tab numbers outside 1 to 3 are dropped before anything changes, so the frame worked out
    // below stays within 2 to 4.
    if (tab < 1 || tab > kTabs) return;
    auto panel = host_.instance("settingPanels");
    // Passing through frame 1 makes the next step a real frame change even when the tapped tab is
    // already open.
    art::frame(panel, kClosed);
    host_.ClickSound();
    // Tabs sit one frame after their number because frame 1 is the closed state: tab 3 is frame 4.
    art::frame(panel, tab + 1);
    showTabs();
    art::frame(part(tabButton(tab)), 2);
    putOnLanguage(part("txxt"), host_.fields().Language);
    if (tab == 1)
        settingFFun1();
    else if (tab == 2)
        settingFFun2();
    else
        settingFFun3();
}

void TitleSettingsPanel::wireTabs() {
    // k is captured by value, so each button keeps its own number after the loop has moved on.
    for (int k = 1; k <= kTabs; ++k) art::onPress(part(tabButton(k)), "settframefun", [this, k] { settframefun(k); });
    art::onPress(part("close_btn"), "closeFun22", [this] { closeFun22(); });
}

void TitleSettingsPanel::closeFun22() {
    host_.ClickSound();
    auto panel = host_.instance("settingPanels");
    // Hiding is what allows the next opening: onclicksetting returns early while the panel is
    // visible.
    art::visible(panel, false);
    art::frame(panel, kClosed);
}

// ---- tab 1

void TitleSettingsPanel::settingFFun1() {
    RootFields& f = host_.fields();
    const std::string& language = f.Language;
    auto panel = host_.instance("settingPanels");
    if (!panel) return;
    art::visible(panel, true);
    // Set here as well as in settframefun, since onclicksetting calls this method directly. It
    // must come before the part() lookups below, which find the children of the current frame.
    art::frame(panel, 2);
    auto server = part("server_Select");
    art::visible(server, testSources_);
    if (testSources_) {
        art::frame(server, 1);
        art::onPress(server, "serverSELECT", [this] { serverSELECT(); });
        art::frame(server, serverFrame(f.server));
    }
    wireTabs();
    auto pop = part("instapop");
    // The pop-up shows once: the flag is set as it appears, not when it is closed. Leaving for tab
    // 2 with it still open and coming back therefore finds the flag set and hides it.
    if (!f.instapopshow) {
        f.instapopshow = true;
        host_.store(f.instapopshow);
        art::visible(pop, true);
        putOnLanguage(pop, language);
        art::onPress(art::at(pop, "cbtn"), "ipopclose", [this] { ipopclose(); });
        art::onPress(art::at(pop, "fbtn"), "InstaclickVek", [this] { InstaclickVek(); });
    } else {
        art::visible(pop, false);
    }
    auto adPrivacy = part("Adprivacy");
    art::visible(adPrivacy, f.consent_showed);
    putOnLanguage(adPrivacy, language);
    art::visible(part("exm"), updateBadgeShows(f));
    showTabs();
    art::frame(part("S1"), 2);
    putOnLanguage(part("chk_box.txt"), language);
    for (const char* label : {"music", "effects", "voices"}) putOnLanguage(part(label), language);

    // The button numbers don't follow the order of the labels: btnMute is music, btnMute1 effects
    // and btnMute2 voices. soundFFun relies on the same pairing.
    art::onPress(part("btnMute2"), "effectfun2", [this] {
        host_.ClickSound();
        host_.voicesoundcheck();
    });
    art::onPress(part("chk_box"), "chk_boxfun", [this] {
        host_.ClickSound();
        host_.panelsoundcheck();
    });
    art::onPress(part("LoadcloudSave"), "CheckSnapShots", [this] { host_.online().CheckSnapShots(); });
    art::onPress(part("switchAcc"), "SwitchBetweenAccounts", [this] { SwitchBetweenAccounts(); });
    art::onPress(part("gplayLogin"), "login", [this] { host_.online().login(); });
    art::frame(part("privacy"), 1);
    art::onPress(part("privacy"), "privacyfun", [this] { privacy_.ShowPrivacyPop(); });
    art::onPress(part("feedback"), "EmailVek", [this] { links_.open(Target::SupportMail); });
    art::onPress(part("btnMute"), "effectfun", [this] {
        host_.ClickSound();
        host_.bgsoundcheck();
    });
    art::onPress(part("btnMute1"), "effectfun1", [this] {
        host_.ClickSound();
        host_.effectsoundcheck();
    });
    art::onPress(part("rate_mc"), "onClikt", [this] { onClikt(); });
    art::onPress(part("showlead"), "showLeaderBoard", [this] { host_.online().showLeaderBoard(); });
    art::onPress(part("Contact_Us"), "onShare", [this] { contact_.onShare(); });
    art::onPress(part("LangBtn"), "gotoLanguage", [this] { gotoLanguage(); });
    art::onPress(part("credits"), "credits", [this] { host_.ClickSound(); });
    links_.wireRow(panel, "watsappvek", Target::Chat);

    const bool supported = signIn_.gameServicesSupported();
    // Sign-in is asked about only where game services are supported. Without support both account
    // buttons stay hidden; with it exactly one shows, gplayLogin when signed out and switchAcc
    // when signed in.
    const bool signedIn = supported && signIn_.signedIn();
    art::visible(part("gplayLogin"), supported && !signedIn);
    art::visible(part("switchAcc"), signedIn);
    for (const char* label : {"LangBtn.txt", "LoadcloudSave.txt", "gplayLogin.txt", "switchAcc.txt", "credits.txt",
                              "rate_mc.txt", "showlead.txt", "txxt"})
        putOnLanguage(part(label), language);
    soundFFun();
}

void TitleSettingsPanel::soundFFun() {
    const RootFields& f = host_.fields();
    // Everything goes to frame 1 first, so the lines below only have to move the exceptions. The
    // check box runs the other way round from the sounds: a true flag gives frame 2. With music
    // off and the hint flag set, btnMute and chk_box end on 2 and the other two on 1.
    for (const char* name : {"btnMute", "btnMute1", "btnMute2", "chk_box"}) art::frame(part(name), 1);
    if (!f.bgsoundon) art::frame(part("btnMute"), kOff);
    if (!f.effctsound) art::frame(part("btnMute1"), kOff);
    if (!f.voicesound) art::frame(part("btnMute2"), kOff);
    if (f.dontshow_hintvar2) art::frame(part("chk_box"), kOff);
}

void TitleSettingsPanel::serverSELECT() {
    // Repeats the condition under which the tap is wired, so a direct call also changes nothing
    // when the switch is disabled.
    if (!testSources_) return;
    RootFields& f = host_.fields();
    auto server = part("server_Select");
    const LevelSource sources = host_.settings().levelSource();
    // The position is read from the clip and not from the saved field, so the clip must already
    // stand on its frame. From frame 1 a tap goes to frame 2, saves "main" and takes the first
    // test address.
    switch (art::currentFrame(server)) {
        case 1:
            art::frame(server, 2);
            f.server = "main";
            f.srcUrl = sources.test1;
            break;
        case 2:
            art::frame(server, 1);
            f.server = "local_above70";
            f.srcUrl = sources.test2;
            break;
        default:
            return;  // the two later positions are shown only
    }
    // Saved, not written: the next write takes it along; srcUrl lasts only for this run.
    host_.store(f.server);
}

void TitleSettingsPanel::SwitchBetweenAccounts() {
    // One tap does one thing: signed in, it only signs out, and the login pop-up needs a tap made
    // while signed out.
    if (host_.online().gamesSignedIn()) {
        host_.online().signout();
        return;
    }
    host_.online().loginpopup();
}

void TitleSettingsPanel::ipopclose() {
    auto pop = part("instapop");
    art::visible(pop, false);
    // The key must match the one settingFFun1 armed the button with, or the handler stays on.
    if (auto close = art::at(pop, "cbtn")) close->removeEventListener(EventType::PointerDown, "ipopclose");
}

void TitleSettingsPanel::InstaclickVek() {
    host_.analytics().logSettingEvent("InstaClicked");
    art::visible(part("instapop"), false);
    links_.open(Target::PhotoProfile);
}

void TitleSettingsPanel::onClikt() {
    host_.ClickSound();
    links_.Ratingfun1();
}

void TitleSettingsPanel::gotoLanguage() {
    // The panel would stand over the language screen; the title brings it back (setlangvar).
    auto panel = host_.instance("settingPanels");
    art::visible(panel, false);
    art::frame(panel, kClosed);
    // The move runs the language screen's script before it returns, so setlangvar is set only
    // after that script has finished.
    host_.gotoScreen("LangBg");
    host_.fields().setlangvar = true;
    host_.ClickSound();
}

// ---- tabs 2 and 3

void TitleSettingsPanel::settingFFun2() {
    // Relies on settframefun having set the frame and the selected button; unlike settingFFun1 it
    // does neither itself.
    const RootFields& f = host_.fields();
    putOnLanguage(part("txxt"), f.Language);
    for (int k = 1; k <= kTabs; ++k) putOnLanguage(part(tabButton(k) + ".txt"), f.Language);
    wireTabs();
    art::visible(part("exm"), updateBadgeShows(f));
    art::onPress(part("C1"), "FbVek1", [this] { links_.open(Target::SocialPage); });
    art::onPress(part("C2"), "InstaVek1", [this] { links_.open(Target::PhotoProfile); });
    art::onPress(part("instavek"), "InstaVek1", [this] { links_.open(Target::PhotoProfile); });
    art::onPress(part("C3"), "TweetVek1", [this] { links_.open(Target::MessageProfile); });
    art::onPress(part("C4"), "WappFVek3", [this] { links_.open(Target::Channel); });
}

void TitleSettingsPanel::settingFFun3() {
    const RootFields& f = host_.fields();
    for (int k = 1; k <= kTabs; ++k) putOnLanguage(part(tabButton(k) + ".txt"), f.Language);
    wireTabs();
    auto bar = part("gamebar");
    // All three conditions must hold: the promotion module is loaded, the feed says "YES" and
    // get_now is still false. The result also decides below whether the contact row appears.
    const bool newGame = f.newgameswf && f.newgameavailable == "YES" && !f.get_now;
    art::visible(bar, newGame);
    if (newGame) {
        news_.placeNewGameIcon(art::at(bar, "ic"));
        art::onPress(art::at(bar, "N1"), "gotonewgame", [this] { news_.gotonewgame(); });
    }
    auto update = part("updatemc");
    // The row stays visible either way. Without an update it is dimmed and gets no handler here.
    if (updateOffered(f)) {
        art::frame(part("updtxt"), 2);
        art::alpha(update, 1);
        art::onPress(update, "updatenewversion", [this] { news_.updatenewversion(); });
    } else {
        art::alpha(update, kDimmedAlpha);
        art::frame(part("updtxt"), 1);
    }
    // Comes after both branches because each has just chosen the label's frame.
    putOnLanguage(part("updtxt"), f.Language);
    // The new-game bar and the contact row exclude each other, so with a new game there is nothing
    // left to wire.
    art::visible(part("reach"), !newGame);
    if (newGame) return;
    art::visible(part("reach.mailvek"), true);
    links_.wireRow(part("reach"), "watsappvek", Target::Chat);
}

}  // namespace qm
