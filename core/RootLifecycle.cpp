// Going to the background and coming back, the resume dialog and the back key, for the
// screens of the main module (no level attached; a level's freeze comes with the level).
#include "core/GameRoot.h"

namespace qm {

namespace {
constexpr int kPauseFromFrame = 3;      // before "libraries" nothing is written
constexpr int kDialogFromFrame = 9;     // the resume dialog exists from "Maintitle" on
constexpr double kFramesPerSecond = 24;
}  // namespace

void GameRoot::deActivate() {
    // During the splash and "declaration" only the sound stops: nothing is written and no
    // dialog shows, and the chain goes on.
    if (currentFrame() >= kDialogFromFrame) {
        context_.sound.stopAll();
        hide("popupMc1");
        show("popupMc");
    }
    if (currentFrame() >= kPauseFromFrame) {
        storeKey("bgsoundon");
        storeKey("effctsound");
        MainStorage();
    }
    context_.sound.stopAll();
}

void GameRoot::Activate() {
    // The dialog stays: resuming needs the player's press.
    context_.lifecycle.setFrameRate(kFramesPerSecond);
}

void GameRoot::continueFun() {
    if (currentFrame() < kPauseFromFrame) return;
    hide("popupMc");
    hide("popupMc1");
    context_.sound.stopAll();
    ClickSound();
    if (!levelAttached() && bgsoundon) gamesound1();
}

void GameRoot::buttonPressed(BackKeyEvent& event) {
    // Whatever happens, the key never leaves the game by itself.
    event.preventDefault();
    hide("askpanel");
    ClickSound();
    auto panel = find("exit_panel");
    if (!panel) return;
    if (panel->visible()) {
        panel->setVisible(false);
        return;
    }
    // Outside a level the message asks whether to quit the game.
    frameOf("exit_panel.mv2.mc", 1);
    panel->setVisible(true);
}

}  // namespace qm
