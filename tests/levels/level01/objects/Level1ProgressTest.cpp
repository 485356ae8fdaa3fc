// Level 1's progress rule played through from procount 67: a click trigger, a drop and a
// pick-up each add their step, one point below 68 and two from there, saved at once; a step a
// panel plays by itself adds nothing. (The object layer adds the step for every pick-up
// flight, drop row, multi-part part, click trigger and dial lock, the puzzle frame for a
// granted skip; the press-order buttons, the drawer keys, panel 14's flip and the story
// answer add none.)
#include <gtest/gtest.h>

#include "levels/level01/objects/Level1WindowRows.h"
#include "tests/levels/level01/objects/InnerWindowFixture.h"

namespace qm::shell_test {
namespace {

class Level1ProgressPlay : public InnerWindowFixture {
protected:
    // procount is at `expected`, in memory and in the record.
    void expectProcount(int expected) {
        EXPECT_EQ(level->progress().procount, expected);
        EXPECT_EQ(level->stateRecord().get("procount").asInt(), expected);
    }
};

TEST_F(Level1ProgressPlay, EachActionAddsItsStepFrom67On) {
    level->presetProcount(67);
    give({4, 5});
    open(4);
    tapAt(content());  // the click trigger of iner1: one point below 68
    expectProcount(68);
    settle();

    drop(5);  // two points from 68 on
    expectProcount(70);

    take(15);
    expectProcount(72);

    // The box of iner8 opening by itself after the maze adds nothing.
    level->setVar("ipuzzle8", 1);
    level->setVar("puzzle48", 2);
    give({24});
    open(24);
    loop.runFor(500);
    EXPECT_EQ(level->var("ipuzzle8"), 2);
    expectProcount(72);
}

TEST_F(Level1ProgressPlay, ObjectSevenComesBackWhileAnotherOfItsThreeUsesIsOpen) {
    // Panel 11 has used it once puzzle11 is 2, the windows once their variable is 1.
    const struct {
        int puzzle11, ipuzzle2, ipuzzle3;
        bool back;
    } cases[] = {
        {0, 0, 1, true}, {0, 1, 0, true},  {2, 1, 0, true},  {2, 0, 1, true},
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
