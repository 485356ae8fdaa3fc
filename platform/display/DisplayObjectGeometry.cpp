// Sizes, bounds and coordinate conversion of display objects.
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace qm {

void DisplayObject::setBox(const Rect& box) {
    const bool differs = !box_ || !(*box_ == box);
    box_ = box;  // always: -0 and 0 compare equal but are not the same value
    // An equal box keeps the cached bounds, so setting the same one again costs no recomputation.
    if (differs) {
        staleBounds();
        touch();
    }
}

void DisplayObject::clearBox() {
    box_.reset();
    staleBounds();
    touch();
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    // Each parent's matrix goes on the left, so the object's own transform acts first and the
    // outermost last: a child at x 5 under a parent at x 10 with scale 2 lands at 2 * 5 + 10 = 20.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::contentBounds() const {
    // Everything the bounds are made of (the box, the children, their transforms) marks them
    // stale here when it changes.
    if (!boundsStale_) return bounds_;
    Rect r = box_ ? *box_ : Rect{};
    bool any = box_.has_value() && !box_->isEmpty();
    for (const auto& c : children_) {
        const Rect& placed = c->placedBounds();
        // The placedBounds() call above must come first, as it refreshes this flag.
        if (c->placedEmpty_) continue;  // no bounds of its own to place
        r = any ? r.united(placed) : placed;
        any = true;
    }
    // An empty box leaves no position behind: zero size at (5, 5) with no children gives (0, 0, 0,
    // 0).
    if (!any) r = Rect{};
    bounds_ = r;
    boundsStale_ = false;
    return r;
}

const Rect& DisplayObject::placedBounds() const {
    if (placedStale_) {
        const Rect& own = contentBounds();
        placedEmpty_ = own.isEmpty();
        placed_ = localMatrix().mapRect(own);
        placedStale_ = false;
    }
    return placed_;
}

double DisplayObject::width() const {
    return placedBounds().width;
}
double DisplayObject::height() const {
    return placedBounds().height;
}

void DisplayObject::setWidth(double w) {
    const double own = contentBounds().width;
    // The content is measured before the object's own scale, so 50 wide and w = 100 give scaleX 2
    // whatever it was. Content without width leaves the scale alone.
    if (own > 0) setScaleX(w / own);
}

void DisplayObject::setHeight(double h) {
    const double own = contentBounds().height;
    if (own > 0) setScaleY(h / own);
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix m = globalMatrix();
    // Out to the root's space, then back into the target's.
    if (targetSpace) m = targetSpace->globalMatrix().inverted() * m;
    return m.mapRect(contentBounds());
}

Point DisplayObject::localToGlobal(Point p) const {
    return globalMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return globalMatrix().inverted().apply(p);
}

// Compares upright boxes, so rotated objects can hit where only their corners' boxes overlap.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
    return getBounds(nullptr).contains(stageX, stageY);
}

}  // namespace qm
