#include "levels/level01/objects/Level1WindowRows.h"

#include "level_kit/windows/WindowEnds.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

namespace {

struct Level1Window {
    int object;          // the object pressed in the bar, examined in the window
    const char* window;  // "iner1"
    VarTest opensWhen;   // empty: always
    bool finishes;       // "iner6" and "iner8" never do
    VarTest finished;
};

const std::vector<Level1Window>& level1Windows() {
    static const std::vector<Level1Window> rows = {
        {4, "iner1", {}, true, {{ge("ipuzzle1", 3)}}},
        {1, "iner2", {}, true, {{ge("ipuzzle2", 3), ge("ipuzzle2a", 1)}}},
        {16, "iner3", {}, true, {{ge("ipuzzle3", 4)}}},
        {17, "iner4", {}, true, {{ge("ipuzzle4", 3)}}},
        {8, "iner5", {{ge("ipuzzle3", 3)}}, true, {{ge("ipuzzle5", 7)}}},
        {23, "iner6", {}, false, {}},
        {32, "iner7", {}, true, {{ge("ipuzzle7", 2)}}},
        {24, "iner8", {}, false, {}},
        {25, "iner9", {}, true, {{ge("ipuzzle9", 2)}}},
    };
    return rows;
}

}  // namespace

std::vector<InnerWindowRow> level1FinishedWindowRows() {
    std::vector<InnerWindowRow> rows;
    for (const Level1Window& w : level1Windows())
        if (w.finishes) rows.push_back({w.finished, w.object});
    return rows;
}

std::vector<InnerWindowEntry> level1InnerWindowList() {
    std::vector<InnerWindowEntry> rows;
    for (const Level1Window& w : level1Windows()) rows.push_back({w.object, w.window, w.opensWhen});
    return rows;
}

std::vector<PickupEndRow> level1PickupEndRows() {
    std::vector<FinishedWindow> finished;
    for (const Level1Window& w : level1Windows())
        if (w.finishes) finished.push_back({w.window, w.finished, {}, w.object});
    // Tasks 2 and 3 are achieved between the windows' closing and their objects leaving.
    return finishedWindowEnds(finished,
                              {{"", {{ge("puzzle23", 2), lt("tasvar2", 1)}}, {{"tasvar2", 1}}, false, true, 0},
                               {"", {{ge("puzzle28", 3), lt("tasvar3", 1)}}, {{"tasvar3", 1}}, false, true, 0}});
}

// The nest is dragged into the tin box first; from then on a press opens it.
std::vector<SlotCaptionRow> level1SlotCaptionRows() {
    std::vector<SlotCaptionRow> rows;
    for (const Level1Window& w : level1Windows())
        if (w.object == 8) rows.push_back({w.object, w.opensWhen, "The nest in the bag: press it to look closer"});
    return rows;
}

bool level1SharedToolComesBack(const LevelContainer& level) {
    return level.var("puzzle11") < 2 || level.var("ipuzzle2") == 0 || level.var("ipuzzle3") == 0;
}

}  // namespace qm
