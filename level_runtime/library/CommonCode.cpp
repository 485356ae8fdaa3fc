/*
 * Turns a press on a library control into a host call through named(*rootAccess), or into a change
 * to the attached level. The level is looked up afresh by level() on every use, so an operation
 * must expect that none is attached. A settings switch holds its state twice, as a host setting
 * and as a frame in the panel; a press has to change both, or the next press starts from a frame
 * that disagrees with the host.
 */
#include "level_runtime/library/CommonCode.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelComponents.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/library/HostNames.h"

namespace qm {

CommonCode::CommonCode() {
    setVisible(false);
}

// The host knows its level only as a HostedLevel; the bridge, part of the engine, works on the
// engine itself.
LevelContainer* CommonCode::level() const {
    // The result is null in three cases alike: no host, no level attached, or an attached level
    // that is not a LevelContainer. Callers therefore need one test, and a non-null result also
    // proves that rootAccess is set, which pickMode() relies on.
    return rootAccess ? dynamic_cast<LevelContainer*>(named(*rootAccess).attachedLevel()) : nullptr;
}

// Has its own host test, so an operation may click before it has checked rootAccess itself.
void CommonCode::click() {
    if (rootAccess) named(*rootAccess).btnSoundFun();
}

// ---------------------------------------------------------------- leaving the level

void CommonCode::GotoLevels() {
    if (!rootAccess) return;
    // GotoHome() makes the same MainMenu() call and differs only in giving these two flags the
    // opposite values, so both must be written before the call.
    named(*rootAccess).levelFields().LevelVar = false;
    named(*rootAccess).levelFields().MenuVar = true;
    named(*rootAccess).MainMenu();
    click();
}

void CommonCode::GotoHome() {
    if (!rootAccess) return;
    named(*rootAccess).levelFields().LevelVar = true;
    named(*rootAccess).levelFields().MenuVar = false;
    named(*rootAccess).MainMenu();
    click();
}

void CommonCode::ResetGameFun() {
    if (!rootAccess) return;
    LevelRuntimeFields& fields = named(*rootAccess).levelFields();
    fields.LevelVar = true;
    fields.MenuVar = false;
    // LevelVar and MenuVar have the values GotoHome() gives them; ResetClicked is what marks this
    // exit as a reset. It has to be set before MainMenu(), and nothing in this class clears it
    // again.
    fields.ResetClicked = true;
    named(*rootAccess).MainMenu();
    click();
}

void CommonCode::GotoTitle() {
    if (rootAccess) named(*rootAccess).MainMenu();
}

void CommonCode::pauseGame() {
    click();
    if (rootAccess) named(*rootAccess).pauseGame();
}

// ---------------------------------------------------------------- links and store

void CommonCode::gotoshareGame() {
    if (!rootAccess) return;
    named(*rootAccess).shareGameFun();
    click();
}

void CommonCode::funRateUs() {
    if (!rootAccess) return;
    named(*rootAccess).rateusFun();
    click();
}

void CommonCode::levelskipfun() {
    if (rootAccess) named(*rootAccess).rateusFun();
}

void CommonCode::supportfun5() {
    click();
    if (rootAccess) named(*rootAccess).support5();
}

void CommonCode::supportfun1() {
    click();
    if (rootAccess) named(*rootAccess).support1();
}
void CommonCode::supportfun2() {
    click();
    if (rootAccess) named(*rootAccess).support2();
}
void CommonCode::supportfun3() {
    click();
    if (rootAccess) named(*rootAccess).support3();
}
void CommonCode::supportfun4() {
    click();
    if (rootAccess) named(*rootAccess).support4();
}

void CommonCode::Contact1() {
    if (!rootAccess) return;
    named(*rootAccess).FbVek();
    click();
}
void CommonCode::Contact2() {
    if (!rootAccess) return;
    named(*rootAccess).InstaVek();
    click();
}
void CommonCode::Contact3() {
    if (!rootAccess) return;
    named(*rootAccess).TweetVek();
    click();
}
void CommonCode::Contact4() {
    if (!rootAccess) return;
    named(*rootAccess).WappFVek();
    click();
}

void CommonCode::Contact() {
    if (!rootAccess) return;
    named(*rootAccess).ContactFun2();
    click();
}

void CommonCode::gotostorefun() {
    click();
    if (rootAccess) named(*rootAccess).EarnPanelFun();
    click();
}

void CommonCode::gotostorefun1() {
    click();
    click();
    if (rootAccess) named(*rootAccess).onEarnFun22();
}

void CommonCode::gotostorefun2() {
    click();
    click();
    if (rootAccess) named(*rootAccess).onEarnFun33();
}

void CommonCode::gotostorefun3() {
    click();
    click();
    if (rootAccess) named(*rootAccess).onEarnFun24();
}

void CommonCode::coinpanelFun() {
    if (rootAccess) named(*rootAccess).coinPanel();
}

void CommonCode::gotowalkthrough() {
    if (!rootAccess) return;
    // Always the running level's number, never the level page's cursor.
    named(*rootAccess).walkthroughFun(named(*rootAccess).levelFields().walkNO);
    click();
}

void CommonCode::funWalkThrough() {
    if (rootAccess) named(*rootAccess).walkthroughFun(named(*rootAccess).levelFields().walkNO);
}

void CommonCode::gliteronfun() {
    if (!rootAccess) return;
    named(*rootAccess).gliteronofffun(named(*rootAccess).levelFields().walkNO);
    click();
}

void CommonCode::funpuzzlevideo() {
    if (rootAccess) named(*rootAccess).PuzzleVideoFun();
}

void CommonCode::langbtnfun() {
    if (rootAccess) named(*rootAccess).langfun();
}

void CommonCode::funFeedBack() {
    if (rootAccess) named(*rootAccess).openWalkthroughSite();
}
void CommonCode::funMoregame() {
    funFeedBack();
}
void CommonCode::funUlogame() {
    funFeedBack();
}
void CommonCode::funMoreBtnAction() {
    funFeedBack();
}

void CommonCode::Sharegame() {
    if (rootAccess) named(*rootAccess).sharingFun();
}

void CommonCode::coin() {
    if (rootAccess) named(*rootAccess).Playsound("coin");
}

void CommonCode::funTween(const std::shared_ptr<DisplayObject>& clip, double seconds) {
    // The tween takes milliseconds: 0.5 seconds become 500. objTween keeps its value between
    // calls, so a caller that does not set it first repeats the previous target.
    if (LevelContainer* l = level()) l->tween(clip, seconds * 1000, objTween);
}

// ---------------------------------------------------------------- the settings panel

void CommonCode::outMenuClose() {
    click();
    if (LevelContainer* l = level()) l->clock().closeSettings();
}

void CommonCode::Mlevelskipfun() {
    if (!rootAccess) return;
    // The charge is answered through the callback, which holds this bridge by plain pointer, so
    // the bridge must still exist when the answer comes. The click below follows the request and
    // does not depend on the answer.
    named(*rootAccess).deductSkiplevelkeys(1, [this](bool granted) { level_skipfun(granted); });
    click();
}

void CommonCode::level_skipfun(bool granted) {
    if (!granted) return;
    // The level is looked up when the answer arrives, not when the button was pressed, so a level
    // detached in between is left alone.
    if (LevelContainer* l = level()) l->gameMc->gotoAndStop("cong");
}

// Effects and voices: the click before the toggle is heard only while effects were on, the
// click after it only when the switch went on; so exactly one click sounds either way.
void CommonCode::effectmutefun() {
    click();
    if (!rootAccess) return;
    named(*rootAccess).effectsoundvarcheck();
    LevelContainer* l = level();
    auto sw = l ? art::at(l->panels().settingMc, "gbtnMute1") : nullptr;
    if (art::currentFrame(sw) == 1) {
        art::frame(sw, 2);
    } else {
        art::frame(sw, 1);
        click();
    }
}

void CommonCode::voicemutefun() {
    click();
    if (!rootAccess) return;
    named(*rootAccess).voicesoundvarcheck();
    LevelContainer* l = level();
    auto sw = l ? art::at(l->panels().settingMc, "gbtnMute2") : nullptr;
    if (art::currentFrame(sw) == 1) {
        art::frame(sw, 2);
    } else {
        art::frame(sw, 1);
        click();
    }
}

void CommonCode::bgmutefun() {
    click();
    if (!rootAccess) return;
    LevelContainer* l = level();
    auto sw = l ? art::at(l->panels().settingMc, "gbtnMute") : nullptr;
    if (art::currentFrame(sw) == 1) {
        art::frame(sw, 2);
        named(*rootAccess).stopAllSounds();
    } else {
        art::frame(sw, 1);
    }
    // The setting is toggled before the next line reads it. Was on: frame 1 to 2, sounds stopped,
    // bgsoundon() now false, no music. Was off: frame 2 to 1, bgsoundon() now true, and the
    // attached level's music starts.
    named(*rootAccess).bgsoundvarcheck();
    if (named(*rootAccess).bgsoundon() && l) levelGameSound(*l);
}

void CommonCode::paneloffmutefun() {
    click();
    if (!rootAccess) return;
    LevelContainer* l = level();
    auto box = l ? art::at(l->panels().settingMc, "chk_box") : nullptr;
    // This box runs the other way from the mute switches: frame 2 is ticked and stands for
    // dontshow_hintvar2() being true, so the first branch ticks it.
    if (art::currentFrame(box) == 1) {
        art::frame(box, 2);
    } else {
        art::frame(box, 1);
        click();
    }
    named(*rootAccess).panelsoundvarcheck();
}

// ---------------------------------------------------------------- the instruction page

void CommonCode::modeInfo(int frame) {
    click();
    LevelContainer* l = level();
    if (!l) return;
    // Ttxt1 on the level's own clip is hidden while the info panel is up; btncloseinst() shows it
    // again, so both must name the same clips.
    art::visible(art::at(l->gameMc, "Ttxt1"), false);
    auto info = art::at(l->pages().instmc, "infopanel");
    art::visible(info, true);
    art::frame(info, frame);
}

void CommonCode::mbtnclk() {
    modeInfo(1);
}
void CommonCode::hbtnclk() {
    modeInfo(2);
}

void CommonCode::btncloseinst() {
    click();
    LevelContainer* l = level();
    if (!l) return;
    art::visible(art::at(l->gameMc, "Ttxt1"), true);
    auto info = art::at(l->pages().instmc, "infopanel");
    art::visible(info, false);
    art::frame(info, 1);
}

// The two mode buttons behave as a radio pair; the choice changes their look only, never
// the host's mode.
void CommonCode::pickMode(const char* pressed, const char* other, bool hard) {
    click();
    LevelContainer* l = level();
    if (!l) return;
    auto button = art::at(l->pages().instmc, pressed);
    // Frame 2 means already selected, so a repeated press only clicks. Example: with medium on 2
    // and hard on 1, pressing hard sets hard to 2 and medium to 1 and calls hmodecheck() once;
    // pressing hard again changes nothing.
    if (art::currentFrame(button) != 1) return;
    art::frame(button, 2);
    art::frame(art::at(l->pages().instmc, other), 1);
    if (hard)
        named(*rootAccess).hmodecheck();
    else
        named(*rootAccess).mmodecheck();
}

void CommonCode::mselect() {
    pickMode("medium", "hard", false);
}
void CommonCode::hselect() {
    pickMode("hard", "medium", true);
}

// ---------------------------------------------------------------- a level's voice switch

void CommonCode::voicemutefun2() {
    click();
    if (!rootAccess) return;
    // Only the host setting changes; no switch frame is touched here. The settings panel's
    // gbtnMute2 takes up the new value when that panel next enters its first frame.
    named(*rootAccess).voicesoundvarcheck();
}

}  // namespace qm
