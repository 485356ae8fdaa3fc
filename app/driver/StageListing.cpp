#include "app/driver/StageListing.h"

#include <algorithm>
#include <cmath>

#include "app/driver/ScreenPrinter.h"
#include "platform/display/TextField.h"

namespace qm::driver {

namespace {

bool sameAim(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

bool samePlace(const Matrix& m, const Matrix& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

// The hit test maps a point down the tree and the bounds are mapped up it: a hair of room
// keeps the two ways of rounding from ever disagreeing about a point on an edge. None for a
// box that is not all numbers.
std::optional<Rect> withRoom(const Rect& r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return std::nullopt;
    const double slack = 1e-6 * (1 + std::abs(r.x) + std::abs(r.y) + std::abs(r.width) + std::abs(r.height));
    return Rect{r.x - slack, r.y - slack, r.width + 2 * slack, r.height + 2 * slack};
}

}  // namespace

void StageListing::addDirty(const Rect& r, std::size_t until, const DisplayObject* flagsOf, std::pair<bool, bool> was) {
    if (allDirty_) return;
    const std::optional<Rect> grown = withRoom(r);
    if (!grown) {
        allDirty_ = true;
        return;
    }
    // Many small changes (a board of squares) are kept as the one box around them.
    if (dirty_.size() >= 16) {
        Dirty all{*grown, until, nullptr, true, true};
        for (const Dirty& d : dirty_) {
            const double left = std::min(all.box.x, d.box.x), top = std::min(all.box.y, d.box.y);
            const double right = std::max(all.box.right(), d.box.right());
            const double bottom = std::max(all.box.bottom(), d.box.bottom());
            all = {{left, top, right - left, bottom - top}, std::max(all.until, d.until), nullptr, true, true};
        }
        dirty_.assign(1, all);
        return;
    }
    dirty_.push_back({*grown, until, flagsOf, was.first, was.second});
}

StageListing::Change StageListing::changeAt(std::size_t entry, Point p, const Dirty*& flags) const {
    if (allDirty_) return Change::More;
    const Dirty* found = nullptr;
    for (const Dirty& d : dirty_) {
        if (entry >= d.until || !(p.x >= d.box.x && p.y >= d.box.y && p.x <= d.box.right() && p.y <= d.box.bottom()))
            continue;
        if (!d.flagsOf || found) return Change::More;
        found = &d;
    }
    flags = found;
    return found ? Change::Flags : Change::None;
}

// old: the object's entry in the last listing, kNoEntry when it was not listed there.
void StageListing::visit(DisplayObject& o, std::size_t old, const Walk& walk) {
    const bool fresh = old == kNoEntry;
    const bool own = fresh || o.changedInRound() > round_;
    const bool below = fresh || o.changedBelowInRound() > round_;
    if (!below && !walk.moved) {
        // Nothing in the branch changed, nor above it: its entries stand as they are.
        next_.insert(next_.end(), entries_.begin() + static_cast<std::ptrdiff_t>(old),
                     entries_.begin() + static_cast<std::ptrdiff_t>(old + entries_[old].size));
        return;
    }
    const std::size_t at = next_.size();
    // Copied straight into its place, with no copy between: an entry is large, and one is
    // copied for every object walked.
    if (fresh)
        next_.emplace_back();
    else
        next_.push_back(entries_[old]);
    Entry& e = next_[at];
    e.object = &o;
    const Matrix local = o.localMatrix();
    // What this object's own change does to what presses reach: nothing, when only its look
    // changed; nothing inside it, when only its input flags did.
    bool bearsOnAll = false, bearsOnFlags = false;
    const bool wasCandidate = e.candidate;
    const std::pair<bool, bool> flagsWere{e.mouseEnabled, e.mouseChildren};
    if (own) {
        e.text = dynamic_cast<TextField*>(&o);
        e.captioned = o.captions() && !o.captions()->empty();
        e.candidate = mayBeControl(o);
        const bool listens = listensForPress(o);
        bearsOnAll = fresh || !samePlace(local, e.local) || !(e.box == o.box()) || e.listens != listens;
        bearsOnFlags = e.mouseEnabled != o.mouseEnabled() || e.mouseChildren != o.mouseChildren();
        e.listens = listens;
        e.box = o.box();
        e.mouseEnabled = o.mouseEnabled();
    }
    Walk inner;
    // What lies in the branch stays where it was unless this object or one above it moved.
    inner.moved = fresh || walk.moved || !samePlace(local, e.local);
    inner.covered = walk.covered || bearsOnAll;
    inner.global = walk.global * local;
    e.local = local;
    e.mouseChildren = o.mouseChildren();
    const Rect was = e.bounds;
    // With the same place on the stage and the same bounds of its own, its bounds on the stage
    // and its aim stand as they were.
    const Rect content = o.contentBounds();
    const bool sameSpot = !inner.moved && content == e.content;
    if (!sameSpot) {
        e.content = content;
        e.bounds = inner.global.mapRect(content);
    }
    const Rect now = e.bounds;
    if (e.candidate) {
        if (!sameSpot || !wasCandidate) {
            const std::optional<Point> aim = aimPoint(o);
            if (aim) e.pick = e.pick || fresh || !e.hasAim || !sameAim(*aim, e.aim);
            e.hasAim = aim.has_value();
            if (aim) e.aim = *aim;
        }
        if (e.hasAim) e.judge = e.judge || own;
    } else {
        e.hasAim = false;
    }
    if (!e.hasAim) e.control = e.reached = false;
    const bool treeChanged = !fresh && o.treeChangedInRound() > round_;
    const std::size_t begin = fresh ? 0 : old + 1, end = fresh ? 0 : old + entries_[old].size;
    const bool reordered = visitChildren(o, begin, end, inner, treeChanged);
    next_[at].size = static_cast<std::uint32_t>(next_.size() - at);
    if (walk.covered) return;
    // Children in a new order cover each other anew wherever they overlap, in the branch's
    // bounds. What lies above the branch takes its presses before they come to it.
    if (bearsOnAll || reordered) {
        if (!fresh) addDirty(was, next_.size());
        addDirty(now, next_.size());
    } else if (bearsOnFlags) {
        addDirty(now, at + 1, &o, flagsWere);
    }
}

// [begin, end): the entries of the parent's shown subtree in the last listing, below its own.
bool StageListing::visitChildren(const DisplayObject& parent, std::size_t begin, std::size_t end, const Walk& walk,
                                 bool treeChanged) {
    return walkAgainstOld(
        parent, begin, end, treeChanged, oldChildren_, [this](std::size_t j) { return entries_[j].object; },
        [this](std::size_t j) { return entries_[j].size; },
        [&](DisplayObject& child, std::size_t match) {
            if (child.visible())
                visit(child, match, walk);
            else if (match != kNoEntry && !walk.covered)
                addDirty(entries_[match].bounds, next_.size());  // it hid: what it covered shows
        },
        // One that went took away whatever it covered.
        [&](std::size_t gone) {
            if (!walk.covered) addDirty(entries_[gone].bounds, next_.size());
        });
}

void StageListing::findVerdicts() {
    aims_.clear();
    picked_.clear();
    // A press inside an object that keeps its children's presses reaches it, or what lies under
    // it, and never one of its children: no control below it needs the hit test, and each keeps
    // the verdict it had, marked to be found again if something changed where it aims. The
    // entries below an object are the `size - 1` after it.
    std::size_t blockedUntil = stage_->mouseChildren() ? 0 : next_.size();
    for (std::size_t i = 0; i < next_.size(); ++i) {
        Entry& e = next_[i];
        const bool blocked = i < blockedUntil;
        if (!e.mouseChildren) blockedUntil = std::max(blockedUntil, i + e.size);
        if (!e.hasAim) continue;
        const Dirty* flags = nullptr;
        const Change change = e.pick ? Change::More : changeAt(i, e.aim, flags);
        if (change == Change::More || (change == Change::Flags && blocked)) {
            e.pick = true;
            e.otherFlagsOf = nullptr;
        } else if (change == Change::Flags) {
            const DisplayObject& by = *flags->flagsOf;
            if (e.otherFlagsOf == &by && by.mouseEnabled() == e.otherEnabled && by.mouseChildren() == e.otherChildren) {
                // Its flags came back to what they were when the other hit was found.
                std::swap(e.hit, e.otherHit);
                e.judge = true;
            } else {
                e.otherHit = e.hit;
                e.otherFlagsOf = &by;
                e.pick = true;
            }
            e.otherEnabled = flags->enabled;
            e.otherChildren = flags->children;
        }
        if (!blocked && e.pick) {
            picked_.push_back(i);
            aims_.push_back(e.aim);
        } else if (!blocked && e.judge) {
            e.reached = takenAsControl(*e.object, e.hit);
            e.judge = false;
        }
        e.control = !blocked && e.reached;
    }
    if (!aims_.empty()) {
        const std::vector<DisplayObject*> hits = stage_->objectsUnderPoints(aims_);
        for (std::size_t k = 0; k < picked_.size(); ++k) {
            Entry& e = next_[picked_[k]];
            e.hit = hits[k];
            e.reached = e.control = takenAsControl(*e.object, e.hit);
            e.pick = e.judge = false;
        }
    }
    controls_.clear();
    for (const Entry& e : next_)
        if (e.control) controls_.push_back(e.object);
}

void StageListing::update() {
    const std::uint32_t closing = stage_->closeMarkRound();
    const std::uint32_t since = round_;
    round_ = closing;
    Stage& stage = *stage_;
    // Nothing on the stage changed: the listing stands.
    if (since != 0 && stage.changedBelowInRound() <= since) return;
    round_ = since;
    next_.clear();
    dirty_.clear();
    // A change of the stage's own moves, shows or hides everything on it.
    const bool own = since == 0 || stage.changedInRound() > since;
    allDirty_ = own;
    if (stage.visible()) {
        const Walk walk{stage.localMatrix(), own, own};
        // The stage's children in a new order cover each other anew anywhere.
        if (visitChildren(stage, 0, entries_.size(), walk, own || stage.treeChangedInRound() > since)) allDirty_ = true;
    }
    findVerdicts();
    entries_.swap(next_);
    round_ = closing;
}

}  // namespace qm::driver
