#pragma once
// The toolbox's ring-swap puzzle (the kit's swap board on RingSwapRows) on its art: the clip puz123 of the content
// of inner window "iner1", rings n1..n8 whose frame is their face.
//
//   imc1fun1(content)  the unsolved window's first step: the hint button into hintUI2, the
//                      help panel into solveUI2, the puzzle started
//   puz123funz41()     start and restart (also the help panel's n2): start faces, no glow,
//                      every ring pressable, every ring's place remembered as its home
//   puz123_fun(n)      a tap, played as the kit's swap board on the rows of RingSwapRows
//                      (ring_swap::rows() and ring_swap::play()): the first ring glows
//                      ("buttonclick"); a neighbour as second locks input and both rings slide to
//                      each other's place in 0.5 s ("swoosh"), home with their faces exchanged;
//                      200 ms later input is back and the goal test runs; any other second tap
//                      drops the pair silently
//   solved             the rings go deaf; 300 ms later ipuzzle1 = 1 (saved), the overlay slide2,
//                      the help panel and the hint button go; 250 ms later the window shows
//                      "a2", where object 8 waits
//   skipGranted()      a paid skip: ipuzzle1 = 1, one progress step, input locked, the window
//                      plays on from "a1"
//
// Every delay and slide belongs to the window's visit: closing it (or the level leaving) cancels
// them. A solve already made is saved at the close rather than lost with its delay.
#include <memory>

#include "level_kit/LevelFwd.h"
#include "level_kit/puzzles/SwapBoardPlay.h"
#include "level_kit/visits/ScreenVisit.h"
#include "platform/display/Filter.h"

namespace qm {

class RingSwapWindow {
public:
    // From the solve's ending to the reward step.
    static constexpr double kRewardMs = 250;

    explicit RingSwapWindow(LevelContainer& level);

    void imc1fun1(const std::shared_ptr<Clip>& content);
    void puz123funz41();
    void puz123_fun(int ring);
    void skipGranted();

    const SwapBoard& puzzle() const { return play_.board(); }
    // Delays of the window still to come (the tests' view of what a close cancels).
    std::size_t pendingDelays() const { return visit_.pending(); }
    static GlowFilter selectionGlow();

private:
    std::shared_ptr<Clip> content() const;
    void drawBoard();
    void afterSolve();
    void showReward();
    void takeHelpOut();
    void closed();

    LevelContainer& level_;
    std::weak_ptr<Clip> content_;
    ScreenVisit visit_;
    SwapBoardPlay play_;
};

}  // namespace qm
