#pragma once
// Keeps an eye on the instances a level's factories made, so the loader can tell whether any
// is still alive when the level is unloaded: such an object's code (its virtual functions, its
// destructor) lives in the level's library, which then must not be closed under it.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/symbols/ClassSpace.h"

namespace qm {

class DisplayObject;

class InstanceTracker : public std::enable_shared_from_this<InstanceTracker> {
public:
    // The same classes, each factory wrapped so that what it makes is noted here.
    ClassSpace::Behaviours track(const ClassSpace::Behaviours& classes);

    void note(const std::shared_ptr<DisplayObject>& made);
    // False when something it noted is alive; otherwise forgets them all and answers true.
    bool releaseIfNoneAlive();

private:
    std::vector<std::weak_ptr<DisplayObject>> made_;
    std::size_t pruneAt_ = 64;
};

}  // namespace qm
