/*
 * Ties timers to the time a screen is shown. Each visit gets a fresh owner id, its timers are set
 * under that id, and ending the visit cancels them together. A visit may also follow a clip, held
 * weakly; its end is then noticed when something asks whether it lasts or when a timer fires.
 */
#include "level_kit/visits/ScreenVisit.h"

#include <algorithm>
#include <utility>

#include "level_runtime/LevelContainer.h"
#include "platform/display/DisplayObject.h"

namespace qm {

ScreenVisit::ScreenVisit(LevelContainer& level) : level_(level), loop_(level.loop()), levelOwner_(level.owner()) {
    // The level's leaving cancels its owner: every visit of the level ends with it.
    levelLeft_ = loop_.addOwnerCancelHook([this](OwnerId owner) {
        if (owner == levelOwner_) leave();
    });
}

// The visit ends first, then the hook goes, since the hook captures this object.
ScreenVisit::~ScreenVisit() {
    leave();
    loop_.removeOwnerCancelHook(levelLeft_);
}

void ScreenVisit::begin(const std::shared_ptr<DisplayObject>& screen, bool bound, Shown shown) {
    leave();
    // `bound` tells a visit without a screen from one whose screen is null; the latter does not
    // start.
    if (level_.detached() || (bound && !screen)) return;
    owner_ = loop_.newOwner();
    bound_ = bound;
    screen_ = screen;
    shown_ = std::move(shown);
}

void ScreenVisit::enter() {
    begin(nullptr, false, {});
}

void ScreenVisit::enter(const std::shared_ptr<DisplayObject>& screen, Shown shown) {
    begin(screen, true, std::move(shown));
}

void ScreenVisit::follow(const std::shared_ptr<DisplayObject>& screen, Shown shown) {
    if (screen && lasts() && bound_ && screen_.lock() == screen) {
        shown_ = std::move(shown);
        return;
    }
    begin(screen, true, std::move(shown));
}

void ScreenVisit::leave() {
    // The owner is zeroed before the cancel, so a leave() reached again meanwhile finds 0 and
    // cancels nothing.
    const OwnerId ending = std::exchange(owner_, 0);
    bound_ = false;
    screen_.reset();
    shown_ = {};
    timers_.clear();
    if (ending != 0) loop_.cancelOwner(ending);
}

bool ScreenVisit::lasts() const {
    if (owner_ == 0 || level_.detached()) return false;
    if (!bound_) return true;
    auto screen = screen_.lock();
    // Without a shown function, it is enough that the clip still exists.
    return screen && (!shown_ || shown_() == screen);
}

std::shared_ptr<DisplayObject> ScreenVisit::screen() const {
    return lasts() ? screen_.lock() : nullptr;
}

std::function<bool()> ScreenVisit::current() const {
    // The captured id tells this visit from a later one on the same clip. The test uses this
    // object, so it must not be called after the object is gone.
    return [this, owner = owner_] { return owner != 0 && owner == owner_ && lasts(); };
}

TimerId ScreenVisit::schedule(double ms, bool repeat, std::function<void()> fn) {
    if (!lasts()) return 0;
    const OwnerId owner = owner_;
    auto run = [this, owner, fn = std::move(fn)] {
        // The clip went or another one shows in its place: the visit ended without a leave().
        if (owner != owner_ || !lasts()) {
            if (owner == owner_) leave();
            return;
        }
        fn();
    };
    const TimerId id =
        repeat ? loop_.setInterval(ms, std::move(run), owner) : loop_.setTimeout(ms, std::move(run), owner);
    // Finished timers are dropped at each new one, so the list does not grow through a long visit.
    std::erase_if(timers_, [this](TimerId t) { return !loop_.timerPending(t); });
    timers_.push_back(id);
    return id;
}

TimerId ScreenVisit::after(double ms, std::function<void()> fn) {
    return schedule(ms, false, std::move(fn));
}

TimerId ScreenVisit::every(double ms, std::function<void()> fn) {
    return schedule(ms, true, std::move(fn));
}

TimerId ScreenVisit::afterEvenIfLeft(double ms, std::function<void()> fn) {
    // Runs under the level instead of the visit's owner, so leave() does not reach it and
    // pending() does not count it.
    return level_.after(ms, std::move(fn));
}

void ScreenVisit::cancel(TimerId id) {
    if (id != 0) loop_.clearTimer(id);
}

std::size_t ScreenVisit::pending() const {
    std::erase_if(timers_, [this](TimerId t) { return !loop_.timerPending(t); });
    return timers_.size();
}

}  // namespace qm
