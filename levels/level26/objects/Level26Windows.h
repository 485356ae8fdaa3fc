#pragma once
// Level 26's inner windows: the toolbox (object 1, "iner1") with its ring-swap puzzle, the
// broken clock (object 7, "iner2") and the metal case (object 10, "iner3"). They make one
// chain: the toolbox gives the small key (8), which with the gear, spring, bolt and nut (2 to
// 5) mends the clock; the clock gives the lever handle (9), which opens the case; the case
// gives the workshop key (11) that close-up 12 takes. Their progress is ipuzzle1..3 (and the
// clock's parts ipuzzle2a..d); the drops and the closing of a finished window are rows of
// the level's drop and pick-up tables.
//
//   windows.handlers()      iner1Handler .. iner3Handler
//   windows.ringSwap()      the toolbox's puzzle on its art
//   windows.askSkip()       the help panel's paid skip of the puzzle (puzzle number 5)
#include <memory>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/puzzles/PuzzleFrame.h"
#include "level_kit/windows/InnerWindows.h"
#include "levels/level26/puzzles/RingSwapWindow.h"

namespace qm {

class Level26Windows {
public:
    static constexpr int kRingSwapPuzzle = 5;

    // The toolbox's paid skip goes through the level's one puzzle frame.
    Level26Windows(LevelContainer& level, PuzzleFrame& frame);

    LabelHandlers handlers() { return windows_.handlers(); }
    InnerWindows& windows() { return windows_; }
    RingSwapWindow& ringSwap() { return ringSwap_; }
    // The paid skip, asked of the host; granted, the toolbox opens as if solved.
    void askSkip();

    static std::vector<InnerWindowSpec> specs();
    // What a granted skip does in "iner1" (a row of the level's puzzle frame).
    static std::vector<PuzzleSkipRow> skipRows();

private:
    RingSwapWindow ringSwap_;
    InnerWindows windows_;
    PuzzleFrame& frame_;
};

// The help panel's rows of the toolbox (the level's help table): n2 and n3.
void level26RingSwapRestart(LevelContainer& level);
void level26RingSwapSkip(LevelContainer& level);

}  // namespace qm
