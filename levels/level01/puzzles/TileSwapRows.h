#pragma once
// The picture tiles of level 1's screen "zoom52" as a swap board: twelve tiles q1..q12 in four
// rows of three, numbered row by row; a tile swaps with one beside it in its row or column.
// Picture 3 is on two tiles. Nothing of it is saved: the board always starts from its start.
#include "level_kit/puzzles/SwapBoardPlay.h"

namespace qm::tile_swap {

inline constexpr int kTiles = 12;
inline constexpr int kColumns = 3;
inline constexpr int kRows = 4;

const SwapBoardRows& rows();
// The screen's round of a swap: a press sounds, the pair glows 200 ms, slides 0.5 s, and input
// is back 200 ms later; a solved board leads on 150 ms after its last swap.
const SwapBoardPlayRows& play();

}  // namespace qm::tile_swap
