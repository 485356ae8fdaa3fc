// Click triggers and the input lock.
#include <gtest/gtest.h>

#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

using Triggers = ObjectsFixture;

TEST_F(Triggers, ATriggerRaisesItsVariablePlaysOnAndCannotBePressedAgain) {
    start(Value::object(), "main1");
    openPanel("a21");
    auto mc = level->gameMc->find("panell.n21.mc21.mc21a");
    // Taken before the press, as the count is compared by its change.
    const int points = level->progress().procount;
    objects->Click_Movefun(mc, mc, "puzzle21", "a1", "leafcup", 0);
    EXPECT_TRUE(mc->buttonMode());
    tap(mc);
    EXPECT_EQ(level->var("puzzle21"), 1);
    EXPECT_EQ(level->stateRecord().get("puzzle21").asInt(), 1);
    EXPECT_TRUE(mc->asClip()->isPlaying());
    EXPECT_EQ(level->progress().procount, points + 1);
    EXPECT_EQ(plays("leafcup_1"), 1);
    EXPECT_FALSE(inputOn());
    // Without this the input lock from the first press would stop the second tap, and the test
    // would pass even with the trigger still armed.
    level->enabletrue();
    mc->asClip()->gotoAndStop("a1");
    tap(mc);
    EXPECT_EQ(level->var("puzzle21"), 1);
    EXPECT_EQ(plays("leafcup_1"), 1);
}

// One trigger is held at a time: arming puzzle1b replaces puzzle1a, so the first clip goes dead
// without having been pressed.
TEST_F(Triggers, ArmingAnotherTriggerDisarmsTheFirst) {
    start(Value::object(), "main1");
    auto first = sceneObject(200, 200);
    auto second = sceneObject(600, 200);
    objects->Click_Movefun(first, first, "puzzle1a", "a1", "", 0);
    objects->Click_Movefun(second, second, "puzzle1b", "a1", "", 0);
    tap(first);
    EXPECT_EQ(level->var("puzzle1a"), 0);
    EXPECT_EQ(level->var("puzzle1b"), 0);
    tap(second);
    EXPECT_EQ(level->var("puzzle1b"), 1);
}

TEST_F(Triggers, TheInputLockHasNoCount) {
    start(Value::object(), "main1");
    level->enablefalse();
    // The second call changes nothing: the lock is on or off, and one enabletrue opens it however
    // many times it was closed.
    level->enablefalse();
    EXPECT_FALSE(inputOn());
    level->enabletrue();
    EXPECT_TRUE(inputOn());
    // Locked, a press on an item reaches nothing; unlocked it does.
    give({15});
    level->enablefalse();
    // The press is sent to the item in slot 1, where object 15 sits; while locked it must not
    // begin a drag.
    pressItem(1);
    EXPECT_FALSE(objects->drag().clicked);
    release();
    level->enabletrue();
    pressItem(1);
    EXPECT_TRUE(objects->drag().clicked);
    release();
}

TEST_F(Triggers, SavesharedobjSetsTheValueAndTakesAStep) {
    start(Value::object(), "main1");
    const int points = level->progress().procount;
    // A direct write of variable and record together, with no trigger armed. It counts as one step
    // although the value goes to 4.
    objects->savesharedobj("puzzle12", 4);
    EXPECT_EQ(level->var("puzzle12"), 4);
    EXPECT_EQ(level->stateRecord().get("puzzle12").asInt(), 4);
    EXPECT_EQ(level->progress().procount, points + 1);
}

}  // namespace
}  // namespace qm::objects_test
