#pragma once
// A swap board played on its screen: the board (SwapBoard), its view (SwapBoardView) and the
// round of a swap every level's board goes through, with the level's timings and sounds as rows.
//
//   start(onPress)  start faces, nothing chosen, every piece armed with onPress, the board drawn
//   press(n)        the level's press of piece n, after its own checks:
//                     the first of a pair glows (chosenSound);
//                     a second that is no neighbour drops the pair: glow off, input back;
//                     a neighbour locks input; swapDelayMs later (at once for 0) the pair
//                     slides (swapSound), settles with faces exchanged and is drawn;
//                     releaseMs later input is back and the goal test runs
//   solved          the goal reached: the pieces take no more presses, and solvedMs later the
//                   screen's ending runs (solveDue() in between)
//   stop()          the screen is closed: slides stopped, board back at its start, the solve
//                   still due forgotten (the screen keeps it first if it must)
//
// Every delay is the screen's visit's, and the swap's input lock rides on the delays and the
// slides, so leaving the screen at any point ends the round and gives input back.
#include <functional>
#include <memory>
#include <string>

#include "level_kit/puzzles/SwapBoard.h"
#include "level_kit/puzzles/SwapBoardView.h"
#include "level_runtime/InputLock.h"

namespace qm {

class LevelContainer;
class ScreenVisit;

struct SwapBoardPlayRows {
    SwapBoardLook look{};
    double swapDelayMs = 0;     // the chosen pair glows this long before it slides
    double releaseMs = 200;     // after the slides: input back and the goal test
    double solvedMs = 150;      // after the solve: the screen's ending
    std::string pressSound{};   // on every press of a piece ("" none)
    std::string chosenSound{};  // on the first piece of a pair
    std::string swapSound{};    // as the pair starts to slide
    std::string lockReason{};   // what the input lock of a swap says

    // From the first press of a swap to the goal test.
    double swapMs() const { return swapDelayMs + look.slideMs + releaseMs; }
};

class SwapBoardPlay {
public:
    struct Hooks {
        std::function<void()> draw;    // the board's text, after every change
        std::function<void()> solved;  // the screen's ending, solvedMs after the solve
    };

    SwapBoardPlay(LevelContainer& level, ScreenVisit& visit, const SwapBoardRows& board, SwapBoardPlayRows rows,
                  SwapBoardView::BoardClip clip, Hooks hooks);

    void start(std::function<void(int)> onPress, const SwapBoardView::Dress& dress = {});
    void press(int n);
    void stop();

    // Solved, with the screen's ending still to come.
    bool solveDue() const { return solveDue_; }
    // The ending will not come (a skip plays it instead).
    void forgetSolve() { solveDue_ = false; }

    const SwapBoard& board() const { return board_; }
    SwapBoardView& view() { return view_; }
    const SwapBoardPlayRows& rows() const { return rows_; }

private:
    void play(const std::string& sound);
    void slide(const InputLockHandle& lock);
    void settle(const InputLockHandle& lock);
    void check();
    void draw();

    LevelContainer& level_;
    ScreenVisit& visit_;
    SwapBoardPlayRows rows_;
    SwapBoard board_;
    SwapBoardView view_;
    Hooks hooks_;
    bool solveDue_ = false;
};

}  // namespace qm
