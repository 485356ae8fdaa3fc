#pragma once
// Level 1's rows for the engine's play parts: its three tasks and their banner, the secret
// drawer over panel 27, the need-object messages of its close-ups, its story dialogues with
// their endings, the puzzle help, and the hint engine's screens, text frames and solution
// sheets.
#include "level_runtime/LevelScript.h"

namespace qm {

void addLevel1PlayRows(LevelRows& rows);

// Two of those rows on their own, for the engine's tests of the task banner and the drawer.
TaskRows level1TaskRows();
DrawerRows level1DrawerRows();

}  // namespace qm
