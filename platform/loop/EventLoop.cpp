#include "platform/loop/EventLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace qm {

namespace {

using Clock = std::chrono::steady_clock;
using Fn = std::function<void()>;

// How long virtual time waits, in real time, for outstanding outside work to post its
// result before it gives up and moves on (a worker that never answers must not hang us).
constexpr double kExternalWaitLimitMs = 30000.0;
constexpr double kMinFrameRate = 0.01;
constexpr double kMinIntervalMs = 1.0;

double cleanDelay(double ms) { return (std::isnan(ms) || ms < 0) ? 0.0 : ms; }

}  // namespace

struct EventLoop::Impl {
    struct Timer {
        double due = 0;
        double interval = 0;  // 0 for a one-shot
        std::uint64_t seq = 0;
        OwnerId owner = 0;
        std::shared_ptr<Fn> fn;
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

    explicit Impl(TimeMode m) : mode(m), start(Clock::now()) {}

    TimeMode mode;
    Clock::time_point start;
    std::atomic<double> virtualNow{0.0};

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
    int externalWork = 0;
    std::atomic<std::uint64_t> nextSeq{1};

    double realNow() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    double now() const { return mode == TimeMode::Virtual ? virtualNow.load() : realNow(); }
    double nextRedraw() const {
        return frameBase + static_cast<double>(frameIndex) * 1000.0 / fps;
    }

    void report(const std::string& what) {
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

    TimerId addTimer(double ms, double interval, Fn fn, OwnerId owner) {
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

    void eraseTimer(std::map<TimerId, Timer>::iterator it) {
        order.erase(Key{it->second.due, it->second.seq, it->first});
        if (it->second.interval == 0) --oneShots;
        timers.erase(it);
    }

    bool idle() {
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

    // Holds virtual time still while outside work is outstanding and has posted nothing.
    void waitForExternal() {
        std::unique_lock<std::mutex> lock(mu);
        if (externalWork == 0 || !posts.empty()) return;
        bool answered = cv.wait_for(lock, std::chrono::duration<double, std::milli>(kExternalWaitLimitMs),
                                    [&] { return externalWork == 0 || !posts.empty(); });
        if (!answered) {
            lock.unlock();
            if (traceOn) std::cerr << "[loop] outside work did not answer; virtual time moves on\n";
        }
    }

    enum class Kind { None, Timer, Post, Redraw };

    // What would run next among items due at or before horizon (items also need a
    // sequence number below seqLimit). Ties in time go to timers and posts before the redraw.
    Kind pick(double horizon, std::uint64_t seqLimit, double& when) {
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

    void advanceTo(double t) {
        if (mode == TimeMode::Virtual && t > virtualNow.load()) virtualNow.store(t);
    }

    void runTimer() {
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

    void runPost() {
        Posted p;
        {
            std::lock_guard<std::mutex> lock(mu);
            p = std::move(posts.front());
            posts.pop_front();
        }
        advanceTo(p.due);
        guarded([&] { p.fn(); });
    }

    void runRedraw(double when) {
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
        std::vector<HookId> ids;
        for (auto& [id, h] : redrawHooks) ids.push_back(id);
        for (HookId id : ids) {
            auto it = redrawHooks.find(id);
            if (it == redrawHooks.end()) continue;
            std::shared_ptr<Fn> fn = it->second.fn;
            guarded([&] { (*fn)(); });
        }
    }

    // Delivers one item or redraw due at or before horizon; false if there was none.
    bool step(double horizon, std::uint64_t seqLimit) {
        double when = 0;
        Kind k = pick(horizon, seqLimit, when);
        if (mode == TimeMode::Virtual && (k == Kind::None || when > virtualNow.load())) {
            std::unique_lock<std::mutex> lock(mu);
            bool hold = externalWork > 0 && posts.empty();
            lock.unlock();
            if (hold) {
                waitForExternal();
                k = pick(horizon, seqLimit, when);
            }
        }
        switch (k) {
            case Kind::None: return false;
            case Kind::Timer: runTimer(); return true;
            case Kind::Post: runPost(); return true;
            case Kind::Redraw: runRedraw(when); return true;
        }
        return false;
    }

    // Delivers what is due at this moment of real time (nothing scheduled meanwhile).
    bool deliverDueReal(const std::function<bool()>* pred, bool& held) {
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

    // Waits in real time until something is due, a post arrives, wake() or maxWaitMs.
    void waitReal(double maxWaitMs) {
        double until = realNow() + maxWaitMs;
        if (!order.empty()) until = std::min(until, std::get<0>(*order.begin()));
        until = std::min(until, nextRedraw());
        std::unique_lock<std::mutex> lock(mu);
        auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double, std::milli>(until));
        cv.wait_until(lock, deadline, [&] { return woken || !posts.empty(); });
        woken = false;
    }

    // The common driver of runFor/runUntil/runUntilIdle: stops when done() holds (checked
    // first and after each delivery) or when limitMs pass. Returns done() at the end.
    bool drive(double limitMs, const std::function<bool()>& done) {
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
};

EventLoop::EventLoop(TimeMode mode) : impl_(new Impl(mode)) {}
EventLoop::~EventLoop() { delete impl_; }

EventLoop::TimeMode EventLoop::timeMode() const { return impl_->mode; }
double EventLoop::now() const { return impl_->now(); }

TimerId EventLoop::setTimeout(double ms, std::function<void()> fn, OwnerId owner) {
    return impl_->addTimer(cleanDelay(ms), 0, std::move(fn), owner);
}

TimerId EventLoop::setInterval(double ms, std::function<void()> fn, OwnerId owner) {
    double period = std::max(cleanDelay(ms), kMinIntervalMs);
    return impl_->addTimer(period, period, std::move(fn), owner);
}

void EventLoop::clearTimer(TimerId id) {
    auto it = impl_->timers.find(id);
    if (it != impl_->timers.end()) impl_->eraseTimer(it);
}

bool EventLoop::timerPending(TimerId id) const { return impl_->timers.count(id) > 0; }

OwnerId EventLoop::newOwner() { return impl_->nextOwner++; }

void EventLoop::cancelOwner(OwnerId owner) {
    if (owner == 0) return;
    Impl& m = *impl_;
    for (auto it = m.timers.begin(); it != m.timers.end();) {
        auto next = std::next(it);
        if (it->second.owner == owner) m.eraseTimer(it);
        it = next;
    }
    std::vector<Fn> dropped;  // destroyed outside the lock: a capture's destructor may post
    {
        std::lock_guard<std::mutex> lock(m.mu);
        auto keep = std::stable_partition(m.posts.begin(), m.posts.end(),
                                          [&](const Impl::Posted& p) { return p.owner != owner; });
        for (auto it = keep; it != m.posts.end(); ++it) dropped.push_back(std::move(it->fn));
        m.posts.erase(keep, m.posts.end());
    }
    dropped.clear();
    std::erase_if(m.redrawHooks, [&](const auto& kv) { return kv.second.owner == owner; });
    std::vector<std::shared_ptr<std::function<void(OwnerId)>>> hooks;
    for (auto& [id, h] : m.ownerCancelHooks) hooks.push_back(h);
    for (auto& h : hooks) m.guarded([&] { (*h)(owner); });
}

EventLoop::HookId EventLoop::addOwnerCancelHook(std::function<void(OwnerId)> fn) {
    HookId id = impl_->nextHookId++;
    impl_->ownerCancelHooks.emplace(id, std::make_shared<std::function<void(OwnerId)>>(std::move(fn)));
    return id;
}

void EventLoop::removeOwnerCancelHook(HookId id) { impl_->ownerCancelHooks.erase(id); }

void EventLoop::post(std::function<void()> fn, OwnerId owner) {
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        Impl::Posted p;
        p.due = impl_->now();
        p.seq = impl_->nextSeq++;
        p.owner = owner;
        p.fn = std::move(fn);
        impl_->posts.push_back(std::move(p));
    }
    impl_->cv.notify_all();
}

void EventLoop::setFrameRate(double fps) {
    if (!std::isfinite(fps) || fps <= 0)
        throw std::invalid_argument("EventLoop::setFrameRate: rate must be a positive number");
    fps = std::max(fps, kMinFrameRate);
    if (fps == impl_->fps) return;
    impl_->fps = fps;
    impl_->frameBase = impl_->now();
    impl_->frameIndex = 1;
    impl_->cv.notify_all();  // a waiting runOnce must re-read the next redraw time
}

double EventLoop::frameRate() const { return impl_->fps; }
std::uint64_t EventLoop::redrawCount() const { return impl_->redraws; }

EventLoop::HookId EventLoop::addRedrawHook(std::function<void()> fn, OwnerId owner) {
    HookId id = impl_->nextHookId++;
    impl_->redrawHooks.emplace(id, Impl::Hook{owner, std::make_shared<Fn>(std::move(fn))});
    return id;
}

void EventLoop::removeRedrawHook(HookId id) { impl_->redrawHooks.erase(id); }

void EventLoop::setTrace(bool on) { impl_->traceOn = on; }
bool EventLoop::trace() const { return impl_->traceOn; }
std::uint64_t EventLoop::handlerErrors() const { return impl_->errors; }
void EventLoop::setErrorReporter(std::function<void(const std::string&)> fn) {
    impl_->reporter = std::move(fn);
}

void EventLoop::beginExternalWork() {
    std::lock_guard<std::mutex> lock(impl_->mu);
    ++impl_->externalWork;
}

void EventLoop::endExternalWork() {
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        if (impl_->externalWork > 0) --impl_->externalWork;
    }
    impl_->cv.notify_all();
}

EventLoop::HookId EventLoop::addBusyCheck(std::function<bool()> busy) {
    HookId id = impl_->nextHookId++;
    impl_->busyChecks.emplace(id, std::make_shared<std::function<bool()>>(std::move(busy)));
    return id;
}

void EventLoop::removeBusyCheck(HookId id) { impl_->busyChecks.erase(id); }

void EventLoop::runFor(double ms) { impl_->drive(ms, nullptr); }

bool EventLoop::runUntil(const std::function<bool()>& pred, double limitMs) {
    return impl_->drive(limitMs, pred ? pred : [] { return false; });
}

bool EventLoop::runUntilIdle(double limitMs) {
    return impl_->drive(limitMs, [this] { return impl_->idle(); });
}

void EventLoop::runOnce(double maxWaitMs) {
    Impl& m = *impl_;
    if (m.running) throw std::logic_error("EventLoop: run called from inside a handler");
    m.running = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m.running};
    double wait = cleanDelay(maxWaitMs);
    if (m.mode == TimeMode::Virtual) {
        double target = m.virtualNow.load() + wait;
        if (!m.step(target, UINT64_MAX)) m.advanceTo(target);
        return;
    }
    bool held = false;
    if (m.deliverDueReal(nullptr, held)) return;
    m.waitReal(wait);
    m.deliverDueReal(nullptr, held);
}

void EventLoop::wake() {
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        impl_->woken = true;
    }
    impl_->cv.notify_all();
}

}  // namespace qm
