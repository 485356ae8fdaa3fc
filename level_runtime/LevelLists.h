#pragma once
// The inventory and hint lists of the level, under the names the record gives them: the
// order of the objects the inventory holds (their ids) and the hint locations of the hints
// granted, and the number of the inventory's slots. The record restores the lists and a reset
// empties them; the inventory bar sets the order and the hint engine adds granted hints.
// Everyone reads them through LevelContainer::lists() and writes them through the shell's
// setters, which give the record a copy of the list at once.
#include "platform/values/Value.h"

namespace qm {

struct LevelLists {
    int inventaryitemcount = 34;
    Value invFrameHint = Value::array();
    Value arrShownHint = Value::array();
};

}  // namespace qm
