// The public face of the event loop; the delivery machinery is in EventLoopImpl.cpp.
#include "platform/loop/EventLoop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/loop/EventLoopImpl.h"

namespace qm {

namespace {
// At this floor redraws lie 1000 / 0.01 = 100000 ms apart.
constexpr double kMinFrameRate = 0.01;
// Must stay above zero: addTimer reads an interval of 0 as a one-shot, and runTimer divides by the
// interval when it skips missed runs.
constexpr double kMinIntervalMs = 1.0;
}  // namespace

EventLoop::EventLoop(TimeMode mode) : impl_(new Impl(mode)) {}
EventLoop::~EventLoop() {
    delete impl_;
}

EventLoop::TimeMode EventLoop::timeMode() const {
    return impl_->mode;
}
void EventLoop::continueInRealTime() {
    Impl& m = *impl_;
    if (m.running) throw std::logic_error("EventLoop: continueInRealTime called from inside a handler");
    if (m.mode == TimeMode::Real) return;
    const double elapsed = std::chrono::duration<double, std::milli>(Impl::Clock::now() - m.start).count();
    // Makes realNow() continue from virtual time: with virtual time at 500 ms and the loop made 20
    // ms ago, the offset is 480 and the clock reads 20 + 480 = 500. It is stored before the mode,
    // so another thread whose now() sees Real also finds the offset in place.
    m.realOffset.store(m.virtualNow.load() - elapsed);
    m.mode.store(TimeMode::Real);
}
double EventLoop::now() const {
    return impl_->now();
}

TimerId EventLoop::setTimeout(double ms, std::function<void()> fn, OwnerId owner) {
    return impl_->addTimer(cleanDelay(ms), 0, std::move(fn), owner);
}

TimerId EventLoop::setInterval(double ms, std::function<void()> fn, OwnerId owner) {
    double period = std::max(cleanDelay(ms), kMinIntervalMs);
    return impl_->addTimer(period, period, std::move(fn), owner);
}

void EventLoop::clearTimer(TimerId id) {
    // A one-shot is taken out of the map before its callback runs, so a timeout that clears itself
    // finds nothing here.
    auto it = impl_->timers.find(id);
    if (it != impl_->timers.end()) impl_->eraseTimer(it);
}

bool EventLoop::timerPending(TimerId id) const {
    return impl_->timers.count(id) > 0;
}

OwnerId EventLoop::newOwner() {
    return impl_->nextOwner++;
}

void EventLoop::cancelOwner(OwnerId owner) {
    // 0 marks items without an owner; going on would drop every unowned timer, post and redraw
    // hook.
    if (owner == 0) return;
    Impl& m = *impl_;
    for (auto it = m.timers.begin(); it != m.timers.end();) {
        // Taken before eraseTimer, which invalidates the iterator it is given.
        auto next = std::next(it);
        if (it->second.owner == owner) m.eraseTimer(it);
        it = next;
    }
    std::vector<Impl::Fn> dropped;  // destroyed outside the lock: a capture's destructor may post
    {
        std::lock_guard<std::mutex> lock(m.mu);
        // Stable, because the remaining posts must keep their sequence order: pick looks only at
        // the front of the queue.
        auto keep = std::stable_partition(m.posts.begin(), m.posts.end(),
                                          [&](const Impl::Posted& p) { return p.owner != owner; });
        for (auto it = keep; it != m.posts.end(); ++it) dropped.push_back(std::move(it->fn));
        m.posts.erase(keep, m.posts.end());
    }
    dropped.clear();
    std::erase_if(m.redrawHooks, [&](const auto& kv) { return kv.second.owner == owner; });
    // Runs over a copy, so a hook may add or remove cancel hooks meanwhile; one removed during
    // this pass is still called in it. Each call is guarded, so one that throws doesn't keep the
    // rest from hearing of the owner.
    std::vector<std::shared_ptr<std::function<void(OwnerId)>>> hooks;
    for (auto& [id, h] : m.ownerCancelHooks) hooks.push_back(h);
    for (auto& h : hooks) m.guarded([&] { (*h)(owner); });
}

EventLoop::HookId EventLoop::addOwnerCancelHook(std::function<void(OwnerId)> fn) {
    HookId id = impl_->nextHookId++;
    impl_->ownerCancelHooks.emplace(id, std::make_shared<std::function<void(OwnerId)>>(std::move(fn)));
    return id;
}

void EventLoop::removeOwnerCancelHook(HookId id) {
    impl_->ownerCancelHooks.erase(id);
}

void EventLoop::post(std::function<void()> fn, OwnerId owner) {
    {
        // Due time and sequence number are taken under the same lock as the push, so posts from
        // several threads queue up in sequence order.
        std::lock_guard<std::mutex> lock(impl_->mu);
        Impl::Posted p;
        p.due = impl_->now();
        p.seq = impl_->nextSeq++;
        p.owner = owner;
        p.fn = std::move(fn);
        impl_->posts.push_back(std::move(p));
    }
    impl_->cv.notify_all();
    // Called after mu is released, since a listener that asks msUntilDue() locks mu itself.
    impl_->tellWakeListener();
}

void EventLoop::setFrameRate(double fps) {
    if (!std::isfinite(fps) || fps <= 0)
        throw std::invalid_argument("EventLoop::setFrameRate: rate must be a positive number");
    fps = std::max(fps, kMinFrameRate);
    // Compared after clamping, so asking for 0.001 while the rate is 0.01 leaves the cadence
    // alone.
    if (fps == impl_->fps) return;
    impl_->fps = fps;
    impl_->frameBase = impl_->now();
    // Index 0 would be the present moment. A change to 50 fps at 1000 ms puts the next redraw at
    // 1000 + 1 * 1000 / 50 = 1020 ms.
    impl_->frameIndex = 1;
    impl_->cv.notify_all();  // a waiting runOnce must re-read the next redraw time
}

double EventLoop::frameRate() const {
    return impl_->fps;
}
std::uint64_t EventLoop::redrawCount() const {
    return impl_->redraws;
}

EventLoop::HookId EventLoop::addRedrawHook(std::function<void()> fn, OwnerId owner) {
    HookId id = impl_->nextHookId++;
    impl_->redrawHooks.emplace(id, Impl::Hook{owner, std::make_shared<Impl::Fn>(std::move(fn))});
    return id;
}

void EventLoop::removeRedrawHook(HookId id) {
    impl_->redrawHooks.erase(id);
}

void EventLoop::setTrace(bool on) {
    impl_->traceOn = on;
}
bool EventLoop::trace() const {
    return impl_->traceOn;
}
std::uint64_t EventLoop::handlerErrors() const {
    return impl_->errors;
}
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
        // An end without a begin is ignored, so the count can't go negative and cancel out a later
        // begin.
        if (impl_->externalWork > 0) --impl_->externalWork;
    }
    // Lets waitForExternal recheck its condition: the count reaching zero ends the wait even when
    // nothing was posted.
    impl_->cv.notify_all();
}

EventLoop::HookId EventLoop::addBusyCheck(std::function<bool()> busy) {
    HookId id = impl_->nextHookId++;
    // A check that throws counts as not busy, because idle() runs it guarded with its answer
    // preset to false.
    impl_->busyChecks.emplace(id, std::make_shared<std::function<bool()>>(std::move(busy)));
    return id;
}

void EventLoop::removeBusyCheck(HookId id) {
    impl_->busyChecks.erase(id);
}

void EventLoop::runFor(double ms) {
    impl_->drive(ms, nullptr);
}

bool EventLoop::runUntil(const std::function<bool()>& pred, double limitMs) {
    return impl_->drive(
        limitMs, pred ? pred : [] { return false; });
}

bool EventLoop::runUntilIdle(double limitMs) {
    // Evaluated before the first step and again after each one, so the busy checks run often and
    // should be cheap.
    return impl_->drive(limitMs, [this] { return impl_->idle(); });
}

void EventLoop::runOnce(double maxWaitMs) {
    Impl& m = *impl_;
    if (m.running) throw std::logic_error("EventLoop: run called from inside a handler");
    m.running = true;
    // Clears the flag on every way out, including an exception; left set, it would make each later
    // run throw.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m.running};
    double wait = cleanDelay(maxWaitMs);
    if (m.mode == TimeMode::Virtual) {
        double target = m.virtualNow.load() + wait;
        // From 100 ms with a wait of 50, a timer due at 130 runs and time stands at 130; with
        // nothing due by 150, time moves to 150.
        if (!m.step(target, UINT64_MAX)) m.advanceTo(target);
        return;
    }
    bool held = false;
    if (m.deliverDueReal(nullptr, held)) return;
    m.waitReal(wait);
    // Takes a fresh time and sequence limit, so a post that ended the wait is delivered in this
    // same call.
    m.deliverDueReal(nullptr, held);
}

void EventLoop::wake() {
    {
        std::lock_guard<std::mutex> lock(impl_->mu);
        // Remembered until waitReal clears it, so a wake that comes before the wait begins still
        // ends it at once.
        impl_->woken = true;
    }
    impl_->cv.notify_all();
    impl_->tellWakeListener();
}

double EventLoop::msUntilDue() const {
    Impl& m = *impl_;
    if (m.mode == TimeMode::Virtual) return 0;
    double until = m.nextRedraw();
    if (!m.order.empty()) until = std::min(until, std::get<0>(*m.order.begin()));
    {
        std::lock_guard<std::mutex> lock(m.mu);
        if (!m.posts.empty() || m.woken) return 0;
    }
    // An overdue item gives 0, not a negative wait. At 100 ms, with a timer due at 130 and a
    // redraw at 125, the answer is 25.
    return std::max(0.0, until - m.realNow());
}

void EventLoop::setWakeListener(std::function<void()> listener) {
    // tellWakeListener holds this same mutex while the listener runs, so a listener must not call
    // post(), wake() or setWakeListener().
    std::lock_guard<std::mutex> lock(impl_->wakeListenerMu);
    impl_->wakeListener = std::move(listener);
}

}  // namespace qm
