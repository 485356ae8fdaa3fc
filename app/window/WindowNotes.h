#pragma once
// What the window writes on the level's art beyond its tree: each carried object's name in
// its slot (and on it while it is dragged) and on its own close-up while that is open, and
// the one control, slot or path a shown hint points at, found as `look` finds them, and the
// puzzle boards, whose lines line up in columns.
#include "platform/display/Stage.h"
#include "platform/window/DrawList.h"

namespace qm::app {

WindowNotes levelNotes(Stage& stage);

}  // namespace qm::app
