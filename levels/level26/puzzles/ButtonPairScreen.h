#pragma once
// The button-pair puzzle (ButtonPairPuzzle) on its art: the clip zm51 of gameMc on
// "zoom51", frames 1 to 5 the stages (label "a1" on frame 1), label "a2" the solved picture;
// its buttons a1..a5 (frame 1 unlit, 2 lit) are the same objects on all five stage frames.
//
//   bind()        the screen's entry: zm51's labels "a1" and "a2" bound; the clip stands on
//                 "a1", so zm51fun1 runs at the next redraw
//   zm51fun1()    "a1": input on; puzzle51 >= 1 shows "a2", else stage 1 is set up
//   zm51fun2()    "a2": the frame's puzzle_Completed (applies a pending result, once)
//   setUpStage(s) puzzfun51..puzzfun55: input on, zm51 on frame s, buttons unlit, the
//                 stage's own press handler on the five buttons
//   press(b)      mc9aclick78, mc9aclick72..75: "buttonclick", b lit; a trap restarts and a
//                 completed pair of stages 1 to 4 moves on, each 180 ms later; the pair of
//                 stage 5 locks input, saves puzzle51 = 1 and completes the puzzle at once
//
// One press handler per stage: each stage's set-up removes the handlers of the stages
// before it, so a press only ever counts for the stage on show.
//
// The 180 ms steps belong to the screen's visit of the zm51 they were set on: one that
// falls due after the screen was left (closed, reset, skipped) does nothing.
#include <functional>
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_kit/visits/ScreenVisit.h"
#include "levels/level26/puzzles/ButtonPairPuzzle.h"

namespace qm {

class ButtonPairScreen {
public:
    ButtonPairScreen(LevelContainer& level, std::function<void()> completed);

    void bind();
    void zm51fun1();
    void zm51fun2();
    void setUpStage(int stage);
    void press(int button);

    const ButtonPairPuzzle& puzzle() const { return puzzle_; }
    // The press handler key of a stage's buttons (mc9aclick78 for stage 1, 72 to 75 after).
    static std::string handlerKey(int stage);

private:
    std::shared_ptr<Clip> board() const;
    std::shared_ptr<DisplayObject> button(int n) const;
    void fallDue(const ButtonPairPuzzle::Step& step);
    void disarm();

    LevelContainer& level_;
    std::function<void()> completed_;
    ButtonPairPuzzle puzzle_;
    ScreenVisit visit_;
};

}  // namespace qm
