#pragma once
// Tweens of a display object's x, y, scale, alpha and rotation, by loop time, advanced at
// the stage's enter-frame (after playing timelines step and before frame scripts run, as
// any enter-frame listener would be).
//
// Rules the game leans on:
// - A new tween of a property on an object takes that property away from any running tween
//   of the same object. A tween left with no property is dropped and its completion never
//   fires; one that keeps other properties runs on and completes as usual.
// - Tweens hold their object weakly: once the object is destroyed its tween ends silently.
// - At completion every property is set to exactly its end value, then onComplete runs once.
// - Cancelling (by id, object or owner) leaves the properties where they are and fires no
//   completion. EventLoop::cancelOwner cancels the owner's tweens too.
// - The start values are read when the tween starts: at once without a delay, otherwise at
//   the first redraw after the delay. A duration of 0 or less jumps to the end values at the
//   next redraw.
// While any tween runs the loop is not idle (runUntilIdle waits for it).
// The Tweener must not outlive its stage or the stage's loop.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/tween/Easing.h"

namespace qm {

// The end values; properties left empty are not tweened.
struct TweenTo {
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{}, rotation{};
};

struct TweenOptions {
    Ease ease = Ease::QuadOut;
    double delayMs = 0;
    std::function<void()> onComplete{};
    OwnerId owner = 0;
};

using TweenId = std::uint64_t;  // 0 is never a valid id

class Tweener {
public:
    explicit Tweener(Stage& stage);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Starts a tween of target to the given values over durationMs. A null target or no
    // property at all throws std::invalid_argument.
    TweenId to(const std::shared_ptr<DisplayObject>& target, double durationMs, const TweenTo& values,
               TweenOptions options = {});

    void cancel(TweenId id);
    void cancelObject(const DisplayObject* target);
    void cancelOwner(OwnerId owner);

    bool isTweening(const DisplayObject* target) const;
    bool running(TweenId id) const;
    std::size_t count() const { return tweens_.size(); }

private:
    enum class Prop { X, Y, ScaleX, ScaleY, Alpha, Rotation };
    struct Channel {
        Prop prop;
        double from = 0;
        double to = 0;
    };
    struct Tween {
        std::weak_ptr<DisplayObject> target;
        double start = 0;
        double duration = 0;
        bool started = false;
        Ease ease = Ease::QuadOut;
        OwnerId owner = 0;
        std::function<void()> onComplete;
        std::vector<Channel> channels;
    };

    static double read(const DisplayObject& o, Prop p);
    static void write(DisplayObject& o, Prop p, double v);
    void advance();
    void takeOver(const DisplayObject* target, const std::vector<Channel>& channels);

    Stage& stage_;
    std::string key_;
    EventLoop::HookId ownerHook_ = 0;
    EventLoop::HookId busyCheck_ = 0;
    TweenId nextId_ = 1;
    std::map<TweenId, Tween> tweens_;  // ids grow: map order is the order started
};

}  // namespace qm
