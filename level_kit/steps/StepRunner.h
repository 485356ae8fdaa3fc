#pragma once
// The one runner of step clips: it binds the labels of a view's step clip to the view's rows
// (StepRows.h) and runs each step when the clip arrives at its label. The views it serves,
// close-up panels and inner windows, tell it where their clips and rows are (StepViews) and
// do their own set-up around it:
//
//   StepRunner runner(level, views);   // views: the close-up panels, or the inner windows
//   runner.setChainOpen(...);          // a close-up panel over the view (chainTo, link)
//   runner.bind(n);                    // the set-up of view n: every "a<k>" and "s<k>" bound
//
// Binding again replaces what the labels had; a step bound to the label its clip stands on
// runs once, at the next redraw. The wait of a self-starting step belongs to its view's visit
// (one wait a view at a time): the view left, come back on a fresh clip or the level gone, the
// wait plays nothing and lets go of the input lock it held. Pick-ups, click triggers and objects handed back go through
// the level's object layer (a container without one, a bare engine test, arms none).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/steps/StepRows.h"
#include "level_kit/visits/ScreenVisit.h"
#include "level_runtime/InputLock.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class Clip;
class DisplayObject;
class LevelContainer;

// Where a family of views keeps its step clips and rows; view numbers are the family's own.
class StepViews {
public:
    virtual ~StepViews() = default;
    // The step clip of view n while the view shows (null otherwise).
    virtual std::shared_ptr<Clip> stepClip(int n) const = 0;
    // Where the paths of the view's pick-ups start.
    virtual std::shared_ptr<DisplayObject> pathRoot(int n) const = 0;
    virtual const StepSheet* sheet(int n) const = 0;
};

// The pick-ups of a view or a scene (paths from root): each clip is hidden once its variable
// reached takenAt, else armed on its slot with the variable's current value.
void armStepPickups(LevelContainer& level, const std::shared_ptr<DisplayObject>& root,
                    const std::vector<StepPickup>& pickups);

class StepRunner {
public:
    StepRunner(LevelContainer& level, const StepViews& views);

    void setChainOpen(std::function<void(int panel)> open) { chainOpen_ = std::move(open); }
    void setSelfEnd(std::function<void()> end) { selfEnd_ = std::move(end); }

    // Binds the labels of view n's step clip; nothing without a clip or rows.
    void bind(int n);
    // The rules a view's set-up shares with its steps.
    void applyInput(StepInput input);
    void applyPickups(const std::shared_ptr<DisplayObject>& root, const std::vector<StepPickup>& pickups);

private:
    struct Wait {
        std::unique_ptr<ScreenVisit> visit;  // of the view's step clip
        TimerId timer = 0;
        // Input stays off through the wait; the wait's delay holds the lock, so a visit that
        // ends meanwhile takes it along.
        std::weak_ptr<InputLockHandle> lock;
    };
    void run(int n, int k);
    void soundCue(int n, int k);
    void startAutoPlay(int n, int k, const StepAutoPlay& play);
    void waitForObject(const std::shared_ptr<Clip>& clip, const StepSheet& sheet);

    LevelContainer& level_;
    const StepViews& views_;
    std::function<void(int)> chainOpen_;
    std::function<void()> selfEnd_;
    std::map<int, Wait> waits_;
};

}  // namespace qm
