#pragma once
// A scroll-bar control: a handle dragged along a track, reporting its position from 0 (the
// handle at the track's start) to 1 (at its end) to a callback as it moves.
//
// Track and handle share a parent; the handle's bounds slide within the track's bounds in
// that parent's space, along x (horizontal) or y (vertical). The handle keeps the point
// where the finger took it. Moves, release and the pointer leaving the stage are followed
// on the stage. setPosition moves the handle without calling back, so a scroller and a bar
// can follow each other without echoing.
// The bar must not outlive its stage.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Stage.h"

namespace qm {

class ScrollBar {
public:
    enum class Orientation { Horizontal, Vertical };

    // Throws std::invalid_argument when track or handle is null or they do not share a parent.
    ScrollBar(Stage& stage, std::shared_ptr<DisplayObject> track, std::shared_ptr<DisplayObject> handle,
              Orientation orientation, std::function<void(double)> onChange);
    ~ScrollBar();
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    // Where the handle stands now, 0..1 (0 when the handle fills the track).
    double position() const;
    // Clamped to 0..1; NaN counts as 0.
    void setPosition(double p);
    bool dragging() const { return dragging_; }

private:
    struct Span {
        double start = 0, length = 0;  // of the handle's leading edge, in the parent's space
    };
    Span span() const;
    double handleLead() const;
    void moveLeadTo(double lead);
    double along(double stageX, double stageY) const;
    void onMove(Event& e);

    Stage& stage_;
    std::weak_ptr<DisplayObject> track_;
    std::weak_ptr<DisplayObject> handle_;
    bool horizontal_;
    std::function<void(double)> onChange_;
    std::string key_;
    bool dragging_ = false;
    double grab_ = 0;  // pointer minus the handle's leading edge, at the press
    double lastReported_ = -1;
};

}  // namespace qm
