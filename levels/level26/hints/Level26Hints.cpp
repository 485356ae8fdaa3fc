#include "levels/level26/hints/Level26Hints.h"

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level26/hints/Level26HintTable.h"

namespace qm {

Level26Hints::Level26Hints(LevelContainer& level) : button_(level, level26HintTable(level.rows())), clips_(level) {
    // A dial press leaves its own blur on the shared glow; the next pressed item glows as usual.
    button_.setFirstStep([&level] {
        if (auto* layer = LevelObjectLayer::in(level)) {
            layer->glow.alpha = 1;
            layer->glow.blurX = layer->glow.blurY = 5;
            layer->glow.color = 0xFFFF00;
            layer->glow.inner = false;
        }
    });
}

}  // namespace qm
