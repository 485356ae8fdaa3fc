/*
 * Runs one job on a worker thread and posts its outcome back to the loop. Each start makes a new
 * state object, shared by this object and the posted event, so an event left over from a cancelled
 * job sees its own flag and not the next job's.
 */
#include "platform/loop/OffLoopWork.h"

#include <atomic>

namespace qm {

struct OffLoopWork::State {
    std::atomic<bool> cancelled{false};
    bool delivered = false;  // loop thread only
};

OffLoopWork::~OffLoopWork() {
    cancel();
}

void OffLoopWork::cancel() {
    if (state_) state_->cancelled = true;
    // The worker never waits for the loop (it posts and ends), so joining here can't hang.
    if (worker_.joinable()) worker_.join();
}

bool OffLoopWork::pending() const {
    return state_ && !state_->cancelled && !state_->delivered;
}

void OffLoopWork::startErased(EventLoop& loop, std::function<void()> work, std::function<void()> deliver) {
    cancel();
    auto state = std::make_shared<State>();
    state_ = state;
    loop.beginExternalWork();
    worker_ = std::thread([&loop, state, work = std::move(work), deliver = std::move(deliver)]() mutable {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        loop.post([state, deliver = std::move(deliver), failure] {
            if (state->cancelled) return;
            // Set before the rethrow or deliver(), so pending() is already false when either runs.
            state->delivered = true;
            if (failure) std::rethrow_exception(failure);
            deliver();
        });
        // Comes after the post, so the outside work is not counted as ended before its result is
        // queued.
        loop.endExternalWork();
    });
}

}  // namespace qm
