#include "levels/level26/closeups/PanelParts.h"

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"

namespace qm::level26 {

void showHintButton(CloseUpPanels& panels, LevelContainer& level, int number) {
    auto holder = art::at(panels.container(number), "hintUI2");
    if (!holder || !level.hintUI) return;
    holder->addChild(level.hintUI);
    level.hintUI->setVisible(true);
    level.hintUI->addEventListener(EventType::PointerDown, "BghintFun", [&level](Event&) { level.hints().BghintFun(); });
}

void removeHintButton(CloseUpPanels& panels, LevelContainer& level, int number) {
    auto holder = art::at(panels.container(number), "hintUI2");
    if (!holder || !level.hintUI || level.hintUI->parent() != holder.get()) return;
    holder->removeChild(level.hintUI.get());
}

void showClueCard(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& card,
                  const VarTest& when) {
    art::visible(art::at(panels.container(number), card), level.var(card) >= 1 && when.holds(level));
}

}  // namespace qm::level26
