// Level 1's progress rule on the level itself: which actions add a step, one point below 68
// and two from there, saved at once.
#include <gtest/gtest.h>

#include "levels/level01/objects/Level1Progress.h"
#include "levels/level01/objects/Level1WindowRows.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {
namespace {

class Level1Progress : public Level1Fixture {
protected:
    void SetUp() override {
        Level1Fixture::SetUp();
        attach1();
    }
};

TEST_F(Level1Progress, AStepAddsOnePointBelow68AndTwoFromThereOnlyForTheActionsThatCount) {
    const struct {
        ProgressAction action;
        bool adds;
    } actions[] = {
        {ProgressAction::PickUpFlight, true},     {ProgressAction::DropRow, true},
        {ProgressAction::MultiPartPart, true},    {ProgressAction::MultiPartCompletion, false},
        {ProgressAction::ClickTrigger, true},     {ProgressAction::LockOpening, true},
        {ProgressAction::PuzzleSkip, true},       {ProgressAction::PressOrderSolved, false},
        {ProgressAction::DrawerKey, false},       {ProgressAction::Panel14Flip, false},
        {ProgressAction::StoryAnswer, false},     {ProgressAction::AutomaticStep, false},
    };
    ASSERT_EQ(level1ProgressActions().size(), std::size(actions));
    const struct {
        int from;
        int to;
    } points[] = {{67, 68}, {68, 70}, {70, 72}};
    for (const auto& a : actions) {
        for (const auto& p : points) {
            SCOPED_TRACE(std::to_string(static_cast<int>(a.action)) + " from " + std::to_string(p.from));
            level->procount = p.from;
            level->store("procount", Value(p.from));
            level1ProgressStep(*level, a.action);
            const int expected = a.adds ? p.to : p.from;
            EXPECT_EQ(level->procount, expected);
            EXPECT_EQ(level->sharedobj.data.get("procount").asInt(), expected);
        }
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
