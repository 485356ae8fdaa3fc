/*
 * Supplies the toolbox rings' faces, neighbours, timings and sounds as constant tables, built on
 * first call and then shared by reference.
 */
#include "levels/level26/puzzles/RingSwapRows.h"

namespace qm::ring_swap {

// Each list holds every face 1 to 8 once, as swaps only exchange faces.
const SwapBoardRows& rows() {
    static const SwapBoardRows r{{8, 2, 5, 1, 4, 7, 6, 3}, {6, 8, 4, 5, 3, 7, 1, 2}, ringNeighbours(kRings)};
    return r;
}

const SwapBoardPlayRows& play() {
    static const SwapBoardPlayRows r{
        .look = {"n", "puz123_fun", chosenPieceGlow(0x00FFFF), 500, Ease::QuadOut},
        .releaseMs = 200,
        .solvedMs = 300,
        .chosenSound = "buttonclick",
        .swapSound = "swoosh",
        .lockReason = "the rings swap",
    };
    return r;
}

}  // namespace qm::ring_swap
