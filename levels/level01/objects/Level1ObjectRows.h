#pragma once
// Level 1's rows of the object layer, put together from the level's own tables: the object
// names (objects/Level1ObjectTable.h), the inner-window list and the end rows of every
// pick-up (objects/Level1WindowRows.h), the drop table (Level1DropRows.h), its press rule
// (every press stops the effects channel) and the dial locks' failure message; and the
// level's saved variables as its record keeps them.
#include "level_objects/ObjectRows.h"
#include "level_runtime/LevelScript.h"

namespace qm {

const ObjectRows& level1ObjectRows();
// Level 1's own saved variables (the engine's are LevelContainer's): 170 integers and the
// flag collected1.
RecordKeys level1RecordKeys();

}  // namespace qm
