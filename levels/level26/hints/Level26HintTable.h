#pragma once
// Level 26's hint table, read once from its rows as written (Level26HintRows.h) with the words
// level 26 knows: the progress variables of its record and the engine's, the story branch
// `dynamicgame`, and its tests of clips, read through the handles of Level26HintClips:
//
//   reelLock9Shown    close-up 9's step clip n9.mc9 stands on "a1" (its reel lock not open)
//   reels9Answer      the reels r1 to r4 of the lock solvingn9f show 4 3 2 5
//   dialLock19Shown   close-up 19's step clip n19.mc19 stands on "a2" (the five-dial lock)
//   dials19Answer     the dials s1 to s5 of solvingn19f show 4 2 3 1 5
//   wheelLock28Shown  close-up 28's step clip n28.mc28 stands on "a2" (the five-wheel lock)
//   dialLock37Shown   close-up 37's step clip n37.mc37 stands on "a2" (the four-dial lock)
//   dials37Answer     the dials s1 to s4 of solvingn37f show 2 4 1 3
//   cutNotMade        the hidden-object screen's cut zm3.cutting stands still on "a1"
//   drawerOutOfView   the secret drawer gameMc.hiddenbox rests at x <= 0
//
// A malformed row throws HintTableError from the first call, which is the level's load.
#include "level_kit/hints/HintTable.h"
#include "level_runtime/LevelScript.h"

namespace qm {

HintWords level26HintWords(const LevelRows& rows);
const HintTable& level26HintTable(const LevelRows& rows);

}  // namespace qm
