#pragma once
// The screen "zoom52": the tile-swap puzzle on the board clip `puz44` of gameMc, tiles
// q1..q12 whose frame is their picture.
//
//   funz421()      set-up on every entry and every reset: start pictures, no glow, presses
//                  armed, every tile's place remembered as its home
//   puz44_fun(n)   a press on q<n> ("sound59"): select, drop the pair, or swap with a neighbour:
//                  200 ms later "swaping" and both tiles tween in 0.5 s to the other's place
//   tweenEndFun6533()  both tweens done: tiles home again with their pictures exchanged;
//                  200 ms later input is back and the goal test runs
//   puz44_check()  solved: the presses go and 150 ms later the level shows "zoom58"
//
// The board is the kit's swap board on the rows of TileSwapRows; nothing of it is saved. Input stays locked from the
// second press of a swap to its end.
#include "level_kit/puzzles/SwapBoard.h"
#include "level_kit/puzzles/SwapBoardView.h"
#include "level_kit/visits/ScreenVisit.h"
#include "level_runtime/InputLock.h"
#include "platform/display/Filter.h"

namespace qm {

class LevelContainer;

class TileSwapScreen {
public:
    static constexpr double kSwapDelayMs = 200;
    static constexpr double kSwapMs = 500;
    static constexpr double kReleaseMs = 200;
    static constexpr double kSolvedMs = 150;

    explicit TileSwapScreen(LevelContainer& level);

    void funz421();
    void puz44_fun(int tile);
    // The board text of the screen, redrawn after every change.
    void showBoard();
    void resetfun6554();
    // lock: the swap's input lock, let go of with the release or with the visit.
    void tweenEndFun6533(const InputLockHandle& lock = {});
    void puz44_check();

    const SwapBoard& board() const { return puzzle_; }
    static GlowFilter selectionGlow();

private:
    void startSwap(const InputLockHandle& lock);

    LevelContainer& level_;
    SwapBoard puzzle_;
    SwapBoardView view_;
    ScreenVisit visit_;
};

}  // namespace qm
