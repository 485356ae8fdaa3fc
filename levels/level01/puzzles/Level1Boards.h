#pragma once
// Level 1's puzzles drawn as small text boards, in the words their goals, clues and hints use:
// the sliding blocks in rows A to E and columns 1 to 5, the picture tiles in rows A to D and
// columns 1 to 3, the dials and the five buttons numbered from the left. The first line says
// what the board is and what it wants; the rest is what it shows now and what a tap does now.
// The puzzle's view writes the text into the screen's text field `board` on every change, so
// the window shows it and `look` reads it.
#include <memory>
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/puzzles/SwapBoard.h"
#include "levels/level01/puzzles/SlidingBlockMaze.h"

namespace qm {

namespace level1_boards {

// "C3": row letter and column number.
std::string place(int row, int column);

std::string maze(const SlidingBlockMaze& maze);
// The picture tiles (the swap board on TileSwapRows).
std::string tiles(const SwapBoard& puzzle);
// The dials as they stand, each value 1 to `faces`; `what` names the lock ("the cupboard").
std::string dials(const std::string& what, const std::vector<int>& shown, int faces);
// The five buttons, `in[k]` true while button k+1 stays pressed in.
std::string buttons(const std::vector<bool>& in);

// The shelves' six finds in their order, found or not, and whether the sewing box that hides
// the second is open; skipped: the search was skipped and its reward waits to be collected.
std::string shelves(const std::vector<bool>& found, bool boxOpen, bool skipped);

// Writes the text into the field `board` under root, when there is one.
void show(const std::shared_ptr<DisplayObject>& root, const std::string& text);

}  // namespace level1_boards
}  // namespace qm
