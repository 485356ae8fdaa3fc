/*
 * Stops the clip on its last frame and tells the nearest GameRoot above it.
 */
#include "core/LogoSplash.h"

#include "core/GameRoot.h"

namespace qm {

void LogoSplash::onSymbolBuilt() {
    addFrameScript(totalFrames(), [this] {
        stop();
        // Without a GameRoot ancestor the clip only stops.
        if (GameRoot* r = root()) r->splashEnded();
    });
}

GameRoot* LogoSplash::root() const {
    for (DisplayObject* p = parent(); p; p = p->parent())
        if (auto* r = dynamic_cast<GameRoot*>(p)) return r;
    return nullptr;
}

}  // namespace qm
