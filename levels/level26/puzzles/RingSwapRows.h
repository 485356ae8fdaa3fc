#pragma once
// The toolbox's rings (inner window "iner1") as a swap board: eight rings n1..n8 on a circle,
// n1 beside n8, each showing a face 1 to 8. Nothing of it is saved: every opening of the
// window starts from the start faces.
#include "level_kit/puzzles/SwapBoardPlay.h"

namespace qm::ring_swap {

inline constexpr int kRings = 8;

const SwapBoardRows& rows();
// The window's round of a swap: the first ring clicks, a neighbour slides at once in 0.5 s
// ("swoosh"), and input is back 200 ms later; a solved board leads on 300 ms after its last swap.
const SwapBoardPlayRows& play();

}  // namespace qm::ring_swap
