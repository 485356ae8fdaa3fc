/*
 * Turns pointer events into a place for the handle on one axis and a value from 0 to 1. A press on
 * the handle stores the grab offset and starts a drag; stage moves then pass through onMove, which
 * clamps, moves and reports. Geometry is read from the two weakly held objects on each use, so a
 * changed track or handle size counts at once.
 */
#include "platform/tween/ScrollBar.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace qm {

namespace {
// Gives each bar its own listener key, so the destructor removes its own stage listeners and not
// another bar's.
std::atomic<std::uint64_t> nextBarSerial{1};

Rect boundsInParent(const DisplayObject& o) {
    return o.localMatrix().mapRect(o.contentBounds());
}
}  // namespace

ScrollBar::ScrollBar(Stage& stage, std::shared_ptr<DisplayObject> track, std::shared_ptr<DisplayObject> handle,
                     Orientation orientation, std::function<void(double)> onChange)
    : stage_(stage),
      track_(track),
      handle_(handle),
      horizontal_(orientation == Orientation::Horizontal),
      onChange_(std::move(onChange)),
      key_("qm.scrollbar." + std::to_string(nextBarSerial++)) {
    if (!track || !handle) throw std::invalid_argument("ScrollBar: track and handle are required");
    // The null test comes first because two objects without a parent would otherwise compare as
    // sharing one.
    if (!handle->parent() || handle->parent() != track->parent())
        throw std::invalid_argument("ScrollBar: '" + handle->path() + "' and '" + track->path() +
                                    "' must share a parent");
    handle->addEventListener(EventType::PointerDown, key_, [this](Event& e) {
        dragging_ = true;
        // With the edge at 100 and the press at 130 this is 30; a move to 150 then puts the edge
        // at 120.
        grab_ = along(e.stageX, e.stageY) - handleLead();
        // Taken as the baseline, so a press that does not move the handle reports nothing.
        lastReported_ = position();
    });
    stage_.addEventListener(EventType::PointerMove, key_, [this](Event& e) { onMove(e); });
    stage_.addEventListener(EventType::PointerUp, key_, [this](Event& e) {
        // Runs before the flag is cleared, since onMove ignores events outside a drag and the
        // release point would be lost.
        onMove(e);
        dragging_ = false;
    });
    stage_.addEventListener(EventType::PointerLeaveStage, key_, [this](Event&) { dragging_ = false; });
}

ScrollBar::~ScrollBar() {
    if (auto h = handle_.lock()) h->removeEventListener(EventType::PointerDown, key_);
    for (EventType t : {EventType::PointerMove, EventType::PointerUp, EventType::PointerLeaveStage})
        stage_.removeEventListener(t, key_);
}

ScrollBar::Span ScrollBar::span() const {
    auto t = track_.lock();
    auto h = handle_.lock();
    if (!t || !h) return {};
    Rect tb = boundsInParent(*t);
    Rect hb = boundsInParent(*h);
    double start = horizontal_ ? tb.x : tb.y;
    double free = horizontal_ ? tb.width - hb.width : tb.height - hb.height;
    // A handle longer than the track gets length 0, never a negative one, which keeps the clamp in
    // onMove valid.
    return {start, std::max(free, 0.0)};
}

double ScrollBar::handleLead() const {
    auto h = handle_.lock();
    if (!h) return 0;
    Rect hb = boundsInParent(*h);
    return horizontal_ ? hb.x : hb.y;
}

void ScrollBar::moveLeadTo(double lead) {
    auto h = handle_.lock();
    if (!h) return;
    // Shifts by a difference because x and y place the handle's origin, which need not be its
    // leading edge.
    double shift = lead - handleLead();
    if (horizontal_)
        h->setX(h->x() + shift);
    else
        h->setY(h->y() + shift);
}

double ScrollBar::along(double stageX, double stageY) const {
    auto h = handle_.lock();
    DisplayObject* parent = h ? h->parent() : nullptr;
    Point p = parent ? parent->globalToLocal({stageX, stageY}) : Point{stageX, stageY};
    return horizontal_ ? p.x : p.y;
}

double ScrollBar::position() const {
    Span s = span();
    if (s.length <= 0) return 0;
    return std::clamp((handleLead() - s.start) / s.length, 0.0, 1.0);
}

void ScrollBar::setPosition(double p) {
    // NaN is caught first; std::clamp would let it through.
    p = std::isnan(p) ? 0 : std::clamp(p, 0.0, 1.0);
    Span s = span();
    moveLeadTo(s.start + p * s.length);
}

void ScrollBar::onMove(Event& e) {
    if (!dragging_ || !handle_.lock()) return;
    Span s = span();
    double lead = std::clamp(along(e.stageX, e.stageY) - grab_, s.start, s.start + s.length);
    moveLeadTo(lead);
    // Reported from the clamped edge, so the ends read exactly 0 and 1.
    double p = s.length > 0 ? (lead - s.start) / s.length : 0;
    // A finger pushed further past an end yields the same value again and makes no call.
    if (p != lastReported_) {
        lastReported_ = p;
        if (onChange_) onChange_(p);
    }
}

}  // namespace qm
