#pragma once
// A hidden object found: it flies to where the screen lists it, with the effect "swoosh",
// in 0.5 s of quadratic ease-out, input locked however the flight ends; `landed` runs when
// it arrives, unless the object has gone with its screen.
#include <functional>
#include <memory>

namespace qm {

class DisplayObject;
class LevelContainer;

inline constexpr double kFindFlightMs = 500;

void flyFind(LevelContainer& level, const std::shared_ptr<DisplayObject>& object, double x, double y,
             std::function<void(const std::shared_ptr<DisplayObject>&)> landed);

}  // namespace qm
