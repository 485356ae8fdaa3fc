#pragma once
// What the end of a pick-up does for a level's finished inner windows, as the object layer's
// end rows: a finished window on show closes (saving what its finish sets), then, after the
// level's own end rows, the object that opened each finished window leaves the bar.
//
//   finishedWindowEnds({{"iner1", {{ge("ipuzzle1", 3)}}, {}, 4}}, {taskTwoBanner})
#include <string>
#include <vector>

#include "level_objects/ObjectRows.h"

namespace qm {

struct FinishedWindow {
    std::string window{};  // "iner1"
    VarTest closesWhen{};  // finished, while it shows
    VarSets sets{};        // saved as it closes
    int object = 0;        // the object that opened it; 0 none leaves
    VarTest goneWhen{};    // when that object leaves the bar; empty: closesWhen
};

std::vector<PickupEndRow> finishedWindowEnds(const std::vector<FinishedWindow>& windows,
                                             std::vector<PickupEndRow> between = {});

}  // namespace qm
