#pragma once
// The task banner. A level has two or three tasks, each 0 open, 1 achieved, 2 acknowledged,
// 3 followed up (tasvar1..3, saved at every change). The banner slides in to show the current
// task, ticks a task the level content has just achieved, asks the host for the advert break
// that follows a task, acknowledges the task when the break is over, slides out again and
// runs the level's follow-up. Which text shows when, and what follows, are the level's rows.
//
// Timeline of an achieved task: "taskopen" and "tasktick", the banner in within 1 s with
// input locked; 2000 ms later the host's break (TaskcompletedFun); on its answer the task is
// acknowledged and the next task shows; 1500 ms later the banner slides out (1.5 s) and input
// comes back at its end; 1700 ms after the acknowledgement the follow-up runs.
//
// A break that is never answered. The host may fail to call back (an advert that never
// loads). The banner would then stay with input locked for good, so the board waits
// kBreakWaitMs after asking and, while the level is not paused (an advert showing pauses it),
// acknowledges the task itself; a later answer finds nothing pending and does nothing.
#include <functional>
#include <memory>
#include <string>

namespace qm {

class DisplayObject;
class LevelContainer;

class TaskBoard {
public:
    static constexpr double kFirstSlideMs = 1500;
    static constexpr double kTickSlideMs = 1000;
    static constexpr double kButtonSlideMs = 2000;
    static constexpr double kBreakAfterMs = 2000;
    static constexpr double kOutAfterMs = 1500;
    static constexpr double kOutSlideMs = 1500;
    static constexpr double kFollowUpAfterMs = 1700;
    static constexpr double kBreakWaitMs = 5000;
    static constexpr double kShownX = 1400;
    static constexpr double kParkedX = 2100;

    explicit TaskBoard(LevelContainer& level);

    void initStopMcs();
    void taskappearfun();
    void tasknewfun();
    void taskStop();
    void funActionTaskCompleted();
    void TaskAdShow();

    // A task waits for the host's break to end.
    bool awaitingBreak() const { return awaitingBreak_; }
    int state(int task) const;

private:
    std::shared_ptr<DisplayObject> banner() const;
    void fillBanner(int heading, int task);
    void resetTickPanel();
    void slide(double x, double ms, std::function<void()> done);
    bool anyAchieved() const;
    void watchBreak();

    LevelContainer& level_;
    bool awaitingBreak_ = false;
};

}  // namespace qm
