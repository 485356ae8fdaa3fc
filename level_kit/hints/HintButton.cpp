/*
 * Runs the level's optional first step, walks the hint table, and remembers which row answered.
 */
#include "level_kit/hints/HintButton.h"

#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

// Level and table are kept by reference, so both must outlive the button.
HintButton::HintButton(LevelContainer& level, const HintTable& table) : level_(level), table_(table) {}

void HintButton::press() {
    if (firstStep_) firstStep_();
    last_ = table_.infoOf(level_.hints().runTable(table_.rows()));
}

}  // namespace qm
