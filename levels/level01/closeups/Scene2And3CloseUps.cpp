/*
 * Registers the panels of both scenes in one call; only scene 2's half takes the question
 * callback, hence the move.
 */
#include "levels/level01/closeups/Scene2And3CloseUps.h"

#include "levels/level01/closeups/Scene2CloseUps.h"
#include "levels/level01/closeups/Scene3CloseUps.h"

namespace qm {

void addCloseUps13to28(CloseUpPanels& panels, std::function<void(LevelContainer&)> showQuestion) {
    Scene2CloseUps::add(panels, std::move(showQuestion));
    Scene3CloseUps::add(panels);
}

}  // namespace qm
