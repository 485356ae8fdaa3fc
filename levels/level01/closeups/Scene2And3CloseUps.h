#pragma once
// Level 1's close-ups of scenes 2 and 3: panels 13 to 23 (scene "main2", 19 to 23 shared with
// the hub "main4") and 24 to 28 (scene "main3"), declared as rows for the level's panel
// mechanism (level_kit/closeups/PanelRows.h), with code only where a panel does what no row carries:
//
//   13  object 21 warms the candle, object 23 out
//   14  the flip book: five pages, the last one is the clue of panel 15's lock
//   15  a tap, the ten-dial lock, object 24 out                      (DialLocks)
//   16  the branch question, object 44 in, object 27 out             (BranchPanel)
//   17, 18, 19  objects 25, 26 and 31 to pick up
//   20  object 31 in (arms the buttons of 21)
//   21  a tap, the five buttons pressed in order, object 32 out      (PressOrderButtons)
//   22  object 34 in, then panel 23 over it; 23 opens by itself, object 33 out (task 2)
//   24  objects 35, 36, 37, 38 in, in that order (the clue of panel 25's lock)
//   25  a tap, the four-dial lock, object 40 out                     (DialLocks)
//   26  object 40 in, object 41 out
//   27  object 39 in, then the key slots fed from the secret drawer, object 43 out (key slots on the kit's DrawerTrial)
//   28  a tap, objects 41 and 43 fitted in either order, object 42 out (task 3)
//
// The drops that advance the panels are level 1's drop table (Level1DropRows); the taps on
// a place that still needs an object show the level's need-object messages.
//
//   CloseUpPanels panels(level, level1SceneRanges());    // scenes/Level1SceneRanges.h
//   addCloseUps13to28(panels, showStoryQuestion);
//
// showStoryQuestion is the story's display of panel 16's question (its texts and answer
// buttons); without one the question box is only shown.
#include <functional>

#include "level_kit/LevelFwd.h"

namespace qm {

void addCloseUps13to28(CloseUpPanels& panels, std::function<void(LevelContainer&)> showStoryQuestion = {});

}  // namespace qm
