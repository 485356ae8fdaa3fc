// The delivery machinery of the event loop: which item runs next, running it at the
// dispatch boundary, the redraw cadence, and waiting in real time.
#include "platform/loop/EventLoopImpl.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace qm {

namespace {
// How long virtual time waits, in real time, for outstanding outside work to post its
// result before it gives up and moves on (a worker that never answers must not hang us).
constexpr double kExternalWaitLimitMs = 30000.0;
}  // namespace

double cleanDelay(double ms) {
    return (std::isnan(ms) || ms < 0) ? 0.0 : ms;
}

void EventLoop::Impl::report(const std::string& what) {
    ++errors;
    if (reporter) {
        try {
            reporter(what);
        } catch (...) {
            // A broken reporter must not take the loop down with it.
        }
    }
    if (traceOn) std::cerr << "[loop] handler error: " << what << '\n';
}

TimerId EventLoop::Impl::addTimer(double ms, double interval, Fn fn, OwnerId owner) {
    TimerId id = nextTimerId++;
    Timer t;
    t.due = now() + ms;
    t.interval = interval;
    t.seq = nextSeq++;
    t.owner = owner;
    t.fn = std::make_shared<Fn>(std::move(fn));
    order.emplace(t.due, t.seq, id);
    if (interval == 0) ++oneShots;
    timers.emplace(id, std::move(t));
    return id;
}

void EventLoop::Impl::eraseTimer(std::map<TimerId, Timer>::iterator it) {
    order.erase(Key{it->second.due, it->second.seq, it->first});
    if (it->second.interval == 0) --oneShots;
    timers.erase(it);
}

bool EventLoop::Impl::idle() {
    if (oneShots > 0) return false;
    {
        std::lock_guard<std::mutex> lock(mu);
        if (!posts.empty() || externalWork > 0) return false;
    }
    std::vector<std::shared_ptr<std::function<bool()>>> checks;
    for (auto& [id, c] : busyChecks) checks.push_back(c);
    for (auto& c : checks) {
        bool busy = false;
        guarded([&] { busy = (*c)(); });
        if (busy) return false;
    }
    return true;
}

void EventLoop::Impl::waitForExternal() {
    std::unique_lock<std::mutex> lock(mu);
    if (externalWork == 0 || !posts.empty()) return;
    bool answered = cv.wait_for(lock, std::chrono::duration<double, std::milli>(kExternalWaitLimitMs),
                                [&] { return externalWork == 0 || !posts.empty(); });
    if (!answered) {
        lock.unlock();
        if (traceOn) std::cerr << "[loop] outside work did not answer; virtual time moves on\n";
    }
}

EventLoop::Impl::Kind EventLoop::Impl::pick(double horizon, std::uint64_t seqLimit, double& when) {
    bool haveTimer = false, havePost = false;
    double tDue = 0, pDue = 0;
    std::uint64_t tSeq = 0, pSeq = 0;
    if (!order.empty()) {
        auto& [due, seq, id] = *order.begin();
        if (due <= horizon && seq < seqLimit) {
            haveTimer = true;
            tDue = due;
            tSeq = seq;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mu);
        if (!posts.empty() && posts.front().seq < seqLimit) {
            havePost = true;
            pDue = posts.front().due;
            pSeq = posts.front().seq;
        }
    }
    Kind item = Kind::None;
    double itemDue = 0;
    if (haveTimer && (!havePost || std::tie(tDue, tSeq) < std::tie(pDue, pSeq))) {
        item = Kind::Timer;
        itemDue = tDue;
    } else if (havePost) {
        item = Kind::Post;
        itemDue = pDue;
    }
    double r = nextRedraw();
    if (r <= horizon && (item == Kind::None || r < itemDue)) {
        when = r;
        return Kind::Redraw;
    }
    when = itemDue;
    return item;
}

void EventLoop::Impl::runTimer() {
    auto [due, seq, id] = *order.begin();
    auto it = timers.find(id);
    std::shared_ptr<Fn> fn = it->second.fn;
    advanceTo(due);
    if (it->second.interval == 0) {
        eraseTimer(it);
    } else {
        // Re-arm before running, so the callback may clear its own interval.
        Timer& t = it->second;
        order.erase(order.begin());
        t.due += t.interval;
        if (mode == TimeMode::Real) {
            double n = realNow();
            if (t.due <= n) t.due += std::ceil((n - t.due) / t.interval) * t.interval;
            if (t.due <= n) t.due += t.interval;
        }
        t.seq = nextSeq++;
        order.emplace(t.due, t.seq, id);
    }
    guarded([&] { (*fn)(); });
}

void EventLoop::Impl::runPost() {
    Posted p;
    {
        std::lock_guard<std::mutex> lock(mu);
        p = std::move(posts.front());
        posts.pop_front();
    }
    advanceTo(p.due);
    guarded([&] { p.fn(); });
}

void EventLoop::Impl::runRedraw(double when) {
    advanceTo(when);
    ++redraws;
    if (mode == TimeMode::Real) {
        // Skip frames the loop was too late for rather than drawing them in a burst.
        double n = std::max(realNow(), when);
        double period = 1000.0 / fps;
        frameIndex = static_cast<std::uint64_t>(std::floor((n - frameBase) / period)) + 1;
        while (nextRedraw() <= n) ++frameIndex;
    } else {
        ++frameIndex;
    }
    // The hooks there as the redraw begins, in the order added: ids grow, so one added by a
    // hook comes after limit and waits for the next redraw; one removed is no longer found.
    const HookId limit = nextHookId;
    for (auto it = redrawHooks.begin(); it != redrawHooks.end() && it->first < limit;) {
        const HookId id = it->first;
        std::shared_ptr<Fn> fn = it->second.fn;
        guarded([&] { (*fn)(); });
        it = redrawHooks.upper_bound(id);
    }
}

bool EventLoop::Impl::step(double horizon, std::uint64_t seqLimit) {
    double when = 0;
    Kind k = pick(horizon, seqLimit, when);
    if (mode == TimeMode::Virtual && (k == Kind::None || when > virtualNow.load())) {
        std::unique_lock<std::mutex> lock(mu);
        const bool posted = !posts.empty();
        const bool hold = externalWork > 0 && !posted;
        lock.unlock();
        if (hold) {
            waitForExternal();
            return true;
        }
        // Outside work posted its result (and may have ended) since pick looked: the post is
        // due now, before time moves or the run ends, so look again. Left undelivered, a
        // download would end after the command that started it instead of within it.
        if (posted) return true;
    }
    switch (k) {
        case Kind::None:
            return false;
        case Kind::Timer:
            runTimer();
            return true;
        case Kind::Post:
            runPost();
            return true;
        case Kind::Redraw:
            runRedraw(when);
            return true;
    }
    return false;
}

bool EventLoop::Impl::deliverDueReal(const std::function<bool()>* pred, bool& held) {
    double horizon = realNow();
    std::uint64_t seqLimit = nextSeq.load();
    bool any = false;
    while (step(horizon, seqLimit)) {
        any = true;
        if (pred && (*pred)()) {
            held = true;
            break;
        }
    }
    return any;
}

void EventLoop::Impl::waitReal(double maxWaitMs) {
    double until = realNow() + maxWaitMs;
    if (!order.empty()) until = std::min(until, std::get<0>(*order.begin()));
    until = std::min(until, nextRedraw());
    std::unique_lock<std::mutex> lock(mu);
    auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double, std::milli>(until - realOffset.load()));
    cv.wait_until(lock, deadline, [&] { return woken || !posts.empty(); });
    woken = false;
}

bool EventLoop::Impl::drive(double limitMs, const std::function<bool()>& done) {
    if (running) throw std::logic_error("EventLoop: run called from inside a handler");
    running = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running};
    double target = now() + cleanDelay(limitMs);
    if (done && done()) return true;
    if (mode == TimeMode::Virtual) {
        while (step(target, UINT64_MAX)) {
            if (done && done()) return true;
        }
        advanceTo(target);
    } else {
        for (double n = realNow(); n < target; n = realNow()) {
            bool held = false;
            if (!deliverDueReal(done ? &done : nullptr, held)) waitReal(target - n);
            if (held) return true;
        }
        bool held = false;
        deliverDueReal(done ? &done : nullptr, held);
        if (held) return true;
    }
    return done ? done() : false;
}

}  // namespace qm
