#pragma once
// Level 1's drop table: its 34 drop rows (inner windows iner1..iner9 first, then the close-ups
// of each scene), its two multi-part targets (M1 on close-up 17, M2 on close-up 28) and its
// staged target on the scene clip mc25 of main5 (M3), in the order the walk tries them.
// Four entries can never match in play (M1, rows 33 and 34, M3); they are kept so that the
// table is the level's whole table.
#include "level_objects/DropRows.h"

namespace qm {

const DropTable& level1DropRows();

}  // namespace qm
