#pragma once
// How the 1920 x 1080 stage lies in a window: scaled by one factor, the largest at which the
// whole stage fits, and centred, so a window of another shape gets bars on two sides and
// nothing of the stage is cut or squashed. Points map both ways without loss.
#include "platform/display/Geometry.h"

namespace qm {

class StageFit {
public:
    // A window of zero or negative size counts as 1 x 1, so the mapping stays invertible
    // while a window is being minimised.
    StageFit(double windowWidth, double windowHeight, double stageWidth = 1920, double stageHeight = 1080);

    double scale() const { return scale_; }
    Point toWindow(Point stage) const { return {offsetX_ + stage.x * scale_, offsetY_ + stage.y * scale_}; }
    Point toStage(Point window) const { return {(window.x - offsetX_) / scale_, (window.y - offsetY_) / scale_}; }
    // Where the stage is drawn in the window; the rest are bars.
    Rect stageArea() const { return {offsetX_, offsetY_, stageWidth_ * scale_, stageHeight_ * scale_}; }
    // Stage space to window space as a transform, to put after an object's global matrix.
    Matrix matrix() const;

private:
    double stageWidth_;
    double stageHeight_;
    double scale_;
    double offsetX_;
    double offsetY_;
};

}  // namespace qm
