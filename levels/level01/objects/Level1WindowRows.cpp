#include "levels/level01/objects/Level1WindowRows.h"

#include "level_runtime/LevelContainer.h"

namespace qm {

const std::vector<FinishedWindow>& level1FinishedWindows() {
    static const std::vector<FinishedWindow> rows = {
        {"iner1", {{ge("ipuzzle1", 3)}}, 4},
        {"iner2", {{ge("ipuzzle2", 3), ge("ipuzzle2a", 1)}}, 1},
        {"iner3", {{ge("ipuzzle3", 4)}}, 16},
        {"iner4", {{ge("ipuzzle4", 3)}}, 17},
        {"iner5", {{ge("ipuzzle5", 7)}}, 8},
        {"iner7", {{ge("ipuzzle7", 2)}}, 32},
        {"iner9", {{ge("ipuzzle9", 2)}}, 25},
    };
    return rows;
}

std::vector<InnerWindowRow> level1FinishedWindowRows() {
    std::vector<InnerWindowRow> rows;
    for (const FinishedWindow& w : level1FinishedWindows()) rows.push_back({w.finished, w.examinedObject});
    return rows;
}

std::vector<InnerWindowEntry> level1InnerWindowList() {
    return {{4, "iner1", {}},
            {1, "iner2", {}},
            {16, "iner3", {}},
            {17, "iner4", {}},
            {8, "iner5", {{ge("ipuzzle3", 3)}}},
            {23, "iner6", {}},
            {32, "iner7", {}},
            {24, "iner8", {}},
            {25, "iner9", {}}};
}

std::vector<PickupEndRow> level1PickupEndRows() {
    std::vector<PickupEndRow> rows;
    // A window that the pick-up finished closes the plain way (no scene refresh). Only the
    // window on show can match, and once closed the panel clip shows none of them.
    for (const FinishedWindow& w : level1FinishedWindows())
        rows.push_back({w.window, w.finished, {}, true, false, 0});
    rows.push_back({"", {{ge("puzzle23", 2), lt("tasvar2", 1)}}, {{"tasvar2", 1}}, false, true, 0});
    rows.push_back({"", {{ge("puzzle28", 3), lt("tasvar3", 1)}}, {{"tasvar3", 1}}, false, true, 0});
    for (const FinishedWindow& w : level1FinishedWindows())
        rows.push_back({"", w.finished, {}, false, false, w.examinedObject});
    return rows;
}

bool level1SharedToolComesBack(const LevelContainer& level) {
    return level.var("puzzle11") < 2 || level.var("ipuzzle2") == 0 || level.var("ipuzzle3") == 0;
}

}  // namespace qm
