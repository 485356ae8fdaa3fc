/*
 * Gathers the level's close-up groups behind one call that hands the same panels and level to each
 * add function in turn.
 */
#include "levels/level26/closeups/Level26CloseUps.h"

namespace qm {

void addLevel26CloseUps(CloseUpPanels& panels, LevelContainer& level) {
    addScene1CloseUps(panels, level);
    addLockCloseUps(panels, level);
    addScene2CloseUps(panels, level);
    addScene3CloseUps(panels, level);
    addScene4CloseUps(panels, level);
}

}  // namespace qm
