/*
 * Common steps for entering a screen, all acting on the level and panels passed in, with nothing
 * kept here. recordScreen() and showPlayBars() each work alone; openMainScene() calls both, with
 * its own resets around and between them.
 */
#include "level_kit/scenes/SceneEntry.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

void recordScreen(LevelContainer& level, CloseUpPanels& panels, const std::string& label) {
    panels.dropPendingOpen();
    level.setCurrentlabel(label);
}

void showPlayBars(LevelContainer& level) {
    art::visible(level.panels().mcGamePlayUI, true);
    art::visible(art::at(level.gameMc, "mcContent"), true);
    art::visible(art::at(level.gameMc, "_mcScrollbar"), true);
    art::visible(level.panels().puzzle_design, false);
}

std::string openMainScene(LevelContainer& level, CloseUpPanels& panels, int k) {
    auto& gameMc = level.gameMc;
    // For k = 2 this is "main2", the form in which SceneRules::apply() takes a scene name.
    const std::string label = "main" + std::to_string(k);
    art::alpha(art::at(level.panels().mcGamePlayUI, "s_hint"), 1);
    recordScreen(level, panels, label);
    level.setVar("labclose", k);
    art::visible(art::at(gameMc, "panell"), false);
    art::visible(art::at(gameMc, "taskcompl"), false);
    level.clock().inerwindowfun();
    level.sounds().gamesound();
    showPlayBars(level);
    art::visible(art::at(gameMc, "Mtxt"), false);
    return label;
}

}  // namespace qm
