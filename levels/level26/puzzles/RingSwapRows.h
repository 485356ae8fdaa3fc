#pragma once
// The toolbox's rings (inner window "iner1") as a swap board: eight rings n1..n8 on a circle,
// n1 beside n8, each showing a face 1 to 8. Nothing of it is saved: every opening of the
// window starts from the start faces.
#include "level_kit/puzzles/SwapBoard.h"

namespace qm::ring_swap {

inline constexpr int kRings = 8;

const SwapBoardRows& rows();

}  // namespace qm::ring_swap
