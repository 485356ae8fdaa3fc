// Click triggers, level 1's two dial locks and the input lock.
#include <gtest/gtest.h>

#include "tests/level_objects/ObjectsFixture.h"

namespace qm::objects_test {
namespace {

using TriggersAndLocks = ObjectsFixture;

TEST_F(TriggersAndLocks, ATriggerRaisesItsVariablePlaysOnAndCannotBePressedAgain) {
    start(Value::object(), "main1");
    openPanel("a21");
    auto mc = level->gameMc->find("panell.n21.mc21.mc21a");
    // Read before the press, so the check below sees the one step it adds.
    const int points = level->procount;
    // Armed with 0, so the press writes 1; the sound name leafcup is played as leafcup_1.
    objects->Click_Movefun(mc, mc, "puzzle21", "a1", "leafcup", 0);
    EXPECT_TRUE(mc->buttonMode());
    tap(mc);
    EXPECT_EQ(level->var("puzzle21"), 1);
    EXPECT_EQ(level->sharedobj.data.get("puzzle21").asInt(), 1);
    EXPECT_TRUE(mc->asClip()->isPlaying());
    EXPECT_EQ(level->procount, points + 1);
    EXPECT_EQ(plays("leafcup_1"), 1);
    EXPECT_FALSE(inputOn());
    // The press locked the input. It is unlocked and the clip put back on a1, so that if the
    // second tap does nothing, the reason is the spent trigger and not the lock or the frame.
    level->enabletrue();
    mc->asClip()->gotoAndStop("a1");
    tap(mc);
    EXPECT_EQ(level->var("puzzle21"), 1);
    EXPECT_EQ(plays("leafcup_1"), 1);
}

TEST_F(TriggersAndLocks, ArmingAnotherTriggerDisarmsTheFirst) {
    start(Value::object(), "main1");
    // The two clips stand 400 apart, so a tap on one does not land on the other.
    auto first = sceneObject(200, 200);
    auto second = sceneObject(600, 200);
    objects->Click_Movefun(first, first, "puzzle1a", "a1", "", 0);
    objects->Click_Movefun(second, second, "puzzle1b", "a1", "", 0);
    tap(first);
    // The tap on the first clip must raise neither variable: its own trigger is gone, and it must
    // not set off the second one.
    EXPECT_EQ(level->var("puzzle1a"), 0);
    EXPECT_EQ(level->var("puzzle1b"), 0);
    tap(second);
    EXPECT_EQ(level->var("puzzle1b"), 1);
}

// One try at a lock: the combination it wants, the frames the player leaves the dials on, and the
// outcome.
struct LockCase {
    const char* name;
    const char* panel;
    std::vector<int> answer;
    const char* variable;
    // The variable that must have been raised before the right combination counts; clueValue is
    // what the test gives it.
    const char* clue;
    const char* sound;
    std::vector<int> dials;  // frames the player leaves the dials on
    int clueValue;
    bool opens;
    // Kept apart from opens, since a missing clue fails without the message.
    bool failMessage;
};

class DialLocks : public TriggersAndLocks, public ::testing::WithParamInterface<LockCase> {};

TEST_P(DialLocks, OpenOnTheRightCombinationOnly) {
    const LockCase& c = GetParam();
    start(Value::object(), "main2");
    openPanel(c.panel);
    // Panel "a15" gives "15", and the lock is then found at panell.n15.mc15.mc15a.
    const std::string n = std::string(c.panel).substr(1);
    auto lock = level->gameMc->find("panell.n" + n + ".mc" + n + ".mc" + n + "a");
    lock->asClip()->gotoAndStop("a1");
    // The lock is armed at step 1, so opening it writes 2 and a failed try leaves 1.
    level->setVar(c.variable, 1);
    level->setVar(c.clue, c.clueValue);
    const int points = level->procount;
    objects->openLock({lock, static_cast<int>(c.answer.size()), c.variable, c.answer, c.clue, "a2", "a", c.sound, 1,
                       "", "a", lock->find("lock1")});
    for (std::size_t k = 0; k < c.dials.size(); ++k) {
        auto dial = lock->find("a" + std::to_string(k + 1));
        EXPECT_EQ(art::currentFrame(dial), 1);
        // Dials start on frame 1, so frame 5 takes four taps and frame 1 none.
        for (int i = 1; i < c.dials[k]; ++i) tap(dial);
    }
    EXPECT_EQ(plays("Marrowsnd") > 0, true);
    tap(lock->find("lock1"));
    if (c.opens) {
        EXPECT_EQ(level->var(c.variable), 2);
        EXPECT_EQ(level->sharedobj.data.get(c.variable).asInt(), 2);
        EXPECT_EQ(level->procount, points + 1);
        EXPECT_EQ(art::currentFrame(lock->find("lock1")), 2);
        EXPECT_EQ(plays("locks_1"), 1);
        EXPECT_FALSE(inputOn());
        EXPECT_FALSE(lock->asClip()->isPlaying());
        // The lock's click comes at once, but the clip and its sound wait: still silent at 450 ms,
        // played by 550 ms.
        loop.runFor(450);
        EXPECT_EQ(plays(std::string(c.sound) + "_1"), 0);
        loop.runFor(100);
        EXPECT_EQ(plays(std::string(c.sound) + "_1"), 1);
        // By now the clip may have run on and stopped at a later label, so having left a1 counts
        // as well as playing.
        EXPECT_TRUE(lock->asClip()->isPlaying() || lock->asClip()->currentLabel() != "a1");
        // The dials are dead now.
        level->enabletrue();
        // Input was unlocked just before, so a dial that stays put is dead in itself and not
        // merely covered by the input lock.
        const int before = art::currentFrame(lock->find("a1"));
        tap(lock->find("a1"));
        EXPECT_EQ(art::currentFrame(lock->find("a1")), before);
    } else {
        EXPECT_EQ(level->var(c.variable), 1);
        EXPECT_EQ(level->procount, points);
        EXPECT_TRUE(inputOn());
        // Longer than the delay of an opening lock, so a late opening would be caught.
        loop.runFor(800);
        EXPECT_EQ(plays(std::string(c.sound) + "_1"), 0);
        EXPECT_EQ(art::currentFrame(lock->find("lock1")), 1);
    }
    // The message belongs to wrong dials. With the right dials but no clue the lock stays shut
    // without a word.
    EXPECT_EQ(level->gameMc->find("Mtxt")->visible(), c.failMessage);
    if (c.failMessage) {
        EXPECT_EQ(art::currentFrame(level->gameMc->find("Mtxt")), 15);
    }
}

// The wrong row differs from the answer in two dials, the third (4 for 3) and the seventh (5 for
// 6). In the last row the fourth dial gets 8 - 1 = 7 taps, and as it has seven frames it comes
// back round to 1, which is the answer there.
INSTANTIATE_TEST_SUITE_P(
    Level1, DialLocks,
    ::testing::Values(
        LockCase{"CupboardOpens", "a15", {5, 2, 3, 1, 4, 4, 6, 2, 5, 3}, "puzzle15", "puzzle14", "cupboard",
                 {5, 2, 3, 1, 4, 4, 6, 2, 5, 3}, 1, true, false},
        LockCase{"CupboardWithoutItsClue", "a15", {5, 2, 3, 1, 4, 4, 6, 2, 5, 3}, "puzzle15", "puzzle14", "cupboard",
                 {5, 2, 3, 1, 4, 4, 6, 2, 5, 3}, 0, false, false},
        LockCase{"CupboardWrongDials", "a15", {5, 2, 3, 1, 4, 4, 6, 2, 5, 3}, "puzzle15", "puzzle14", "cupboard",
                 {5, 2, 4, 1, 4, 4, 5, 2, 5, 3}, 1, false, true},
        LockCase{"DrawerOpens", "a25", {2, 3, 5, 7}, "puzzle25", "puzzle24", "drawer", {2, 3, 5, 7}, 1, true, false},
        LockCase{"DrawerDialWrapsBackToOne", "a25", {2, 3, 5, 1}, "puzzle25", "puzzle24", "drawer", {2, 3, 5, 8}, 1,
                 true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggersAndLocks, ALockWithoutAClueOpensLaterAndKeepsItsButton) {
    start(Value::object(), "main2");
    openPanel("a25");
    auto lock = level->gameMc->find("panell.n25.mc25.mc25a");
    level->setVar("puzzle25", 1);
    // The answer is {1, 1}, where untouched dials already stand, so the check button can be
    // pressed straight away. The empty clue name means no clue is asked for.
    objects->openLock({lock, 2, "puzzle25", {1, 1}, "", "a2", "a", "drawer", 1, "", "a", lock->find("lock1")});
    tap(lock->find("lock1"));
    EXPECT_EQ(level->var("puzzle25"), 2);
    EXPECT_EQ(plays("locks_1"), 0);
    // The delay is longer than with a clue: silent at 650 ms, played by 750 ms. The variable is
    // raised at once in both cases.
    loop.runFor(650);
    EXPECT_EQ(plays("drawer_1"), 0);
    loop.runFor(100);
    EXPECT_EQ(plays("drawer_1"), 1);
    // Unlike a lock with a clue, this one keeps its button on frame 1 with the listener still
    // attached.
    EXPECT_TRUE(lock->find("lock1")->hasEventListener(EventType::Click, "checkfun_open"));
    EXPECT_EQ(art::currentFrame(lock->find("lock1")), 1);
}

TEST_F(TriggersAndLocks, TheInputLockHasNoCount) {
    start(Value::object(), "main1");
    level->enablefalse();
    // Two locks are undone by a single unlock. Code that locks inside another lock must expect the
    // inner unlock to free the input for both.
    level->enablefalse();
    EXPECT_FALSE(inputOn());
    level->enabletrue();
    EXPECT_TRUE(inputOn());
    // Locked, a press on an item reaches nothing; unlocked it does.
    give({15});
    level->enablefalse();
    pressItem(1);
    EXPECT_FALSE(objects->drag().clicked);
    // Ends the press before the next one, so the second check starts from a clean state.
    release();
    level->enabletrue();
    pressItem(1);
    EXPECT_TRUE(objects->drag().clicked);
    release();
}

TEST_F(TriggersAndLocks, SavesharedobjSetsTheValueAndTakesAStep) {
    start(Value::object(), "main1");
    const int points = level->procount;
    objects->savesharedobj("puzzle12", 4);
    EXPECT_EQ(level->var("puzzle12"), 4);
    EXPECT_EQ(level->sharedobj.data.get("puzzle12").asInt(), 4);
    // One step for the call, however far the value moves: setting 4 adds 1, not 4.
    EXPECT_EQ(level->procount, points + 1);
}

}  // namespace
}  // namespace qm::objects_test
