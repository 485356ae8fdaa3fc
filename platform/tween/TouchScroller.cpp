/*
 * Drives one strip through press, drag and fling. onDown records the start, onMove places the
 * strip and collects timed samples, onRelease turns the samples into a speed, and onFrame then
 * advances the fling. With stick touch the fling is one eased move with its end fixed at release;
 * otherwise each axis is stepped with friction and pull-back. Both kinds share flinging_, which
 * also keeps the loop busy, and take their limits from range().
 */
#include "platform/tween/TouchScroller.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace qm {

namespace {
std::atomic<std::uint64_t> nextScrollerSerial{1};
// The time unit of the decay factors in stepAxis; real elapsed time is converted to this many
// frames.
constexpr double kFrameMs = 1000.0 / 24;
constexpr double kVelocityWindowMs = 100;  // moves older than this at release do not count
constexpr double kStopSpeed = 0.01;        // pixels per ms
constexpr double kOvershootShare = 0.25;   // of the view's size, at most, past an end
}  // namespace

TouchScroller::TouchScroller(Stage& stage, std::shared_ptr<DisplayObject> view, std::shared_ptr<DisplayObject> strip,
                             double width, double height, ScrollerOptions options)
    : stage_(stage),
      view_(view),
      strip_(strip),
      width_(width),
      height_(height),
      options_(options),
      key_("qm.scroller." + std::to_string(nextScrollerSerial++)) {
    if (!view || !strip) throw std::invalid_argument("TouchScroller: view and strip are required");
    if (strip->parent() != view.get())
        throw std::invalid_argument("TouchScroller: '" + strip->path() + "' is not a child of '" + view->path() + "'");
    if (!options.horizontal && !options.vertical) throw std::invalid_argument("TouchScroller: no axis to scroll");
    // Written as a negated comparison so that NaN is refused too.
    if (!(width > 0) || !(height > 0)) throw std::invalid_argument("TouchScroller: the view needs a positive size");
    view->addEventListener(EventType::PointerDown, key_, [this](Event& e) { onDown(e); });
    stage_.addEventListener(EventType::PointerMove, key_, [this](Event& e) { onMove(e); });
    stage_.addEventListener(EventType::PointerUp, key_, [this](Event& e) {
        // The release adds a last sample at the current time, which onRelease needs to tell a
        // moving finger from a resting one.
        onMove(e);
        onRelease();
    });
    stage_.addEventListener(EventType::PointerLeaveStage, key_, [this](Event&) { onRelease(); });
    stage_.addEventListener(EventType::EnterFrame, key_, [this](Event&) { onFrame(); });
    busyCheck_ = stage_.loop().addBusyCheck([this] { return flinging_; });
}

TouchScroller::~TouchScroller() {
    // The view may be gone already, but the stage and loop callbacks hold this pointer and must be
    // removed in any case.
    if (auto v = view_.lock()) v->removeEventListener(EventType::PointerDown, key_);
    for (EventType t :
         {EventType::PointerMove, EventType::PointerUp, EventType::PointerLeaveStage, EventType::EnterFrame})
        stage_.removeEventListener(t, key_);
    stage_.loop().removeBusyCheck(busyCheck_);
}

Point TouchScroller::toView(double stageX, double stageY) const {
    auto v = view_.lock();
    return v ? v->globalToLocal({stageX, stageY}) : Point{stageX, stageY};
}

TouchScroller::Range TouchScroller::range(bool horizontal) const {
    auto s = strip_.lock();
    if (!s) return {};
    Rect b = s->localMatrix().mapRect(s->contentBounds());  // in the view's space
    double pos = horizontal ? s->x() : s->y();
    double lead = horizontal ? b.x : b.y;
    double extent = horizontal ? b.width : b.height;
    double size = horizontal ? width_ : height_;
    // Position minus leading edge is the origin's offset inside the strip, so it stays the same as
    // the strip moves.
    double max = pos - lead;  // leading edge at 0
    // A 300 wide strip in a 100 wide view with max 0 gets min -200. A 60 wide strip would get 40,
    // above max, so min falls back to max and the strip cannot move.
    double min = std::min(max, max + size - extent);
    return {min, max};
}

TouchScroller::Range TouchScroller::rangeX() const {
    return range(true);
}
TouchScroller::Range TouchScroller::rangeY() const {
    return range(false);
}

double TouchScroller::rubber(double raw, const Range& r, double size) const {
    // In a 400 wide view, a pull of 60 past an end shows as 30, and from 200 on it stays at 100.
    double limit = size * kOvershootShare;
    if (raw > r.max) return r.max + std::min((raw - r.max) * 0.5, limit);
    if (raw < r.min) return r.min - std::min((r.min - raw) * 0.5, limit);
    return raw;
}

void TouchScroller::onDown(Event& e) {
    auto s = strip_.lock();
    if (!s) return;
    Point p = toView(e.stageX, e.stageY);
    if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return;
    pressed_ = true;
    dragging_ = false;
    flinging_ = false;  // a finger on a moving list catches it
    draggedLastPress_ = false;
    downAt_ = p;
    // Drag positions are worked out from this start, and the old speed is dropped.
    ax_ = {s->x(), 0};
    ay_ = {s->y(), 0};
    samples_.clear();
    samples_.push_back({stage_.loop().now(), p});
}

void TouchScroller::onMove(Event& e) {
    if (!pressed_) return;
    auto s = strip_.lock();
    if (!s) return;
    Point p = toView(e.stageX, e.stageY);
    double dx = options_.horizontal ? p.x - downAt_.x : 0;
    double dy = options_.vertical ? p.y - downAt_.y : 0;
    if (!dragging_) {
        // Only enabled axes count towards the distance, so a sideways move over a vertical list
        // never starts a drag.
        if (std::hypot(dx, dy) < options_.dragThreshold) return;
        dragging_ = true;
        draggedLastPress_ = true;
    }
    const double now = stage_.loop().now();
    // Old samples are trimmed as the drag goes on, but two are kept here even if stale; onRelease
    // does the strict filtering.
    samples_.push_back({now, p});
    while (samples_.size() > 2 && now - samples_.front().t > kVelocityWindowMs) samples_.erase(samples_.begin());
    auto follow = [this](double raw, const Range& r, double size) {
        return options_.stickTouch ? std::clamp(raw, r.min, r.max) : rubber(raw, r, size);
    };
    // Built from the start of the press, not the present position, so the halving past an end does
    // not compound and the strip returns with the finger.
    if (options_.horizontal) s->setX(follow(ax_.start + dx, rangeX(), width_));
    if (options_.vertical) s->setY(follow(ay_.start + dy, rangeY(), height_));
    if (onScroll_) onScroll_();
}

void TouchScroller::onRelease() {
    // A second end of the same press, such as leaving the stage after the release, stops here.
    if (!pressed_) return;
    pressed_ = false;
    if (!dragging_) return;
    dragging_ = false;
    const double now = stage_.loop().now();
    ax_.velocity = ay_.velocity = 0;
    // Speed over the last moments of the drag; a finger held still before lifting flings nothing.
    std::erase_if(samples_, [&](const Sample& q) { return now - q.t > kVelocityWindowMs; });
    // After a rest of 200 ms only the release sample is left, so the speed stays 0.
    if (samples_.size() >= 2) {
        const Sample& a = samples_.front();
        const Sample& b = samples_.back();
        // At least 1 ms, since samples may share one loop time and the division would blow up. A
        // move of 20 pixels in 50 ms gives 0.4.
        double dt = std::max(b.t - a.t, 1.0);
        auto clampSpeed = [&](double v) { return std::clamp(v, -options_.maxSpeed, options_.maxSpeed); };
        if (options_.horizontal) ax_.velocity = clampSpeed((b.p.x - a.p.x) / dt);
        if (options_.vertical) ay_.velocity = clampSpeed((b.p.y - a.p.y) / dt);
    }
    if (options_.stickTouch) {
        startEasedFling(now);
        return;
    }
    flinging_ = true;  // even without speed: a strip pulled past an end settles back
    lastFrame_ = now;
}

// The eased move covers what the finger's speed would cover if the curve kept its opening
// pace for the whole time: it leaves at the finger's speed and slows to rest.
void TouchScroller::startEasedFling(double now) {
    auto s = strip_.lock();
    // Returning here leaves flinging_ false, as the press set it, so stepEased never divides by a
    // duration of zero.
    if (!s || !(options_.flingMs > 0)) return;
    constexpr double kProbe = 1e-3;
    // Estimates the curve's opening slope, about 6.9 for ExpoOut. The floor keeps the division
    // below finite.
    const double slope = std::max(applyEase(options_.easing, kProbe) / kProbe, 1e-6);
    auto aim = [&](AxisState& a, double pos, const Range& r) {
        a.from = pos;
        // At 1 pixel per ms over 800 ms, ExpoOut aims about 116 pixels away. A curve with a flat
        // start, such as QuadIn, aims very far and is cut to the range.
        a.to = std::clamp(pos + a.velocity * options_.flingMs / slope, r.min, r.max);
        return a.to != a.from;
    };
    bool moves = false;
    if (options_.horizontal) moves |= aim(ax_, s->x(), rangeX());
    // The compound form runs aim for both axes even when the first already moves; stepEased reads
    // the ends of each enabled axis.
    if (options_.vertical) moves |= aim(ay_, s->y(), rangeY());
    flinging_ = moves;
    flingStart_ = now;
}

// False once the eased move has reached its end.
bool TouchScroller::stepEased(double now) {
    // Not tested for null here or in stepAxis: onFrame has checked the strip just before.
    auto s = strip_.lock();
    const double t = std::clamp((now - flingStart_) / options_.flingMs, 0.0, 1.0);
    const double k = applyEase(options_.easing, t);
    if (options_.horizontal) s->setX(ax_.from + (ax_.to - ax_.from) * k);
    if (options_.vertical) s->setY(ay_.from + (ay_.to - ay_.from) * k);
    return t < 1;
}

// One axis of a fling for dt ms; false once it has come to rest inside its range.
bool TouchScroller::stepAxis(bool horizontal, double dt) {
    auto s = strip_.lock();
    AxisState& a = horizontal ? ax_ : ay_;
    const Range r = range(horizontal);
    const double size = horizontal ? width_ : height_;
    double pos = horizontal ? s->x() : s->y();
    // Used as an exponent, so two half frames slow the strip as much as one whole frame.
    const double frames = dt / kFrameMs;
    pos += a.velocity * dt;
    bool outside = pos < r.min || pos > r.max;
    if (outside) {
        // Past an end: the speed dies quickly and the strip is pulled back toward the end.
        const double end = pos < r.min ? r.min : r.max;
        a.velocity *= std::pow(0.3, frames);
        // The overshoot is capped first, then shrinks by the factor per frame: 100 past the end
        // becomes 70, then 49.
        pos = end + std::clamp(pos - end, -size * kOvershootShare, size * kOvershootShare) * std::pow(0.7, frames);
        // The decay only approaches the end, so a close and slow strip is put exactly on it;
        // otherwise the fling would drag on.
        if (std::abs(pos - end) < 0.5 && std::abs(a.velocity) < 0.05) {
            pos = end;
            a.velocity = 0;
        }
    } else {
        a.velocity *= std::pow(options_.friction, frames);
        if (std::abs(a.velocity) < kStopSpeed) a.velocity = 0;
    }
    if (horizontal)
        s->setX(pos);
    else
        s->setY(pos);
    // A strip without speed but still past an end needs more frames to settle.
    return a.velocity != 0 || pos < r.min || pos > r.max;
}

void TouchScroller::onFrame() {
    if (!flinging_) return;
    if (!strip_.lock()) {
        flinging_ = false;
        return;
    }
    const double now = stage_.loop().now();
    if (options_.stickTouch) {
        flinging_ = stepEased(now);
        if (onScroll_) onScroll_();
        return;
    }
    const double dt = now - lastFrame_;
    lastFrame_ = now;
    bool still = false;
    if (options_.horizontal) still |= stepAxis(true, dt);
    if (options_.vertical) still |= stepAxis(false, dt);
    // Stored before the callback, so a scrollTo made from it can stop the fling without being
    // overwritten.
    flinging_ = still;
    if (onScroll_) onScroll_();
}

double TouchScroller::fractionX() const {
    auto s = strip_.lock();
    Range r = rangeX();
    if (!s || r.max <= r.min) return 0;
    // Measured down from max because the strip moves to lower positions as it scrolls: in a range
    // of -200 to 0, x = -50 gives 0.25.
    return std::clamp((r.max - s->x()) / (r.max - r.min), 0.0, 1.0);
}

double TouchScroller::fractionY() const {
    auto s = strip_.lock();
    Range r = rangeY();
    if (!s || r.max <= r.min) return 0;
    return std::clamp((r.max - s->y()) / (r.max - r.min), 0.0, 1.0);
}

void TouchScroller::scrollTo(double fx, double fy) {
    auto s = strip_.lock();
    if (!s) return;
    // Only the fling ends here. A drag in progress keeps its own start, so the next pointer move
    // places the strip anew.
    flinging_ = false;
    auto place = [](const Range& r, double f) {
        f = std::isnan(f) ? 0 : std::clamp(f, 0.0, 1.0);
        return r.max - f * (r.max - r.min);
    };
    if (options_.horizontal) s->setX(place(rangeX(), fx));
    if (options_.vertical) s->setY(place(rangeY(), fy));
}

}  // namespace qm
