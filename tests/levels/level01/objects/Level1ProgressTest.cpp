// Level 1's progress rule played through: each action of the table, done in play from
// procount 67, adds its step or nothing, one point below 68 and two from there, saved at once.
#include <gtest/gtest.h>

#include "levels/level01/objects/Level1Progress.h"
#include "levels/level01/objects/Level1WindowRows.h"
#include "tests/levels/level01/objects/InnerWindowFixture.h"

namespace qm::shell_test {
namespace {

class Level1Progress : public InnerWindowFixture {
protected:
    // The points the rule gives one step at this procount.
    static int points(int procount) { return procount < 68 ? 1 : 2; }
    // After the action: procount is what the table says it adds, and the record holds it.
    void expectStep(ProgressAction action, int before) {
        const int expected = before + (level1AddsStep(action) ? points(before) : 0);
        EXPECT_EQ(level->procount, expected);
        EXPECT_EQ(level->sharedobj.data.get("procount").asInt(), expected);
    }
};

TEST_F(Level1Progress, EachActionAddsItsStepFrom67On) {
    level->procount = 67;
    give({4, 5});
    open(4);
    int before = level->procount;
    tapAt(content());  // the click trigger of iner1: 67 -> 68
    expectStep(ProgressAction::ClickTrigger, before);
    EXPECT_EQ(level->procount, 68);
    settle();

    before = level->procount;
    drop(5);  // 68 -> 70
    expectStep(ProgressAction::DropRow, before);
    EXPECT_EQ(level->procount, 70);

    before = level->procount;
    take(15);  // 70 -> 72
    expectStep(ProgressAction::PickUpFlight, before);
    EXPECT_EQ(level->procount, 72);

    // The box of iner8 opening by itself after the maze adds nothing.
    level->setVar("ipuzzle8", 1);
    level->setVar("puzzle48", 2);
    give({24});
    before = level->procount;
    open(24);
    loop.runFor(500);
    EXPECT_EQ(level->var("ipuzzle8"), 2);
    expectStep(ProgressAction::AutomaticStep, before);
}

TEST_F(Level1Progress, EveryActionOfTheTableIsListedOnceWithWhetherItCounts) {
    const struct {
        ProgressAction action;
        bool adds;
    } actions[] = {
        {ProgressAction::PickUpFlight, true},  {ProgressAction::DropRow, true},
        {ProgressAction::MultiPartPart, true}, {ProgressAction::MultiPartCompletion, false},
        {ProgressAction::ClickTrigger, true},  {ProgressAction::LockOpening, true},
        {ProgressAction::PuzzleSkip, true},    {ProgressAction::PressOrderSolved, false},
        {ProgressAction::DrawerKey, false},    {ProgressAction::Panel14Flip, false},
        {ProgressAction::StoryAnswer, false},  {ProgressAction::AutomaticStep, false},
    };
    ASSERT_EQ(level1ProgressActions().size(), std::size(actions));
    for (const auto& a : actions) {
        level->procount = 68;
        level1ProgressStep(*level, a.action);
        EXPECT_EQ(level->procount, a.adds ? 70 : 68) << static_cast<int>(a.action);
    }
}

TEST_F(Level1Progress, ObjectSevenComesBackWhileAnotherOfItsThreeUsesIsOpen) {
    // Panel 11 has used it once puzzle11 is 2, the windows once their variable is 1.
    const struct {
        int puzzle11, ipuzzle2, ipuzzle3;
        bool back;
    } cases[] = {
        {0, 0, 1, true}, {0, 1, 0, true}, {2, 1, 0, true}, {2, 0, 1, true},
        {0, 1, 1, true}, {2, 1, 1, false}, {3, 4, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.puzzle11) + " " + std::to_string(c.ipuzzle2) + " " + std::to_string(c.ipuzzle3));
        level->setVar("puzzle11", c.puzzle11);
        level->setVar("ipuzzle2", c.ipuzzle2);
        level->setVar("ipuzzle3", c.ipuzzle3);
        EXPECT_EQ(level1SharedToolComesBack(*level), c.back);
    }
}

}  // namespace
}  // namespace qm::shell_test
