#include "levels/level26/puzzles/RingSwapRows.h"

namespace qm::ring_swap {

const SwapBoardRows& rows() {
    static const SwapBoardRows r{{8, 2, 5, 1, 4, 7, 6, 3}, {6, 8, 4, 5, 3, 7, 1, 2}, ringNeighbours(kRings)};
    return r;
}

}  // namespace qm::ring_swap
