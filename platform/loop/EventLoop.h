#pragma once
// The one event loop of the game. Everything runs on its thread: expired timers, posted
// events (HTTP completions and the like, posted from worker threads), input, and redraws
// at the stage frame rate. Between redraws events are delivered one at a time, each to
// completion. Time is virtual in tests and scripts (it jumps from event to event) and
// real in the interactive game.
#include <cstdint>
#include <functional>
#include <string>

namespace qm {

using TimerId = std::uint64_t;  // 0 is never a valid id
using OwnerId = std::uint64_t;  // 0 = no owner; an owner cancels everything it started at once

class EventLoop {
public:
    enum class TimeMode { Virtual, Real };

    explicit EventLoop(TimeMode mode = TimeMode::Virtual);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    TimeMode timeMode() const;
    // Milliseconds since the loop was made (virtual or real).
    double now() const;

    // One-shot delay and repeating interval; ids are unique for the life of the loop.
    TimerId setTimeout(double ms, std::function<void()> fn, OwnerId owner = 0);
    TimerId setInterval(double ms, std::function<void()> fn, OwnerId owner = 0);
    // Cancelling an unknown or finished id is harmless.
    void clearTimer(TimerId id);

    // A fresh owner id; cancelOwner drops its timers, posted events and frame hooks.
    OwnerId newOwner();
    void cancelOwner(OwnerId owner);

    // Thread-safe. fn runs later on the loop thread, in posting order, between redraws.
    void post(std::function<void()> fn, OwnerId owner = 0);

    // Redraws happen every 1000/fps ms (24 by default; 0.01 while paused).
    void setFrameRate(double fps);
    double frameRate() const;
    std::uint64_t redrawCount() const;

    // Called at each redraw, in the order added. The stage installs one that advances
    // timelines, dispatches enter-frame and runs frame scripts.
    using HookId = std::uint64_t;
    HookId addRedrawHook(std::function<void()> fn, OwnerId owner = 0);
    void removeRedrawHook(HookId id);

    // What a handler throws is caught here, at the dispatch boundary: it is traced and the
    // loop goes on with the next event. Tracing goes to stderr only when enabled.
    void setTrace(bool on);
    bool trace() const;
    std::uint64_t handlerErrors() const;
    void setErrorReporter(std::function<void(const std::string&)> fn);

    // Virtual time: deliver everything due up to now()+ms, redraws included, then stand at
    // exactly now()+ms. In real time, sleeps until then while delivering.
    void runFor(double ms);
    // Runs until pred() holds (checked after each delivery) or limitMs pass. True if it held.
    bool runUntil(const std::function<bool()>& pred, double limitMs);
    // Runs until no timer, posted event or playing work is pending other than redraws and
    // intervals, or limitMs pass. True if it went idle.
    bool runUntilIdle(double limitMs);

    // Real time: deliver what is due now, then wait at most maxWaitMs for the next due
    // item or a post. Returns after delivering at least one item or after the wait.
    void runOnce(double maxWaitMs);
    // Wakes a runOnce that is waiting (thread-safe).
    void wake();

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace qm
