// The switches of the settings panels: music, effects, voice lines and the confirmation
// before spending hints. Each press flips a saved flag and writes the record at once, so a
// switch turned off stays off after the game is closed. The title's panel names its switches
// btnMute, btnMute1 and btnMute2, a level's own panel gbtnMute, gbtnMute1 and gbtnMute2; the
// check box is chk_box on both.
#include "core/GameRoot.h"
#include "level_runtime/HostedLevel.h"

namespace qm {

namespace {
constexpr int kOnFrame = 1;
constexpr int kOffFrame = 2;
}  // namespace

void GameRoot::showSwitch(std::string_view titleName, std::string_view levelName, bool ticked) {
    // A level keeps its own settings panel (the one the first level of the run built); the
    // title's is part of the root art.
    const bool inLevel = levelAttached();
    std::shared_ptr<DisplayObject> panel = inLevel ? panelCache.get("hidden_settingMc") : find("settingPanels");
    if (!panel) return;
    if (auto control = panel->find(inLevel ? levelName : titleName))
        if (Clip* c = control->asClip()) c->gotoAndStop(ticked ? kOffFrame : kOnFrame);
}

void GameRoot::bgsoundcheck() {
    bgsoundon = !bgsoundon;
    showSwitch("btnMute", "gbtnMute", !bgsoundon);
    store(bgsoundon);
    MainStorage();
    if (!bgsoundon) {
        context_.sound.stopAll();
        return;
    }
    if (!levelAttached()) {
        gamesound1();
        return;
    }
    if (auto level = hostedLevel()) level->gamesound();
}

void GameRoot::effectsoundcheck() {
    // Playsound asks the flag at every effect, so the change holds from the next one on; an
    // effect already playing runs to its end.
    effctsound = !effctsound;
    showSwitch("btnMute1", "gbtnMute1", !effctsound);
    // Back on, the title's panel clicks once more: the click of the tap itself was silent.
    if (effctsound && !levelAttached()) ClickSound();
    store(effctsound);
    MainStorage();
}

void GameRoot::voicesoundcheck() {
    voicesound = !voicesound;
    showSwitch("btnMute2", "gbtnMute2", !voicesound);
    if (voicesound && !levelAttached()) ClickSound();
    store(voicesound);
    MainStorage();
}

void GameRoot::panelsoundcheck() {
    dontshow_hintvar2 = !dontshow_hintvar2;
    showSwitch("chk_box", "chk_box", dontshow_hintvar2);
    if (!dontshow_hintvar2 && !levelAttached()) ClickSound();
    store(dontshow_hintvar2);
    MainStorage();
}

void GameRoot::bgsoundvarcheck() {
    bgsoundon = !bgsoundon;
    store(bgsoundon);
    MainStorage();
}

void GameRoot::effectsoundvarcheck() {
    effctsound = !effctsound;
    store(effctsound);
    MainStorage();
}

void GameRoot::voicesoundvarcheck() {
    voicesound = !voicesound;
    store(voicesound);
    MainStorage();
}

void GameRoot::panelsoundvarcheck() {
    dontshow_hintvar2 = !dontshow_hintvar2;
    store(dontshow_hintvar2);
    MainStorage();
}

}  // namespace qm
