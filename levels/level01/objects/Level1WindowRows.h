#pragma once
// Level 1's inner windows as one table: which pressed object opens which window (object 8
// only once ipuzzle3 is 3) and when the window is finished, which sends the object examined
// in it away. The object layer's and the engine's rows are built from it, plus object 7's
// shared-tool rule.
//
//   level1InnerWindowList()      // the object layer's press and cell-mark list
//   level1PickupEndRows()        // the object layer's end-of-pick-up rows, in order:
//                                //   the open window closes when finished; tasks 2 and 3 are
//                                //   achieved by objects 33 and 42; the examined objects of
//                                //   every finished window leave the bar
//   level1FinishedWindowRows()   // the engine's removal at every scene entry
//   level1SlotCaptionRows()      // object 8's slot says a press opens it once it does
//   level1SharedToolComesBack(level)
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_objects/ObjectRows.h"
#include "level_runtime/EngineRows.h"

namespace qm {

std::vector<InnerWindowRow> level1FinishedWindowRows();
std::vector<InnerWindowEntry> level1InnerWindowList();
std::vector<PickupEndRow> level1PickupEndRows();
std::vector<SlotCaptionRow> level1SlotCaptionRows();

// Object 7 is used on panel 11 (step 2) and in "iner2" and "iner3" (step 1), in any order;
// each use takes it, and the step after a use hands it back while another use is still open.
bool level1SharedToolComesBack(const LevelContainer& level);
constexpr int kLevel1SharedTool = 7;

}  // namespace qm
