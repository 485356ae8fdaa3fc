/*
 * Answers the two ends and NaN first, then picks one closed formula per curve for progress
 * strictly between 0 and 1.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

double applyEase(Ease ease, double t) {
    if (!(t > 0)) return 0;  // NaN too
    // Needed because ExpoOut does not land on 1 by itself: at t = 1 it would give about 0.999.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2 - t);
        case Ease::QuadInOut:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::ExpoOut:
            return 1 - std::pow(2.0, -10 * t);
        case Ease::ElasticOut: {
            constexpr double c4 = 2 * std::numbers::pi / 3;
            return std::pow(2.0, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
        }
        // Peaks at about 1.1 near t = 0.58.
        case Ease::BackOut: {
            constexpr double c1 = 1.70158;
            constexpr double c3 = c1 + 1;
            const double u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace qm
