// The switches of the settings panels: music, effects, voice lines and the confirmation
// before spending hints. Each press flips a saved flag and writes the record at once, so a
// switch turned off stays off after the game is closed.
#include "level_runtime/HostedLevel.h"
#include "core/GameRoot.h"

namespace qm {

namespace {
constexpr int kOnFrame = 1;
constexpr int kOffFrame = 2;
}  // namespace

void GameRoot::showSwitch(std::string_view name, bool ticked) {
    // A level keeps its own settings panel (the one the first level of the run built); the
    // title's is part of the root art.
    std::shared_ptr<DisplayObject> panel = levelAttached() ? panelCache.get("hidden_settingMc") : find("settingPanels");
    if (!panel) return;
    if (auto control = panel->find(name))
        if (Clip* c = control->asClip()) c->gotoAndStop(ticked ? kOffFrame : kOnFrame);
}

void GameRoot::bgsoundcheck() {
    bgsoundon = !bgsoundon;
    showSwitch("gbtnMute", !bgsoundon);
    storeKey("bgsoundon");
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
    showSwitch("gbtnMute1", !effctsound);
    storeKey("effctsound");
    MainStorage();
}

void GameRoot::voicesoundcheck() {
    voicesound = !voicesound;
    showSwitch("gbtnMute2", !voicesound);
    storeKey("voicesound");
    MainStorage();
}

void GameRoot::panelsoundcheck() {
    dontshow_hintvar2 = !dontshow_hintvar2;
    showSwitch("chk_box", dontshow_hintvar2);
    storeKey("dontshow_hintvar2");
    MainStorage();
}

void GameRoot::bgsoundvarcheck() {
    bgsoundon = !bgsoundon;
    storeKey("bgsoundon");
    MainStorage();
}

void GameRoot::effectsoundvarcheck() {
    effctsound = !effctsound;
    storeKey("effctsound");
    MainStorage();
}

void GameRoot::voicesoundvarcheck() {
    voicesound = !voicesound;
    storeKey("voicesound");
    MainStorage();
}

void GameRoot::panelsoundvarcheck() {
    dontshow_hintvar2 = !dontshow_hintvar2;
    storeKey("dontshow_hintvar2");
    MainStorage();
}

}  // namespace qm
