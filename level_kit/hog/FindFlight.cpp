/*
 * Sends a found object flying to a point under an input lock and reports its arrival through a
 * callback.
 */
#include "level_kit/hog/FindFlight.h"

#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"

namespace qm {

void flyFind(LevelContainer& level, const std::shared_ptr<DisplayObject>& object, double x, double y,
             std::function<void(const std::shared_ptr<DisplayObject>&)> landed) {
    if (!object) return;
    level.sounds().playsoundk("swoosh");
    TweenOptions options;
    // The weak pointer keeps the tween's callback from holding the object alive; `landed` may also
    // be empty.
    options.onComplete = [landed = std::move(landed), weak = std::weak_ptr<DisplayObject>(object)] {
        if (auto o = weak.lock(); o && landed) landed(o);
    };
    level.tweenLocked(object, kFindFlightMs, TweenTo{.x = x, .y = y}, std::move(options),
                      "the find flies to its place");
}

}  // namespace qm
