#include "level_kit/scenes/SceneEntry.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

void recordScreen(LevelContainer& level, CloseUpPanels& panels, const std::string& label) {
    panels.dropPendingOpen();
    level.currentlabel = label;
    level.store("labelname", Value(label));
    level.store("saved", Value("saved"));
}

void showPlayBars(LevelContainer& level) {
    art::visible(level.mcGamePlayUI, true);
    art::visible(art::at(level.gameMc, "mcContent"), true);
    art::visible(art::at(level.gameMc, "_mcScrollbar"), true);
    art::visible(level.puzzle_design, false);
}

}  // namespace qm
