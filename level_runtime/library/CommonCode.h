#pragma once
// CommonCode: the interface library's one bridge object. The library's panels and small
// symbols reach the application and the attached level only through it: it holds the host
// (rootAccess) and the current language, and offers one operation per in-level control.
// Each operation forwards a press to one host operation or to the attached level, plays the
// click sound and flips the two-frame switch that was pressed (frame 1 on / not selected /
// not ticked, frame 2 off / selected / ticked).
//
// There is one bridge per loaded interface library (InterfaceLibrary::bridge(), the
// library's getInstance): the library root's placement `commonObj` is it, and the host keeps
// it as its commonObj. The host sets rootAccess, Language and Langstr before the first panel
// of a level is made; nothing clears them afterwards.
//
// Called before any host was given (no control can be pressed then) or with no level
// attached, the operations that need them do nothing.
#include <string>

#include "level_runtime/LevelHost.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tweener.h"

namespace qm {

class LevelContainer;

class CommonCode final : public DisplayObject {
public:
    CommonCode();

    LevelHost* rootAccess = nullptr;
    std::string Language = "english";
    std::string Langstr;
    // The target of funTween (set by the caller).
    TweenTo objTween;

    // ---- wired by the library's controls
    void GotoLevels();
    void GotoHome();
    void ResetGameFun();
    void pauseGame();
    void gotoshareGame();
    void funRateUs();
    void outMenuClose();
    void supportfun5();
    void Contact1();
    void Contact2();
    void Contact3();
    void Contact4();
    void Mlevelskipfun();
    void level_skipfun(bool granted);
    void effectmutefun();
    void voicemutefun();
    void bgmutefun();
    void paneloffmutefun();
    void gotostorefun();
    void gotostorefun1();
    void gotostorefun2();
    void gotowalkthrough();
    void gliteronfun();
    void funpuzzlevideo();
    void langbtnfun();
    void mbtnclk();
    void hbtnclk();
    void btncloseinst();
    void mselect();
    void hselect();
    void voicemutefun2();
    void coin();

    // ---- public operations no control wires
    void supportfun1();
    void supportfun2();
    void supportfun3();
    void supportfun4();
    void gotostorefun3();
    void coinpanelFun();
    void Contact();
    void levelskipfun();
    void GotoTitle();
    void funWalkThrough();
    void funFeedBack();
    void funMoregame();
    void funUlogame();
    void funMoreBtnAction();
    // Tweens clip towards objTween over `seconds`, under the attached level's owner.
    void funTween(const std::shared_ptr<DisplayObject>& clip, double seconds);
    void getAccess() {}
    void sopenF() {}
    void cashfallF() {}
    void ballhit() {}
    void funpausegame() {}
    void Menupausegame() {}
    void funsoundActions() {}
    void Sharegame();

private:
    LevelContainer* level() const;
    void click();
    void modeInfo(int frame);
    void pickMode(const char* pressed, const char* other, bool hard);
};

}  // namespace qm
