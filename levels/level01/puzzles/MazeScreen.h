#pragma once
// The screen "zoom51": the sliding-block maze on the board clip `puz59` of gameMc. Its cells
// a1..a15 show their content as frames (2 empty), the direction buttons R1..R4 show frame 2
// while pressed, and the rod `rod` slides from "a1" to "a2" once the middle row is clear.
//
//   insect()     set-up on every entry and every reset: start layout, buttons armed, rod at rest
//   clikfn(d)    a press on R<d>: click, input locked for 50 ms, then every block moves
//   rodfun()     200 ms after the goal: the rod slides, puzzle48 = 1 at once, and 500 ms later
//                the frame's completion step applies the result (iner8's box opens)
//
// The board itself is SlidingBlockMaze; nothing of it is saved.
#include <functional>
#include <memory>

#include "level_kit/LevelFwd.h"
#include "level_kit/visits/ScreenVisit.h"
#include "levels/level01/puzzles/SlidingBlockMaze.h"

namespace qm {

class MazeScreen {
public:
    static constexpr double kPressMs = 50;
    static constexpr double kFinishMs = 200;
    static constexpr double kCompleteMs = 500;

    // completed: the frame's puzzle_Completed.
    MazeScreen(LevelContainer& level, std::function<void()> completed);

    void insect();
    void clikfn(int button);
    void rodfun();

    const SlidingBlockMaze& board() const { return maze_; }

private:
    std::shared_ptr<DisplayObject> art(const std::string& path) const;
    std::shared_ptr<DisplayObject> boardClip() const;
    void bindButtons(bool on);
    void move(int button);

    LevelContainer& level_;
    std::function<void()> completed_;
    SlidingBlockMaze maze_;
    ScreenVisit visit_;
};

}  // namespace qm
