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

}  // namespace

void StageListing::addDirty(const Rect& r) {
    if (allDirty_) return;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
        allDirty_ = true;
        return;
    }
    // The hit test maps a point down the tree and the bounds are mapped up it: a hair of room
    // keeps the two ways of rounding from ever disagreeing about a point on an edge.
    const double slack = 1e-6 * (1 + std::abs(r.x) + std::abs(r.y) + std::abs(r.width) + std::abs(r.height));
    Rect grown{r.x - slack, r.y - slack, r.width + 2 * slack, r.height + 2 * slack};
    // Many small changes (a board of squares) are kept as the one box around them.
    if (dirty_.size() >= 16) {
        Rect all = grown;
        for (const Rect& d : dirty_) {
            const double left = std::min(all.x, d.x), top = std::min(all.y, d.y);
            const double right = std::max(all.right(), d.right()), bottom = std::max(all.bottom(), d.bottom());
            all = {left, top, right - left, bottom - top};
        }
        dirty_.assign(1, all);
        return;
    }
    dirty_.push_back(grown);
}

bool StageListing::inDirty(Point p) const {
    if (allDirty_) return true;
    for (const Rect& d : dirty_)
        if (p.x >= d.x && p.y >= d.y && p.x <= d.right() && p.y <= d.bottom()) return true;
    return false;
}

// old: the object's entry in the last listing, kNone when it was not listed there. moved: an
// ancestor changed, so this branch's place on the stage may have too. covered: the bounds of
// an ancestor, before and after, are already counted as changed, and they hold this branch's.
void StageListing::visit(DisplayObject& o, std::size_t old, const Matrix& parentGlobal, bool moved, bool covered) {
    const bool fresh = old == kNone;
    const bool own = fresh || o.changedInRound() > round_;
    const bool below = fresh || o.changedBelowInRound() > round_;
    if (!below && !moved) {
        // Nothing in the branch changed, nor above it: its entries stand as they are.
        next_.insert(next_.end(), entries_.begin() + static_cast<std::ptrdiff_t>(old),
                     entries_.begin() + static_cast<std::ptrdiff_t>(old + entries_[old].size));
        return;
    }
    const std::size_t at = next_.size();
    next_.push_back(fresh ? Entry{} : entries_[old]);
    Entry& e = next_[at];
    e.object = &o;
    if (own) {
        e.text = dynamic_cast<TextField*>(&o);
        e.captioned = o.captions() && !o.captions()->empty();
        e.candidate = mayBeControl(o);
    }
    const Matrix global = parentGlobal * o.localMatrix();
    const Rect was = e.bounds;
    e.bounds = global.mapRect(o.contentBounds());
    if (own && !covered) {
        if (!fresh) addDirty(was);
        addDirty(e.bounds);
    }
    e.pick = false;
    if (e.candidate) {
        const std::optional<Point> aim = aimPoint(o);
        if (aim) e.pick = own || !e.hasAim || !sameAim(*aim, e.aim);
        e.hasAim = aim.has_value();
        if (aim) e.aim = *aim;
    } else {
        e.hasAim = false;
    }
    if (!e.hasAim) e.control = false;
    const bool treeChanged = !fresh && o.treeChangedInRound() > round_;
    const std::size_t begin = fresh ? 0 : old + 1, end = fresh ? 0 : old + entries_[old].size;
    visitChildren(o, begin, end, global, moved || own, covered || own, treeChanged);
    next_[at].size = static_cast<std::uint32_t>(next_.size() - at);
}

// [begin, end): the entries of the parent's shown subtree in the last listing, below its own.
void StageListing::visitChildren(const DisplayObject& parent, std::size_t begin, std::size_t end, const Matrix& global,
                                 bool moved, bool covered, bool treeChanged) {
    if (!treeChanged) {
        // The same children in the same order: those listed before come in their order.
        std::size_t j = begin;
        for (const auto& child : parent.children()) {
            std::size_t match = kNone;
            if (j < end && entries_[j].object == child.get()) {
                match = j;
                j += entries_[j].size;
            }
            if (!child->visible()) {
                if (match != kNone && !covered) addDirty(entries_[match].bounds);
                continue;
            }
            visit(*child, match, global, moved, covered);
        }
        return;
    }
    // Children joined, left or moved among their siblings: each is found among the old ones.
    const std::size_t base = oldChildren_.size();
    for (std::size_t j = begin; j < end; j += entries_[j].size) oldChildren_.push_back({entries_[j].object, j, false});
    const auto first = oldChildren_.begin() + static_cast<std::ptrdiff_t>(base);
    std::sort(first, oldChildren_.end(), [](const OldChild& a, const OldChild& b) { return a.object < b.object; });
    const std::size_t last = oldChildren_.size();
    std::size_t lastMatch = 0;
    bool reordered = false;
    for (const auto& child : parent.children()) {
        if (!child->visible()) continue;
        const auto from = oldChildren_.begin() + static_cast<std::ptrdiff_t>(base);
        const auto to = oldChildren_.begin() + static_cast<std::ptrdiff_t>(last);
        auto it = std::lower_bound(from, to, child.get(),
                                   [](const OldChild& a, const DisplayObject* b) { return a.object < b; });
        std::size_t match = kNone;
        if (it != to && it->object == child.get()) {
            it->found = true;
            match = it->entry;
            reordered = reordered || match < lastMatch;
            lastMatch = match;
        }
        visit(*child, match, global, moved, covered);
    }
    // One that went took away whatever it covered; siblings in a new order cover each other
    // anew wherever they overlap.
    if (reordered) allDirty_ = true;
    for (std::size_t k = base; k < last; ++k)
        if (!oldChildren_[k].found && !covered) addDirty(entries_[oldChildren_[k].entry].bounds);
    oldChildren_.resize(base);
}

void StageListing::findVerdicts() {
    aims_.clear();
    picked_.clear();
    for (std::size_t i = 0; i < next_.size(); ++i) {
        const Entry& e = next_[i];
        if (e.hasAim && (e.pick || inDirty(e.aim))) {
            picked_.push_back(i);
            aims_.push_back(e.aim);
        }
        next_[i].pick = false;
    }
    if (!aims_.empty()) {
        const std::vector<DisplayObject*> hits = stage_->objectsUnderPoints(aims_);
        for (std::size_t k = 0; k < picked_.size(); ++k) {
            Entry& e = next_[picked_[k]];
            e.control = takenAsControl(*e.object, hits[k]);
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
    if (stage.visible())
        visitChildren(stage, 0, entries_.size(), stage.localMatrix(), own, own,
                      own || stage.treeChangedInRound() > since);
    findVerdicts();
    entries_.swap(next_);
    round_ = closing;
}

}  // namespace qm::driver
