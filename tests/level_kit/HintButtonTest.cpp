// The kit's hint button on a small table of its own: the level's first step runs before the
// walk, and the note names the row that answered this press, or none.
#include <gtest/gtest.h>

#include "level_kit/hints/HintButton.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

const HintTable& smallTable() {
    static const HintTable table = [] {
        HintWords words;
        words.variables = {"x"};
        return HintTable::compile({{"main1", "", "", {{"x >= 1", "LeavePanelHint"}, {"otherwise", "LeavePanelHint"}}}},
                                  words);
    }();
    return table;
}

TEST_F(KitFixture, AHintPressNotesTheFirstRowOfThePlaceThatHoldsAfterTheLevelsFirstStep) {
    const struct {
        const char* name;
        const char* scene;
        int x;
        bool firstStepSetsX;
        int row;  // 0: no row answered
    } cases[] = {
        {"the first row does not hold: the next one answers", "main1", 0, false, 2},
        {"the first row holds", "main1", 1, false, 1},
        {"the level's first step comes before the walk", "main1", 0, true, 1},
        {"a place without rows leaves no note of an earlier press", "main2", 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HintButton button(*level, smallTable());
        gameMc->gotoAndStop("main1");
        level->setVar("x", 1);
        button.press();
        ASSERT_TRUE(button.lastRow());
        gameMc->gotoAndStop(c.scene);
        level->setVar("x", c.x);
        if (c.firstStepSetsX) button.setFirstStep([this] { level->setVar("x", 1); });
        button.press();
        EXPECT_EQ(button.lastRow() ? button.lastRow()->number : 0, c.row);
    }
}

}  // namespace
}  // namespace qm::kit_test
