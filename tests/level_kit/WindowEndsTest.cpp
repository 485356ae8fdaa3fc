// The end rows of finished inner windows: each window's close first, the level's own rows
// next, then each opening object's leaving, on its own test where it has one.
#include <gtest/gtest.h>

#include "level_kit/windows/WindowEnds.h"

namespace qm {
namespace {

std::string describe(const PickupEndRow& r) {
    std::string out = r.panel.empty() ? "-" : r.panel;
    for (const VarRange& v : r.test.all) out += " " + v.var;
    for (const auto& [var, value] : r.sets) out += " set " + var + "=" + std::to_string(value);
    if (r.closeWindow) out += " close";
    if (r.taskBanner) out += " banner";
    if (r.removeObject != 0) out += " takes " + std::to_string(r.removeObject);
    return out;
}

TEST(WindowEndsTest, WindowsCloseFirstTheLevelsRowsFollowAndTheObjectsLeaveLast) {
    const PickupEndRow banner{"", {{ge("puzzle23", 2)}}, {{"tasvar2", 1}}, false, true, 0};
    const std::vector<PickupEndRow> rows = finishedWindowEnds(
        {
            {"iner1", {{ge("ipuzzle1", 3)}}, {}, 4},
            {"iner2", {{within("ipuzzle2", 3, 4)}}, {{"ipuzzle2", 4}}, 7, {{ge("ipuzzle2b", 1)}}},
            {"iner4", {{ge("ipuzzle4", 4)}}, {}, 0},
        },
        {banner});
    std::vector<std::string> seen;
    for (const PickupEndRow& r : rows) seen.push_back(describe(r));
    EXPECT_EQ(seen, (std::vector<std::string>{"iner1 ipuzzle1 close", "iner2 ipuzzle2 set ipuzzle2=4 close",
                                              "iner4 ipuzzle4 close", "- puzzle23 set tasvar2=1 banner",
                                              "- ipuzzle1 takes 4", "- ipuzzle2b takes 7"}));
}

}  // namespace
}  // namespace qm
