#pragma once
// How the 1920 x 1080 stage lies in a window: scaled to fill it exactly, x and y each on its
// own, so the whole window is the stage (no bars) and a point maps both ways without loss.
#include "platform/display/Geometry.h"

namespace qm {

class StageFit {
public:
    // A window of zero or negative size counts as 1 x 1, so the mapping stays invertible
    // while a window is being minimised.
    StageFit(double windowWidth, double windowHeight, double stageWidth = 1920, double stageHeight = 1080);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    Point toWindow(Point stage) const { return {stage.x * scaleX_, stage.y * scaleY_}; }
    Point toStage(Point window) const { return {window.x / scaleX_, window.y / scaleY_}; }
    // Stage space to window space as a transform, to put after an object's global matrix.
    Matrix matrix() const;

private:
    double scaleX_;
    double scaleY_;
};

}  // namespace qm
