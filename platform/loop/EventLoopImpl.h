#pragma once
// Inside the event loop (private to platform/loop): the timer queue, the posted queue shared
// with worker threads, the redraw cadence and the delivery step the run functions share.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include "platform/loop/EventLoop.h"

namespace qm {

struct EventLoop::Impl {
    using Clock = std::chrono::steady_clock;
    using Fn = std::function<void()>;

    struct Timer {
        double due = 0;
        double interval = 0;  // 0 for a one-shot
        std::uint64_t seq = 0;
        OwnerId owner = 0;
        std::shared_ptr<Fn> fn;  // shared, so a callback that clears its own timer lives on
    };
    struct Posted {
        double due = 0;
        std::uint64_t seq = 0;
        OwnerId owner = 0;
        Fn fn;
    };
    struct Hook {
        OwnerId owner = 0;
        std::shared_ptr<Fn> fn;
    };
    using Key = std::tuple<double, std::uint64_t, TimerId>;  // due, seq, id
    enum class Kind { None, Timer, Post, Redraw };

    explicit Impl(TimeMode m) : mode(m), start(Clock::now()) {}

    // The mode changes once at most, from virtual to real (continueInRealTime), on the loop
    // thread; other threads read it through now().
    std::atomic<TimeMode> mode;
    Clock::time_point start;
    std::atomic<double> virtualNow{0.0};
    // Added to the real clock's reading, so that a loop that went on from virtual time in
    // real time goes on from where virtual time stood.
    std::atomic<double> realOffset{0.0};

    // Loop-thread state.
    std::map<TimerId, Timer> timers;
    std::set<Key> order;
    std::size_t oneShots = 0;
    TimerId nextTimerId = 1;
    OwnerId nextOwner = 1;
    HookId nextHookId = 1;
    std::map<HookId, Hook> redrawHooks;  // ids grow, so map order is the order added
    std::map<HookId, std::shared_ptr<std::function<void(OwnerId)>>> ownerCancelHooks;
    std::map<HookId, std::shared_ptr<std::function<bool()>>> busyChecks;
    double fps = 24.0;
    double frameBase = 0.0;
    std::uint64_t frameIndex = 1;  // the next redraw is frameBase + frameIndex * 1000/fps
    std::uint64_t redraws = 0;
    bool traceOn = false;
    std::uint64_t errors = 0;
    std::function<void(const std::string&)> reporter;
    bool running = false;

    // Shared with other threads, guarded by mu.
    std::mutex mu;
    std::condition_variable cv;
    std::deque<Posted> posts;
    bool woken = false;
    std::mutex wakeListenerMu;  // a worker may post while the listener is set or removed
    std::function<void()> wakeListener;
    int externalWork = 0;
    std::atomic<std::uint64_t> nextSeq{1};

    double realNow() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() + realOffset.load();
    }
    double now() const { return mode == TimeMode::Virtual ? virtualNow.load() : realNow(); }
    // Computed from the frame index rather than summed, so redraw times do not drift and a
    // timer due at, say, 125 ms meets the third redraw at 24 per second exactly.
    void tellWakeListener() {
        std::lock_guard<std::mutex> lock(wakeListenerMu);
        if (wakeListener) wakeListener();
    }
    double nextRedraw() const { return frameBase + static_cast<double>(frameIndex) * 1000.0 / fps; }
    void advanceTo(double t) {
        if (mode == TimeMode::Virtual && t > virtualNow.load()) virtualNow.store(t);
    }

    // The dispatch boundary: what a handler throws is counted and reported, never passed on.
    void report(const std::string& what);
    template <class F>
    void guarded(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            report(e.what());
        } catch (...) {
            report("unknown exception");
        }
    }

    TimerId addTimer(double ms, double interval, Fn fn, OwnerId owner);
    void eraseTimer(std::map<TimerId, Timer>::iterator it);
    bool idle();

    // Holds virtual time still while outside work is outstanding and has posted nothing.
    void waitForExternal();
    // What would run next among items due at or before horizon (items also need a
    // sequence number below seqLimit). Ties in time go to timers and posts before the redraw.
    Kind pick(double horizon, std::uint64_t seqLimit, double& when);
    void runTimer();
    void runPost();
    void runRedraw(double when);
    // Delivers one item or redraw due at or before horizon; false if there was none. In
    // virtual time, before time would move while outside work is outstanding, it waits for
    // that work instead and returns true without delivering, so the caller looks again
    // (the work may have ended, making the loop idle, with time still where it was).
    bool step(double horizon, std::uint64_t seqLimit);
    // Delivers what is due at this moment of real time (nothing scheduled meanwhile).
    bool deliverDueReal(const std::function<bool()>* pred, bool& held);
    // Waits in real time until something is due, a post arrives, wake() or maxWaitMs.
    void waitReal(double maxWaitMs);
    // The common driver of runFor/runUntil/runUntilIdle: stops when done() holds (checked
    // first and after each delivery) or when limitMs pass. Returns done() at the end.
    bool drive(double limitMs, const std::function<bool()>& done);
};

// Negative and NaN delays count as 0.
double cleanDelay(double ms);

}  // namespace qm
