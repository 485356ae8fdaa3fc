#pragma once
// Level 26's drop table: its inner windows, then its scenes' close-ups and scene clips, in
// the order the release tries them. Its targets take drops on a `hit` child, its two
// multi-part targets sound a part before setting it and complete 150 ms later, and two rows
// carry guards (the Medium-only row of close-up 11, the row of close-up 26 that waits for
// the bird to go).
#include "level_objects/DropRows.h"

namespace qm {

DropTable level26DropRows();

}  // namespace qm
