#pragma once
// Level 1's rows of the object layer: the object name table (44 ids), the inner-window list
// (object 8 opens iner5 only once ipuzzle3 is 3), the end rows of every pick-up (finished
// inner windows close, tasks 2 and 3 open, used objects leave), the drop table
// (Level1DropRows.h), its press rule (every press stops the effects channel) and the dial
// locks' failure message; and the level's saved variables as its record keeps them.
#include "level_objects/ObjectRows.h"
#include "level_runtime/LevelScript.h"

namespace qm {

const ObjectRows& level1ObjectRows();
// Level 1's own saved variables (the engine's are LevelContainer's): 170 integers and the
// flag collected1.
RecordKeys level1RecordKeys();

}  // namespace qm
