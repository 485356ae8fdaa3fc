#pragma once
// A strip of content (a long list, a row of thumbnails) dragged by the finger inside a view
// of a given width and height, flung on release, slowing with friction, and settling back
// inside its bounds when pulled or flung past an end.
//
// The strip must be a child of the view. The strip's bounds in the view's space give the
// range: along each enabled axis its leading edge stays at or before 0 and its trailing
// edge at or after the view's size; a strip smaller than the view rests at 0. Pulled past
// an end, the strip follows the finger at half speed; with stick touch it stops at the end
// instead, and the fling is one eased move of a set duration that ends within the range.
//
// A press starts on the view (anything inside it, where the press lands within the view's
// width and height); moves, release and the pointer leaving the stage are followed on the
// stage. A press that moves less than the drag threshold is a tap and leaves the strip
// alone, so the items of the strip still get their clicks; after a real drag,
// draggedLastPress() is true and item handlers should ignore the click that follows.
// Motion is by loop time and advances at the stage's enter-frame; while a fling runs the
// loop is not idle.
// The scroller must not outlive its stage or the stage's loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/tween/Easing.h"

namespace qm {

struct ScrollerOptions {
    bool horizontal = false;
    bool vertical = true;
    double friction = 0.92;    // speed kept per 1/24 s of fling
    double dragThreshold = 8;  // pixels in the view's space before a press becomes a drag
    double maxSpeed = 6;       // pixels per millisecond at release
    // Stick touch: no stretch past an end while dragged, and the fling runs `flingMs` with
    // `easing`, starting at the finger's speed and ending inside the range.
    bool stickTouch = false;
    Ease easing = Ease::ExpoOut;
    double flingMs = 800;
};

class TouchScroller {
public:
    // Throws std::invalid_argument when view or strip is null, the strip is not a child of
    // the view, no axis is enabled, or the size is not positive.
    TouchScroller(Stage& stage, std::shared_ptr<DisplayObject> view, std::shared_ptr<DisplayObject> strip, double width,
                  double height, ScrollerOptions options = {});
    ~TouchScroller();
    TouchScroller(const TouchScroller&) = delete;
    TouchScroller& operator=(const TouchScroller&) = delete;

    bool dragging() const { return dragging_; }
    // Dragged, flung or settling.
    bool moving() const { return dragging_ || flinging_; }
    bool draggedLastPress() const { return draggedLastPress_; }

    // How far along the range the strip stands, 0 (start) to 1 (end); 0 when it cannot move.
    double fractionX() const;
    double fractionY() const;
    // Moves the strip (stopping any fling); onScroll is not called for it.
    void scrollTo(double fractionX, double fractionY);
    // Called whenever a drag or a fling moves the strip.
    void setOnScroll(std::function<void()> fn) { onScroll_ = std::move(fn); }

    struct Range {
        double min = 0, max = 0;  // of the strip's x (or y)
    };
    Range rangeX() const;
    Range rangeY() const;

private:
    struct AxisState {
        double start = 0;         // strip position at the press
        double velocity = 0;      // pixels per ms
        double from = 0, to = 0;  // an eased fling's ends
    };
    struct Sample {
        double t;
        Point p;
    };
    void onDown(Event& e);
    void onMove(Event& e);
    void onRelease();
    void onFrame();
    Point toView(double stageX, double stageY) const;
    Range range(bool horizontal) const;
    double rubber(double raw, const Range& r, double size) const;
    bool stepAxis(bool horizontal, double dt);
    void startEasedFling(double now);
    bool stepEased(double now);

    Stage& stage_;
    std::weak_ptr<DisplayObject> view_;
    std::weak_ptr<DisplayObject> strip_;
    double width_, height_;
    ScrollerOptions options_;
    std::string key_;
    EventLoop::HookId busyCheck_ = 0;
    std::function<void()> onScroll_;

    bool pressed_ = false;
    bool dragging_ = false;
    bool flinging_ = false;
    bool draggedLastPress_ = false;
    Point downAt_{};
    AxisState ax_, ay_;
    std::vector<Sample> samples_;
    double lastFrame_ = 0;
    double flingStart_ = 0;
};

}  // namespace qm
