/*
 * Moves the level's single hint button between close-up panels. Showing puts it into the panel's
 * holder and wires its press to the hint table; removing takes it out again.
 */
#include "level_kit/closeups/PanelHintButton.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

void showPanelHintButton(CloseUpPanels& panels, LevelContainer& level, int number) {
    auto holder = art::at(panels.container(number), "hintUI2");
    if (!holder || !level.panels().hintUI) return;
    holder->addChild(level.panels().hintUI);
    level.panels().hintUI->setVisible(true);
    // The listener keeps a reference to the level, so it must not fire once the level is
    // destroyed.
    level.panels().hintUI->addEventListener(EventType::PointerDown, "BghintFun",
                                            [&level](Event&) { level.hints().BghintFun(); });
}

void removePanelHintButton(CloseUpPanels& panels, LevelContainer& level, int number) {
    auto holder = art::at(panels.container(number), "hintUI2");
    // The button is shared, so it may sit in another panel by now; a late removal for panel 5 then
    // leaves it alone in panel 6.
    if (!holder || !level.panels().hintUI || level.panels().hintUI->parent() != holder.get()) return;
    holder->removeChild(level.panels().hintUI.get());
}

}  // namespace qm
