#pragma once
// The twelve close-ups of scene 1 (panel frames 1 to 12) as rows of the panel mechanism.
// Panels 1 to 3 are the opening chain that runs by itself on the first arrival (three
// animations in a row, then the crow's line on page 18); panels 4, 5, 8, 9 and 10 hold
// objects to pick up; panels 6, 7, 11 and 12 need objects, and panel 12 ends task 1. The
// drops that accept the objects are the level's drop rows.
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/closeups/PanelRows.h"

namespace qm {

std::vector<PanelSpec> scene1Panels(CloseUpPanels& panels);
void addScene1Panels(CloseUpPanels& panels);

}  // namespace qm
