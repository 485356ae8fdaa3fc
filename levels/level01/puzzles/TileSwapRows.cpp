/*
 * Holds the fixed data of the tile-swap board, its pictures, neighbour lists and timings, each
 * table built on its first call and then kept, so the returned references stay valid.
 */
#include "levels/level01/puzzles/TileSwapRows.h"

namespace qm::tile_swap {

const SwapBoardRows& rows() {
    static const SwapBoardRows r{{1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11},
                                 {3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4},
                                 gridNeighbours(kTiles, kColumns)};
    return r;
}

const SwapBoardPlayRows& play() {
    static const SwapBoardPlayRows r{
        .look = {"q", "puz44_fun", chosenPieceGlow(0xFF0000), 500, Ease::Linear},
        .swapDelayMs = 200,
        .releaseMs = 200,
        .solvedMs = 150,
        .pressSound = "sound59",
        .swapSound = "swaping",
        .lockReason = "the tiles swap",
    };
    return r;
}

}  // namespace qm::tile_swap
