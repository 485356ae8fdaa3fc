#pragma once
// The one event loop of the game. Everything runs on its thread: expired timers, posted
// events (HTTP completions and the like, posted from worker threads), input, and redraws
// at the stage frame rate. Between redraws events are delivered one at a time, each to
// completion. Time is virtual in tests and scripts (it jumps from event to event) and
// real in the interactive game.
//
// Order of delivery. Every timer and posted event has a due time and a sequence number
// (taken when it is created, posted or re-armed). Items run in order of due time, then of
// sequence number. Redraws fall at base + k * 1000/fps ms (k = 1, 2, ...), where base is
// the time of the last frame-rate change (0 at construction). An item due at exactly a
// redraw time runs before that redraw. Something scheduled while an item runs (a 0 ms
// timeout, a post) runs after the current item, never inside it.
//
// Threads. post(), wake(), now(), beginExternalWork() and endExternalWork() may be called
// from any thread; everything else belongs to the loop thread.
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
    // A loop in virtual time goes on in real time from the moment virtual time stands at:
    // what is scheduled keeps its time, and the clock now runs with the wall clock (a
    // script played at once before a window takes the game over). Loop thread only, not
    // from inside a handler; a loop already in real time is left as it is.
    void continueInRealTime();
    // Milliseconds since the loop was made (virtual or real).
    double now() const;

    // One-shot delay and repeating interval; ids are unique for the life of the loop.
    // Negative or NaN delays count as 0. Intervals are at least 1 ms (a 0 ms interval
    // would starve the redraws). An interval re-arms from its scheduled time, not from
    // when it ran, so it does not drift; in real time, if the loop fell more than a
    // period behind, the missed runs are skipped rather than fired in a burst.
    TimerId setTimeout(double ms, std::function<void()> fn, OwnerId owner = 0);
    TimerId setInterval(double ms, std::function<void()> fn, OwnerId owner = 0);
    // Cancelling an unknown or finished id is harmless. An interval may clear itself
    // from inside its own callback.
    void clearTimer(TimerId id);
    // True while a timeout has not yet run or an interval is armed.
    bool timerPending(TimerId id) const;

    // A fresh owner id; cancelOwner drops its timers, posted events and frame hooks,
    // and tells the owner-cancel hooks (the tween engine drops its tweens there).
    OwnerId newOwner();
    void cancelOwner(OwnerId owner);
    using HookId = std::uint64_t;
    HookId addOwnerCancelHook(std::function<void(OwnerId)> fn);
    void removeOwnerCancelHook(HookId id);

    // Thread-safe. fn runs later on the loop thread, in posting order, between redraws.
    void post(std::function<void()> fn, OwnerId owner = 0);

    // Redraws happen every 1000/fps ms (24 by default; 0.01 while paused). Rates below
    // 0.01 count as 0.01; zero, negative or non-finite rates throw std::invalid_argument.
    // Changing the rate starts the cadence afresh from now; setting the same rate again
    // changes nothing.
    void setFrameRate(double fps);
    double frameRate() const;
    std::uint64_t redrawCount() const;

    // Called at each redraw, in the order added. The stage installs one that advances
    // timelines, dispatches enter-frame and runs frame scripts. A hook added during a
    // redraw first runs at the next one; a hook removed during a redraw does not run in it.
    HookId addRedrawHook(std::function<void()> fn, OwnerId owner = 0);
    void removeRedrawHook(HookId id);

    // What a handler throws is caught here, at the dispatch boundary (each timer, posted
    // event and redraw hook is its own boundary): it is counted, handed to the error
    // reporter if one is set, written to stderr when tracing is on, and the loop goes on.
    void setTrace(bool on);
    bool trace() const;
    std::uint64_t handlerErrors() const;
    void setErrorReporter(std::function<void(const std::string&)> fn);

    // Work that will end in a post from another thread (an HTTP request on a worker).
    // While any is outstanding and nothing is posted yet, virtual time holds still: the
    // loop waits for the post in real time instead of racing past it, so tests against a
    // real server stay deterministic. Each begin must be matched by one end, made after
    // the result is posted (or from the posted function itself).
    void beginExternalWork();
    void endExternalWork();

    // Something that keeps the loop from being idle while it answers true (running tweens).
    HookId addBusyCheck(std::function<bool()> busy);
    void removeBusyCheck(HookId id);

    // Virtual time: deliver everything due up to now()+ms, redraws included, then stand at
    // exactly now()+ms. In real time, sleeps until then while delivering.
    void runFor(double ms);
    // Runs until pred() holds or limitMs pass. pred is checked first, then after each
    // delivered item and each redraw. True if it held.
    bool runUntil(const std::function<bool()>& pred, double limitMs);
    // Runs until idle or limitMs pass; true if it went idle. Idle means: no timeout
    // pending, nothing posted, no external work outstanding and no busy check answering
    // true. Armed intervals and the redraws are ignored: they never end by themselves.
    // Returns at once, without moving time, if already idle.
    bool runUntilIdle(double limitMs);

    // Real time: deliver what is due now, then wait at most maxWaitMs for the next due
    // item or a post. Returns after delivering at least one item or after the wait.
    // Virtual time: delivers the next item if it falls within maxWaitMs (time jumps to
    // it), otherwise moves time on by maxWaitMs.
    // The run functions must not be called from inside a handler (std::logic_error).
    void runOnce(double maxWaitMs);
    // Wakes a runOnce that is waiting (thread-safe).
    void wake();

    // Real time: how long until the next timer or redraw is due, 0 when something is due or
    // posted already (virtual time: 0). A front end that waits for its own events (the
    // window, for input) sleeps at most this long.
    double msUntilDue() const;
    // Runs after every post and wake, on the thread that made it, so that such a front end
    // can be woken from its own wait. Set it before any other thread posts; empty to remove.
    void setWakeListener(std::function<void()> listener);

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace qm
