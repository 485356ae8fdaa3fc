#include "platform/window/StageFit.h"

#include <algorithm>

namespace qm {

StageFit::StageFit(double windowWidth, double windowHeight, double stageWidth, double stageHeight)
    : scaleX_(std::max(1.0, windowWidth) / stageWidth), scaleY_(std::max(1.0, windowHeight) / stageHeight) {}

Matrix StageFit::matrix() const { return Matrix{scaleX_, 0, 0, scaleY_, 0, 0}; }

}  // namespace qm
