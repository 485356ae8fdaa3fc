#include "platform/modules/InstanceTracker.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"

namespace qm {

ClassSpace::Behaviours InstanceTracker::track(const ClassSpace::Behaviours& classes) {
    ClassSpace::Behaviours wrapped;
    // Weak, so the class space (which holds the factories) doesn't keep the tracker alive in a
    // loop with the level.
    std::weak_ptr<InstanceTracker> self = weak_from_this();
    for (const auto& entry : classes) {
        const ClassSpace::Factory& make = entry.second;
        if (!make) {
            wrapped.emplace(entry.first, nullptr);  // the class space refuses it with its own message
            continue;
        }
        wrapped.emplace(entry.first, [self, make]() {
            std::shared_ptr<DisplayObject> made = make();
            if (auto tracker = self.lock()) tracker->note(made);
            return made;
        });
    }
    return wrapped;
}

void InstanceTracker::note(const std::shared_ptr<DisplayObject>& made) {
    if (!made) return;
    if (made_.size() >= pruneAt_) {
        // A level makes instances all the time (every placement coming back into its span);
        // forget the dead ones now and then so the list stays as long as what lives.
        std::erase_if(made_, [](const std::weak_ptr<DisplayObject>& w) { return w.expired(); });
        pruneAt_ = std::max<std::size_t>(64, made_.size() * 2);
    }
    made_.push_back(made);
}

bool InstanceTracker::releaseIfNoneAlive() {
    if (std::any_of(made_.begin(), made_.end(), [](const std::weak_ptr<DisplayObject>& w) { return !w.expired(); }))
        return false;
    made_.clear();
    made_.shrink_to_fit();
    return true;
}

}  // namespace qm
