/*
 * Moves object properties towards set values over loop time. to() stores a tween with one channel
 * per property, after taking those properties from older tweens of the same object; advance() runs
 * at each enter-frame, writes the values and calls completions. Targets are held weakly, so a
 * tween does not keep its object alive. While the table holds a tween, even a delayed one, the
 * loop counts as busy.
 */
#include "platform/tween/Tweener.h"

#include <atomic>
#include <exception>
#include <stdexcept>

namespace qm {

namespace {
std::atomic<std::uint64_t> nextTweenerSerial{1};
}

Tweener::Tweener(Stage& stage) : stage_(stage), key_("qm.tweener." + std::to_string(nextTweenerSerial++)) {
    stage_.addEventListener(EventType::EnterFrame, key_, [this](Event&) { advance(); });
    // Both hooks capture this object, so the destructor must take them off the loop.
    ownerHook_ = stage_.loop().addOwnerCancelHook([this](OwnerId o) { cancelOwner(o); });
    busyCheck_ = stage_.loop().addBusyCheck([this] { return !tweens_.empty(); });
}

Tweener::~Tweener() {
    stage_.removeEventListener(EventType::EnterFrame, key_);
    stage_.loop().removeOwnerCancelHook(ownerHook_);
    stage_.loop().removeBusyCheck(busyCheck_);
}

double Tweener::read(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X:
            return o.x();
        case Prop::Y:
            return o.y();
        case Prop::ScaleX:
            return o.scaleX();
        case Prop::ScaleY:
            return o.scaleY();
        case Prop::Alpha:
            return o.alpha();
        case Prop::Rotation:
            return o.rotation();
    }
    return 0;
}

void Tweener::write(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::X:
            o.setX(v);
            break;
        case Prop::Y:
            o.setY(v);
            break;
        case Prop::ScaleX:
            o.setScaleX(v);
            break;
        case Prop::ScaleY:
            o.setScaleY(v);
            break;
        case Prop::Alpha:
            o.setAlpha(v);
            break;
        case Prop::Rotation:
            o.setRotation(v);
            break;
    }
}

void Tweener::takeOver(const DisplayObject* target, const std::vector<Channel>& channels) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& t = it->second;
        // A tween whose object is gone locks to null and is passed over here; advance() erases it.
        if (t.target.lock().get() != target) {
            ++it;
            continue;
        }
        // Only shared properties are taken: a new x tween leaves the alpha channel of an older x
        // and alpha tween running.
        std::erase_if(t.channels, [&](const Channel& c) {
            for (const Channel& n : channels)
                if (n.prop == c.prop) return true;
            return false;
        });
        // A tween left without channels is dropped and its completion is never called.
        it = t.channels.empty() ? tweens_.erase(it) : std::next(it);
    }
}

TweenId Tweener::to(const std::shared_ptr<DisplayObject>& target, double durationMs, const TweenTo& values,
                    TweenOptions options) {
    if (!target) throw std::invalid_argument("Tweener::to: no object to tween");
    std::vector<Channel> channels;
    auto add = [&](Prop p, const std::optional<double>& v) {
        // The 0 is a placeholder for the start value, read when the tween starts.
        if (v) channels.push_back({p, 0, *v});
    };
    add(Prop::X, values.x);
    add(Prop::Y, values.y);
    add(Prop::ScaleX, values.scaleX);
    add(Prop::ScaleY, values.scaleY);
    add(Prop::Alpha, values.alpha);
    add(Prop::Rotation, values.rotation);
    // Checked before takeOver, so a refused call leaves running tweens untouched.
    if (channels.empty()) throw std::invalid_argument("Tweener::to: no property to tween on '" + target->path() + "'");
    // Happens at once even for a delayed tween: the older one stops now and the property stands
    // still until the delay ends.
    takeOver(target.get(), channels);

    Tween t;
    t.target = target;
    // A negative or NaN delay counts as none.
    double delay = options.delayMs > 0 ? options.delayMs : 0;
    t.start = stage_.loop().now() + delay;
    t.duration = durationMs;
    t.ease = options.ease;
    t.owner = options.owner;
    t.onComplete = std::move(options.onComplete);
    t.channels = std::move(channels);
    // Without a delay the start values are read now. With one, advance() reads them when the time
    // comes, so changes made meanwhile are respected.
    if (delay == 0) {
        for (Channel& c : t.channels) c.from = read(*target, c.prop);
        t.started = true;
    }
    TweenId id = nextId_++;
    tweens_.emplace(id, std::move(t));
    return id;
}

void Tweener::advance() {
    const double now = stage_.loop().now();
    // Completions may add or cancel tweens, which could invalidate an iterator, so ids are copied
    // and looked up again. Tweens added during this pass wait for the next one.
    std::vector<TweenId> ids;
    ids.reserve(tweens_.size());
    for (auto& [id, t] : tweens_) ids.push_back(id);
    // One completion that throws must not keep the other tweens from moving; the first
    // error goes on to the stage once all have had their turn.
    std::exception_ptr firstError;
    for (TweenId id : ids) {
        auto it = tweens_.find(id);
        if (it == tweens_.end()) continue;  // cancelled by an earlier completion
        Tween& t = it->second;
        std::shared_ptr<DisplayObject> target = t.target.lock();
        if (!target) {
            // The object is gone, so the tween ends without its completion.
            tweens_.erase(it);
            continue;
        }
        if (now < t.start) continue;
        if (!t.started) {
            for (Channel& c : t.channels) c.from = read(*target, c.prop);
            t.started = true;
        }
        // A duration of zero or less finishes on the first pass at or after the start time.
        const double progress = t.duration > 0 ? (now - t.start) / t.duration : 1.0;
        if (progress < 1) {
            const double k = applyEase(t.ease, progress);
            for (const Channel& c : t.channels) write(*target, c.prop, c.from + (c.to - c.from) * k);
            continue;
        }
        // Writes the target value itself, so no rounding from the interpolation remains.
        for (const Channel& c : t.channels) write(*target, c.prop, c.to);
        // Moved out because the erase destroys the tween that holds it.
        std::function<void()> done = std::move(t.onComplete);
        tweens_.erase(it);  // first, so the completion may start a new tween of the same property
        if (done) {
            try {
                done();
            } catch (...) {
                if (!firstError) firstError = std::current_exception();
            }
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

void Tweener::cancel(TweenId id) {
    tweens_.erase(id);
}

void Tweener::cancelObject(const DisplayObject* target) {
    // Without this test null would match each tween whose object has expired.
    if (!target) return;
    std::erase_if(tweens_, [&](const auto& kv) { return kv.second.target.lock().get() == target; });
}

void Tweener::cancelOwner(OwnerId owner) {
    // Owner 0 cancels nothing, so tweens stored under 0 stay.
    if (owner == 0) return;
    std::erase_if(tweens_, [&](const auto& kv) { return kv.second.owner == owner; });
}

bool Tweener::isTweening(const DisplayObject* target) const {
    if (!target) return false;
    for (const auto& [id, t] : tweens_)
        if (t.target.lock().get() == target) return true;
    return false;
}

bool Tweener::running(TweenId id) const {
    // True during the delay as well; false once finished, cancelled or taken over entirely.
    return tweens_.count(id) > 0;
}

}  // namespace qm
