// Pointer input on the stage: which object a press reaches, over/out, click and dragging.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/Stage.h"

namespace qm {

namespace {

// What a point reaches inside one object. Propagate: the point is on something that does not
// take input itself, so its parent takes it unless a lower sibling does.
struct PickResult {
    enum Kind { Miss, Hit, Propagate } kind = Miss;
    DisplayObject* target = nullptr;
};

PickResult combine(PickResult r, DisplayObject& parent) {
    if (r.kind == PickResult::Hit && parent.mouseChildren()) return r;
    if (parent.mouseEnabled()) return {PickResult::Hit, &parent};
    return {PickResult::Propagate, nullptr};
}

// Whether a point in an object's own space may reach it or anything in it: only a point within
// its bounds can (a hair wider, so that rounding between the two ways of mapping a point, up
// the tree for the bounds and down it for the point, never turns one away).
struct Reach {
    explicit Reach(const DisplayObject& o) {
        const Rect b = o.contentBounds();
        const double slack = 1e-9 * (1 + std::abs(b.x) + std::abs(b.y) + b.width + b.height);
        left = b.x - slack;
        top = b.y - slack;
        right = b.right() + slack;
        bottom = b.bottom() + slack;
    }
    // Written so that a bound that is not a number turns nothing away.
    bool may(Point p) const { return !(p.x < left || p.y < top || p.x > right || p.y > bottom); }
    double left, top, right, bottom;
};

PickResult pickIn(DisplayObject& o, Point local) {
    if (!o.visible()) return {};
    bool propagate = false;
    const auto& kids = o.children();
    for (std::size_t i = kids.size(); i-- > 0;) {
        DisplayObject& child = *kids[i];
        if (!child.visible()) continue;
        const Matrix* inverse = child.localInverse();
        if (!inverse) continue;  // squashed flat: covers nothing
        const Point inChild = inverse->apply(local);
        if (!Reach(child).may(inChild)) continue;
        PickResult r = pickIn(child, inChild);
        if (r.kind == PickResult::Hit) return combine(r, o);
        if (r.kind == PickResult::Propagate) propagate = true;
    }
    if (propagate) return combine({PickResult::Propagate, nullptr}, o);
    if (o.box() && o.box()->contains(local.x, local.y))
        return o.mouseEnabled() ? PickResult{PickResult::Hit, &o} : PickResult{PickResult::Propagate, nullptr};
    return {};
}

// Many points picked at once (pickIn for each, in one walk). A probe is one point in the
// space of the object being walked; the probes of one object lie side by side on one stack,
// those passed to a child above them, so the walk makes no list of its own per object. A child
// is given only the points that may reach it, and a child that none may reach is passed over.
struct Probe {
    Point local;
    std::uint32_t id;    // which point: its result is results[id]
    std::uint32_t from;  // the probe it was carried from, in the parent's part of the stack
    bool done = false;   // a child took it (results[id] holds the answer for this object)
    bool propagate = false;
};

void pickBatch(DisplayObject& o, std::vector<Probe>& stack, std::size_t begin, std::vector<PickResult>& results) {
    const std::size_t end = stack.size();
    std::size_t open = end - begin;
    const auto& kids = o.children();
    for (std::size_t k = kids.size(); k-- > 0 && open > 0;) {
        DisplayObject& child = *kids[k];
        // A hidden branch takes no point: it is passed over before any point is carried into it.
        if (!child.visible()) continue;
        const Matrix* inverse = child.localInverse();
        if (!inverse) continue;
        const Reach reach(child);
        for (std::size_t i = begin; i < end; ++i) {
            if (stack[i].done) continue;
            const Point inChild = inverse->apply(stack[i].local);
            if (reach.may(inChild)) stack.push_back({inChild, stack[i].id, static_cast<std::uint32_t>(i)});
        }
        if (stack.size() == end) continue;
        pickBatch(child, stack, end, results);
        for (std::size_t j = end; j < stack.size(); ++j) {
            Probe& p = stack[stack[j].from];
            const PickResult r = results[p.id];
            if (r.kind == PickResult::Hit) {
                results[p.id] = combine(r, o);
                p.done = true;
                --open;
            } else if (r.kind == PickResult::Propagate) {
                p.propagate = true;
            }
        }
        stack.resize(end);
    }
    for (std::size_t i = begin; i < end; ++i) {
        const Probe& p = stack[i];
        if (p.done) continue;
        PickResult& r = results[p.id];
        if (p.propagate)
            r = combine({PickResult::Propagate, nullptr}, o);
        else if (o.box() && o.box()->contains(p.local.x, p.local.y))
            r = o.mouseEnabled() ? PickResult{PickResult::Hit, &o} : PickResult{PickResult::Propagate, nullptr};
        else
            r = {};
    }
}

}  // namespace

Stage::Ref Stage::refTo(DisplayObject* o) {
    if (!o) return {};
    return Ref{o->weak_from_this(), o};
}

std::shared_ptr<DisplayObject> Stage::resolve(const Ref& r) {
    if (!r.raw) return nullptr;
    if (r.raw == this) return self();
    auto s = r.weak.lock();
    if (!s || s->stage_ != this) return nullptr;
    return s;
}

std::shared_ptr<DisplayObject> Stage::pick(double x, double y) {
    // A finger only touches the screen: what lies off it (a drawer parked outside) takes nothing.
    if (!(x >= 0 && y >= 0 && x < kWidth && y < kHeight)) return self();
    // Nothing on the stage changed since the same point was picked: it reaches the same object,
    // which is still on the stage (taking it off would have counted as a change).
    if (lastPick_ && lastPick_->at == changes_ && lastPick_->point.x == x && lastPick_->point.y == y)
        return lastPick_->target->self();
    Matrix m = localMatrix();
    PickResult r = m.invertible() ? pickIn(*this, m.inverted().apply({x, y})) : PickResult{};
    DisplayObject* target = r.kind == PickResult::Hit ? r.target : this;  // nothing else takes it: the stage does
    lastPick_ = LastPick{{x, y}, changes_, target};
    return target->self();
}

DisplayObject* Stage::objectUnderPoint(double x, double y) {
    return pick(x, y).get();
}

std::vector<DisplayObject*> Stage::objectsUnderPoints(std::span<const Point> points) {
    std::vector<DisplayObject*> out(points.size(), this);
    Matrix m = localMatrix();
    if (!m.invertible() || !visible()) return out;
    const Matrix inverse = m.inverted();
    // The walk's stack and results are kept from one call to the next (many points are picked
    // after every change of the screen), so that they grow to the largest walk once.
    static thread_local std::vector<Probe> stack;
    static thread_local std::vector<PickResult> results;
    stack.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point p = points[i];
        // As pick: a point off the stage reaches the stage itself.
        if (p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight)
            stack.push_back({inverse.apply(p), static_cast<std::uint32_t>(i), 0});
    }
    results.assign(points.size(), PickResult{});
    pickBatch(*this, stack, 0, results);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (results[i].kind == PickResult::Hit && results[i].target != this) out[i] = results[i].target;
    return out;
}

DisplayObject* Stage::dragTarget() const {
    if (!dragged_.raw) return nullptr;
    auto s = dragged_.weak.lock();
    return s && s->stage_ == this ? s.get() : nullptr;
}

void Stage::sendPointer(EventType type, DisplayObject* target) {
    Event e(type);
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    Point local = target->globalToLocal(pointer_);
    e.localX = local.x;
    e.localY = local.y;
    target->dispatchEvent(e);
}

void Stage::updateHover(DisplayObject* target) {
    std::shared_ptr<DisplayObject> old = resolve(over_);
    if (old.get() == target) return;
    over_ = refTo(target);
    if (old) sendPointer(EventType::PointerOut, old.get());
    std::shared_ptr<DisplayObject> now = resolve(over_);
    if (now && now.get() == target) sendPointer(EventType::PointerOver, now.get());
}

void Stage::pointerDown(double x, double y) {
    pointer_ = {x, y};
    updateHover(pick(x, y).get());
    // Over/out listeners may have changed what lies under the finger.
    std::shared_ptr<DisplayObject> target = pick(x, y);
    pressed_ = refTo(target.get());
    sendPointer(EventType::PointerDown, target.get());
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    followDrag();
    updateHover(pick(x, y).get());
    std::shared_ptr<DisplayObject> target = pick(x, y);
    sendPointer(EventType::PointerMove, target.get());
}

void Stage::pointerUp(double x, double y) {
    pointer_ = {x, y};
    followDrag();
    updateHover(pick(x, y).get());
    std::shared_ptr<DisplayObject> target = pick(x, y);
    std::shared_ptr<DisplayObject> pressed = resolve(pressed_);
    pressed_ = {};
    sendPointer(EventType::PointerUp, target.get());
    if (pressed && pressed == target && target->stage_ == this) sendPointer(EventType::Click, target.get());
}

void Stage::pointerLeave() {
    updateHover(nullptr);
    Event e(EventType::PointerLeaveStage);
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    dispatchEvent(e);
}

void Stage::beginDrag(DisplayObject& o, bool lockCenter, std::optional<Rect> bounds) {
    dragged_ = refTo(&o);
    dragBounds_ = bounds;
    if (lockCenter) {
        dragOffset_ = {0, 0};
    } else {
        Point p = o.parent() ? o.parent()->globalToLocal(pointer_) : pointer_;
        dragOffset_ = {o.x() - p.x, o.y() - p.y};
    }
    followDrag();
}

void Stage::endDrag() {
    dragged_ = {};
    dragBounds_.reset();
}

void Stage::followDrag() {
    std::shared_ptr<DisplayObject> d = resolve(dragged_);
    if (!d) {
        endDrag();  // gone or off the stage: the drag is over
        return;
    }
    Point p = d->parent() ? d->parent()->globalToLocal(pointer_) : pointer_;
    double nx = p.x + dragOffset_.x;
    double ny = p.y + dragOffset_.y;
    if (dragBounds_) {
        const Rect& b = *dragBounds_;
        nx = std::clamp(nx, std::min(b.x, b.right()), std::max(b.x, b.right()));
        ny = std::clamp(ny, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
    }
    d->setX(nx);
    d->setY(ny);
}

}  // namespace qm
