// The hint places a level writes through the kit's builders: what each adds after the rows
// and what it passes on.
#include <gtest/gtest.h>

#include "level_kit/hints/HintPlaces.h"

namespace qm {
namespace {

// Flattens a place's rows, in order, into strings such as "p < 1 => SpotHint 4", so a whole place
// compares as one list and a row that is missing, extra or out of order fails the same check.
std::vector<std::string> texts(const HintPlaceText& p) {
    std::vector<std::string> out;
    for (const HintRowText& r : p.rows) out.push_back(r.when + " => " + r.hint);
    return out;
}

// The last row, when there is one, has "otherwise" as its condition. closeUpHints adds
// LeavePanelHint unless .otherwise names another hint, and an explicit empty string drops the row
// altogether; hintPlace adds one only when told to.
TEST(HintPlacesTest, EachBuilderEndsItsPlaceOnItsOwnLastHint) {
    const std::vector<HintRowText> rows = {{"p < 1", "SpotHint 4"}};
    const struct {
        const char* name;
        HintPlaceText place;
        std::vector<std::string> rows;
    } cases[] = {
        {"a close-up ends on its way out",
         closeUpHints("a8", rows),
         {"p < 1 => SpotHint 4", "otherwise => LeavePanelHint"}},
        {"a close-up with nothing left", closeUpHints("a1", {}), {"otherwise => LeavePanelHint"}},
        {"a close-up told otherwise",
         closeUpHints("a9", rows, {.otherwise = "SpotHint 90"}),
         {"p < 1 => SpotHint 4", "otherwise => SpotHint 90"}},
        {"a close-up with no last hint", closeUpHints("a9", rows, {.otherwise = ""}), {"p < 1 => SpotHint 4"}},
        {"a place ends on nothing", hintPlace("main4", rows), {"p < 1 => SpotHint 4"}},
        {"a place with a last hint",
         hintPlace("main1", rows, {.otherwise = "SpotHint 90"}),
         {"p < 1 => SpotHint 4", "otherwise => SpotHint 90"}},
        {"a puzzle screen", puzzleTextHint("zoom51", 14), {"otherwise => TextHint 14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(c.place), c.rows);
    }
}

TEST(HintPlacesTest, APlaceKeepsItsNameSceneAndGuard) {
    // With scene and guard set but .otherwise left out, the two options must reach the place
    // unchanged. The puzzle screen below is given neither, so both stay empty.
    const HintPlaceText p = closeUpHints("a16", {}, {.scene = "main2", .guard = "dynamicgame"});
    EXPECT_EQ(p.place, "a16");
    EXPECT_EQ(p.scene, "main2");
    EXPECT_EQ(p.guard, "dynamicgame");
    const HintPlaceText screen = puzzleTextHint("zoom7", 17);
    EXPECT_EQ(screen.place, "zoom7");
    EXPECT_EQ(screen.scene, "");
    EXPECT_EQ(screen.guard, "");
}

TEST(HintPlacesTest, JoinedRowsKeepTheirOrder) {
    // The empty list in the middle must add no row: two, none and one make three.
    const std::vector<HintRowText> joined =
        joinHintRows({{{"a < 1", "SpotHint 1"}, {"b < 1", "SpotHint 2"}}, {}, {{"c < 1", "SpotHint 3"}}});
    // An assertion that stops the test, since the lines below index up to joined[2].
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[0].when, "a < 1");
    EXPECT_EQ(joined[1].when, "b < 1");
    EXPECT_EQ(joined[2].when, "c < 1");
}

}  // namespace
}  // namespace qm
