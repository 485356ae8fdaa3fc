#pragma once
// Level 1's hint table, read once from its rows as written (Level1HintRows.h) with the words
// level 1 knows: the progress variables of its record and the engine's, the story branch
// `dynamicgame`, and its special tests of clips:
//
//   lock15Answer   the ten dials of panel 15's lock show its answer 5 2 3 1 4 4 6 2 5 3
//   lock25Answer   the four dials of panel 25's lock show 2 3 5 7
//   drawerShut     the secret drawer stands closed (x <= 0)
//   barPicks41     scanning the bar's visible slots from the first, the first slot that holds
//   barPicks43     object 41 still to place (puzzle28a < 1) or 43 (puzzle28b < 1) holds 41/43
//
// Its one mark of its own: a trailing ‡ hides the open close-up and shows "main2" first, for
// the spot hints that need scene 2 behind the open close-up or window.
//
// A malformed row throws HintTableError from the first call, which is the level's load.
#include <vector>

#include "level_kit/hints/HintTable.h"
#include "level_runtime/LevelScript.h"

namespace qm {

HintWords level1HintWords(const LevelRows& rows);
std::vector<HintMark> level1HintMarks();
const HintTable& level1HintTable(const LevelRows& rows);

// The object the panel-28 scan decides on: 41, 43, or 0 when no visible slot holds either
// one still to place.
int level1BarPick(const LevelContainer& level);

}  // namespace qm
