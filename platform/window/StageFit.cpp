/*
 * Settles the scale and margins once, in the constructor, so matrix() only repackages them.
 */
#include "platform/window/StageFit.h"

#include <algorithm>

namespace qm {

StageFit::StageFit(double windowWidth, double windowHeight, double stageWidth, double stageHeight)
    : stageWidth_(stageWidth), stageHeight_(stageHeight) {
    const double w = std::max(1.0, windowWidth), h = std::max(1.0, windowHeight);
    scale_ = std::min(w / stageWidth, h / stageHeight);
    // In a 1920 x 1200 window scale_ is 1, offsetX_ 0 and offsetY_ 60.
    offsetX_ = (w - stageWidth * scale_) / 2;
    offsetY_ = (h - stageHeight * scale_) / 2;
}

Matrix StageFit::matrix() const {
    return Matrix{scale_, 0, 0, scale_, offsetX_, offsetY_};
}

}  // namespace qm
