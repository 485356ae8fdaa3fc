#pragma once
// One visit of a screen (a close-up, a puzzle screen, an inner window, a scene's cast): the
// delays and repeats the screen sets going while it shows. They end when the visit does, the
// way a tween ends with the object it moves: the visit is left (leave(), or a fresh enter()),
// the screen's clip goes (a timeline placement leaving its frame span makes a fresh one next
// time) or stops being the one shown, or the level is left. A delay that falls due after
// that does nothing, and an interval stops.
//
//   ScreenVisit visit(level);
//   visit.enter(board, [&] { return art::at(level.gameMc, "zm51"); });  // on the screen's entry
//   visit.after(200, [&] { ... });          // runs only while this visit goes on
//   visit.every(1000, [&] { ... });         // repeats until the visit ends
//   visit.afterEvenIfLeft(200, [&] { ... });  // lands even when the screen is left meanwhile
//
// The delays run on the level's loop, each under the visit's own owner id, so ending a visit
// is one cancel of that owner; the level's leaving cancels the level's owner, which ends every
// visit of the level with it. afterEvenIfLeft is for what must land for the level to stay
// winnable (a result saved, input given back by the step it leads to): it ends only with the
// level. Anything a delay holds (an input lock's handle) is let go of when its delay ends
// without running, so a lock taken for the wait is released however the visit ends.
//
// Threading: the loop thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class LevelContainer;

class ScreenVisit {
public:
    // What the level shows now in the screen's place (its clip, or null); the visit lasts while
    // that is still the visit's clip.
    using Shown = std::function<std::shared_ptr<DisplayObject>()>;

    explicit ScreenVisit(LevelContainer& level);
    ~ScreenVisit();
    ScreenVisit(const ScreenVisit&) = delete;
    ScreenVisit& operator=(const ScreenVisit&) = delete;

    // A fresh visit begins: what the visit before it set going is dropped. With a screen clip
    // the visit also ends once that clip goes or shown() answers another one; with a null clip
    // the visit has ended already (there is no screen to visit).
    void enter();
    void enter(const std::shared_ptr<DisplayObject>& screen, Shown shown = {});
    // The visit of screen: it goes on when it is already that clip's visit and still lasts
    // (a set-up run again on the same screen), else a fresh one begins as enter() does.
    void follow(const std::shared_ptr<DisplayObject>& screen, Shown shown = {});
    // The visit ends: nothing it set going runs any more.
    void leave();

    // True while the visit goes on.
    bool lasts() const;
    // The clip of the visit while it lasts, else null.
    std::shared_ptr<DisplayObject> screen() const;
    // A test that answers true while this very visit goes on (a slide's completion that must
    // come to nothing after a fresh entry).
    std::function<bool()> current() const;

    // fn after ms, if the visit still lasts by then; 0, and nothing set, when it has ended.
    TimerId after(double ms, std::function<void()> fn);
    // fn every ms while the visit lasts.
    TimerId every(double ms, std::function<void()> fn);
    // fn after ms even when the visit has ended meanwhile; only the level's leaving drops it.
    TimerId afterEvenIfLeft(double ms, std::function<void()> fn);
    void cancel(TimerId id);
    // Delays and repeats of the visit still to come.
    std::size_t pending() const;

private:
    void begin(const std::shared_ptr<DisplayObject>& screen, bool bound, Shown shown);
    TimerId schedule(double ms, bool repeat, std::function<void()> fn);

    LevelContainer& level_;
    EventLoop& loop_;
    OwnerId levelOwner_;
    EventLoop::HookId levelLeft_ = 0;
    OwnerId owner_ = 0;  // 0 while no visit goes on
    bool bound_ = false;
    std::weak_ptr<DisplayObject> screen_;
    Shown shown_;
    mutable std::vector<TimerId> timers_;
};

}  // namespace qm
