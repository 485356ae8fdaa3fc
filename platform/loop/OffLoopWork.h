#pragma once
// Work too long for one frame (reading a large answer from a server) done on a worker thread,
// with its result handed to the game on the loop thread as a posted event, as an HTTP
// completion is: game code stays on one thread and the frames go on meanwhile. While the work
// runs the loop counts it as outside work, so virtual time holds still for it and scripts
// and tests stay deterministic.
//
// One piece of work at a time: starting again cancels the one before. Cancelling (or
// destroying the object) drops a result not yet delivered and waits for the worker to end,
// so the work must end by itself (parsing does). Loop thread only.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/loop/EventLoop.h"

namespace qm {

class OffLoopWork {
public:
    OffLoopWork() = default;
    ~OffLoopWork();
    OffLoopWork(const OffLoopWork&) = delete;
    OffLoopWork& operator=(const OffLoopWork&) = delete;

    // Runs work() on a worker thread, then done(result) on the loop thread. What work throws
    // is thrown on the loop thread instead, at the posted event's dispatch boundary.
    template <class Result>
    void start(EventLoop& loop, std::function<Result()> work, std::function<void(Result)> done) {
        auto result = std::make_shared<std::optional<Result>>();
        startErased(
            loop, [result, work = std::move(work)] { result->emplace(work()); },
            [result, done = std::move(done)] { done(std::move(**result)); });
    }

    // Nothing more is delivered. Harmless when nothing runs, and from inside done.
    void cancel();
    // Started, and its result neither delivered nor cancelled.
    bool pending() const;

private:
    struct State;
    void startErased(EventLoop& loop, std::function<void()> work, std::function<void()> deliver);

    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace qm
