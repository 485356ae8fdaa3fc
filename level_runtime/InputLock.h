#pragma once
// An input lock held by an animation. The level's input goes off when the lock is taken and
// comes back when the last copy of its handle goes, so a lock captured in a tween's completion
// or a timer's callback is released however that animation ends: finished, cut short,
// replaced by another tween of the same property, cancelled, or its level left. A lock taken
// later by anyone else (enablefalse, another InputLock) supersedes it: then the newer lock's
// owner releases input, not this one. keep() hands the lock on to the level's content, whose
// own enabletrue releases it (an animation clip that unlocks at its last step).
#include <cstdint>
#include <memory>

namespace qm {

class LevelContainer;

class InputLock {
public:
    struct Switch {
        LevelContainer* level = nullptr;
        std::uint64_t serial = 0;  // counts every lock taken on the level
    };
    InputLock(std::weak_ptr<Switch> level, std::uint64_t serial) : switch_(std::move(level)), serial_(serial) {}
    ~InputLock() { release(); }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

    // Input back on now, unless the level was locked again since or has gone.
    void release();
    void keep() { switch_.reset(); }

private:
    std::weak_ptr<Switch> switch_;
    std::uint64_t serial_;
};

using InputLockHandle = std::shared_ptr<InputLock>;

}  // namespace qm
