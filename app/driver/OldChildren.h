#pragma once
// The driver keeps lists of the stage's objects in display-list order (each entry followed by
// its subtree's, and knowing how many those are) and brings them up to date from the stage's
// change marks. This walks a parent's children as they stand against the parent's subtree in
// the list made before, so each child meets its own old entry.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qm::driver {

struct OldChild {
    const DisplayObject* object;
    std::size_t entry;
    bool found;
};

inline constexpr std::size_t kNoEntry = ~std::size_t{0};

// [begin, end): the parent's subtree below it in the old list, whose entries objectOf(i) and
// sizeOf(i) read. visit(child, entry) is called for each child in order, with its old entry or
// kNoEntry; gone(entry) for each old child no longer there. While the parent's children stand
// (no tree change marked on it) they are met in their order; else each is looked for among the
// old ones, sorted into `scratch`, which the visits may use further for their own children.
// Returns whether children listed before came in another order.
template <class ObjectOf, class SizeOf, class Visit, class Gone>
bool walkAgainstOld(const DisplayObject& parent, std::size_t begin, std::size_t end, bool treeChanged,
                    std::vector<OldChild>& scratch, ObjectOf&& objectOf, SizeOf&& sizeOf, Visit&& visit, Gone&& gone) {
    if (!treeChanged) {
        std::size_t j = begin;
        for (const auto& child : parent.children()) {
            std::size_t match = kNoEntry;
            if (j < end && objectOf(j) == child.get()) {
                match = j;
                j += sizeOf(j);
            }
            visit(*child, match);
        }
        // A new object made where a gone one lived is met as that one: the old children it
        // did not meet are gone.
        for (; j < end; j += sizeOf(j)) gone(j);
        return false;
    }
    const std::size_t base = scratch.size();
    for (std::size_t j = begin; j < end; j += sizeOf(j)) scratch.push_back({objectOf(j), j, false});
    const auto byObject = [](const OldChild& a, const OldChild& b) { return a.object < b.object; };
    std::sort(scratch.begin() + static_cast<std::ptrdiff_t>(base), scratch.end(), byObject);
    const std::size_t last = scratch.size();
    std::size_t lastMatch = 0;
    bool reordered = false;
    for (const auto& child : parent.children()) {
        const auto from = scratch.begin() + static_cast<std::ptrdiff_t>(base);
        const auto to = scratch.begin() + static_cast<std::ptrdiff_t>(last);
        const auto it = std::lower_bound(from, to, OldChild{child.get(), 0, false}, byObject);
        std::size_t match = kNoEntry;
        if (it != to && it->object == child.get()) {
            it->found = true;
            match = it->entry;
            reordered = reordered || match < lastMatch;
            lastMatch = match;
        }
        visit(*child, match);
    }
    for (std::size_t k = base; k < last; ++k)
        if (!scratch[k].found) gone(scratch[k].entry);
    scratch.resize(base);
    return reordered;
}

}  // namespace qm::driver
