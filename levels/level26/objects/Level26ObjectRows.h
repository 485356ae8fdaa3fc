#pragma once
// Level 26's rows of the object layer: its object names (L26_object_1..35), the three
// objects that open an inner window, the end rows of every pick-up, its drop table and its
// press rules; and the level's saved variables as its record keeps them. Where each object is
// picked up is objects/Level26ObjectTable.h.
#include "level_objects/ObjectRows.h"
#include "level_runtime/LevelScript.h"

namespace qm {

const ObjectRows& level26ObjectRows();
// Level 26's own saved variables (the engine's are LevelContainer's): 186 integers and the
// flag collected1.
RecordKeys level26RecordKeys();

}  // namespace qm
