#pragma once
// The screen "zoom52": the tile-swap puzzle on the board clip `puz44` of gameMc, tiles
// q1..q12 whose frame is their picture, played as the kit's swap board on the rows of
// TileSwapRows (tile_swap::rows() and tile_swap::play()).
//
//   funz421()      set-up on every entry and every reset: start pictures, no glow, presses
//                  armed, every tile's place remembered as its home
//   puz44_fun(n)   a press on q<n> ("sound59"): select, drop the pair, or swap with a neighbour:
//                  200 ms later "swaping" and both tiles slide in 0.5 s to the other's place;
//                  home again with their pictures exchanged, 200 ms later input is back and
//                  the goal test runs
//   solved         the presses go and 150 ms later the level shows "zoom58"
//
// Nothing of the board is saved. Input stays locked from the second press of a swap to its end.
#include "level_kit/LevelFwd.h"
#include "level_kit/puzzles/SwapBoardPlay.h"
#include "level_kit/visits/ScreenVisit.h"
#include "platform/display/Filter.h"

namespace qm {

class TileSwapScreen {
public:
    explicit TileSwapScreen(LevelContainer& level);

    void funz421();
    void puz44_fun(int tile);
    // The board text of the screen, redrawn after every change.
    void showBoard();

    const SwapBoard& board() const { return play_.board(); }
    static GlowFilter selectionGlow();

private:
    LevelContainer& level_;
    ScreenVisit visit_;
    SwapBoardPlay play_;
};

}  // namespace qm
