/*
 * Sets a clue card's visibility both ways on each call, so a card whose flag or test no longer
 * holds is hidden again.
 */
#include "levels/level26/closeups/PanelParts.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm::level26 {

void showClueCard(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& card,
                  const VarTest& when) {
    art::visible(art::at(panels.container(number), card), level.var(card) >= 1 && when.holds(level));
}

}  // namespace qm::level26
