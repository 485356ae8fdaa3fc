#include "level_kit/windows/WindowEnds.h"

namespace qm {

std::vector<PickupEndRow> finishedWindowEnds(const std::vector<FinishedWindow>& windows,
                                             std::vector<PickupEndRow> between) {
    std::vector<PickupEndRow> rows;
    // Only the window on show can match, and once closed the panel clip shows none of them.
    for (const FinishedWindow& w : windows) rows.push_back({w.window, w.closesWhen, w.sets, true, false, 0});
    for (PickupEndRow& row : between) rows.push_back(std::move(row));
    for (const FinishedWindow& w : windows)
        if (w.object != 0)
            rows.push_back({"", w.goneWhen.all.empty() ? w.closesWhen : w.goneWhen, {}, false, false, w.object});
    return rows;
}

}  // namespace qm
