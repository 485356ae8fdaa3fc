#pragma once
// The picture tiles of level 1's screen "zoom52" as a swap board: twelve tiles q1..q12 in four
// rows of three, numbered row by row; a tile swaps with one beside it in its row or column.
// Picture 3 is on two tiles. Nothing of it is saved: the board always starts from its start.
#include "level_kit/puzzles/SwapBoard.h"

namespace qm::tile_swap {

inline constexpr int kTiles = 12;
inline constexpr int kColumns = 3;
inline constexpr int kRows = 4;

const SwapBoardRows& rows();

}  // namespace qm::tile_swap
