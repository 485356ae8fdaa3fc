// Level 1's inner windows played through, each from the press on its object in the bar to the
// object it gives: the steps in order, the drops that advance them, the objects handed back,
// the end of the last pick-up closing the window and taking the examined object away.
#include "tests/levels/level01/objects/InnerWindowFixture.h"

namespace qm::shell_test {
namespace {

using InnerWindows = InnerWindowFixture;

// Each test puts objects in the bar, opens an examined object's window and plays it by taps, drops
// and pick-ups. Progress lives in level variables such as `ipuzzle1`, which decide what the window
// accepts next and at which step it opens, so several tests preset them instead of playing the
// earlier windows. `window()` reads the panel's label and `step()` the label of the content inside
// it. Drops let the content run to its next stop, while a bare tap does not, so a tap that starts
// an animation is followed by `settle()`.
TEST_F(InnerWindows, Iner1OpensByATapTakesObject5AndClosesWithObject15TakingObject4Away) {
    give({4, 5});
    open(4);
    ASSERT_EQ(window(), "iner1");
    EXPECT_EQ(step(), "a1");
    EXPECT_TRUE(holds(4)) << "the examined object stays in its slot";
    // Taken after opening, so only the three actions below count. Each adds one point while
    // procount is below 68, which is what makes the sum 3.
    const int before = level->progress().procount;

    tapAt(content());
    // Checked before `settle()`: the variable and the sound change with the tap itself, not when
    // the animation ends.
    EXPECT_EQ(level->var("ipuzzle1"), 1);
    EXPECT_EQ(played("leafcup_1"), 1);
    settle();
    EXPECT_EQ(step(), "a2");
    EXPECT_FALSE(locked());
    tapAt(content()->find("objtext"));
    EXPECT_EQ(message(), "L1_interacttext_13");

    drop(5);
    EXPECT_EQ(level->var("ipuzzle1"), 2);
    EXPECT_FALSE(holds(5));
    EXPECT_EQ(played("stick_1"), 1);
    EXPECT_EQ(step(), "a3");
    take(15);
    EXPECT_EQ(level->var("ipuzzle1"), 3);
    EXPECT_TRUE(holds(15));
    EXPECT_FALSE(holds(4));
    EXPECT_EQ(window(), "") << "finished, the window closes by itself";
    EXPECT_EQ(level->progress().procount, before + 3) << "the tap, the drop and the flight";
}

TEST_F(InnerWindows, Iner2KeepsItsWindowUntilBothObjectsAreTaken) {
    give({1, 7, 2});
    open(1);
    ASSERT_EQ(window(), "iner2");
    // Tried too early on purpose: a refused drop must leave both the variable and the bar as they
    // were.
    drop(2);
    EXPECT_EQ(level->var("ipuzzle2"), 0) << "object 2 is not the first to go in";
    EXPECT_TRUE(holds(2));
    drop(7);
    EXPECT_EQ(level->var("ipuzzle2"), 1);
    EXPECT_TRUE(holds(7)) << "handed back: its uses in iner3 and panel 11 are still open";
    drop(2);
    EXPECT_EQ(level->var("ipuzzle2"), 2);
    EXPECT_EQ(step(), "a3");
    take(16);
    // Object 17 is still in the window, so the first pick-up must neither close it nor take object
    // 1 away.
    EXPECT_EQ(window(), "iner2");
    EXPECT_TRUE(holds(1));
    take(17);
    EXPECT_EQ(level->var("ipuzzle2a"), 1);
    EXPECT_EQ(window(), "");
    EXPECT_FALSE(holds(1));
    EXPECT_TRUE(holds(16));
    EXPECT_TRUE(holds(17));
}

TEST_F(InnerWindows, Iner3HandsObject8BackAndFromThenOnObject8OpensIner5) {
    // Object 7 has three uses: panel 11, iner2 and iner3. Presetting the first two makes the drop
    // below the last one, so the object is not handed back.
    level->setVar("puzzle11", 2);  // panel 11 has had object 7 already
    level->setVar("ipuzzle2", 3);  // and so has iner2
    give({16, 7, 3, 8});
    pressItem(8);
    EXPECT_EQ(window(), "") << "before iner3 has used it, object 8 is dragged, not opened";
    open(16);
    ASSERT_EQ(window(), "iner3");
    drop(7);
    EXPECT_FALSE(holds(7)) << "its third use: gone for good";
    drop(3);
    // The cue belongs to the third drop; after two of the three objects it must still be silent.
    EXPECT_EQ(played("hole_1"), 0);
    drop(8);
    EXPECT_EQ(level->var("ipuzzle3"), 3);
    EXPECT_EQ(played("hole_1"), 1);
    EXPECT_EQ(played("fire_1"), 1);
    EXPECT_TRUE(holds(8)) << "handed back at the last step";
    take(18);
    EXPECT_EQ(window(), "");
    EXPECT_FALSE(holds(16));
    // The slot is looked up now, after object 16 has left the bar, because the cell is addressed
    // by slot and not by object number.
    auto cell = level->panels().invUI_mc->find("cell" + std::to_string(slotOf(8)) + ".mc");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->visible()) << "its cell now carries the window mark";
    open(8);
    EXPECT_EQ(window(), "iner5");
}

TEST_F(InnerWindows, Object7ComesBackAfterItsFirstTwoUsesInEitherOrder) {
    // This plays iner3 before iner2; the test of iner2 above covers the use of object 7 there
    // first.
    give({16, 7, 1});
    open(16);
    drop(7);
    EXPECT_TRUE(holds(7));
    level->script().closezoom();
    open(1);
    ASSERT_EQ(window(), "iner2");
    drop(7);
    EXPECT_TRUE(holds(7)) << "panel 11 still needs it";
    // Opened again, the window's step hands it back once more: the bar still holds one.
    level->script().closezoom();
    open(1);
    loop.runFor(kFrameMs * 3);
    // One copy of the list serves both iterators. Counting is needed because `holds(7)` would also
    // be true with two of them in the bar.
    const auto h = held();
    EXPECT_EQ(std::count(h.begin(), h.end(), 7), 1);
}

TEST_F(InnerWindows, AnObjectsWindowTakesThePlaceOfAnOpenCloseUpAndClosesToTheBareScene) {
    level->gameMc->gotoAndStop("main2");
    loop.runFor(200);
    give({24});
    Level1Script::of(*level).panels().open(13);
    loop.runFor(kFrameMs * 2);
    ASSERT_EQ(window(), "a13");
    open(24);
    EXPECT_EQ(window(), "iner8");
    // A single press must empty the panel: panel 13, which was open before, does not come back.
    press(level->gameMc->find("panell.closeBtn"));
    loop.runFor(kFrameMs * 2);
    EXPECT_EQ(window(), "");
    EXPECT_EQ(level->gameMc->currentLabel(), "main2");
    EXPECT_TRUE(holds(24));
}

TEST_F(InnerWindows, Iner4TakesObjects12And18ThenGives19) {
    give({17, 12, 18});
    open(17);
    ASSERT_EQ(window(), "iner4");
    tapAt(content()->find("objtext"));
    EXPECT_EQ(message(), "L1_interacttext_26");
    // Object 18 is refused until object 12 is in, and the variable stays at 0.
    drop(18);
    EXPECT_EQ(level->var("ipuzzle4"), 0);
    drop(12);
    EXPECT_EQ(level->var("ipuzzle4"), 1);
    EXPECT_EQ(played("dressroll_1"), 1);
    // Lets the first message run out, so the text read next comes from the second tap.
    loop.runFor(LevelTexts::kMessageMs);
    tapAt(content()->find("objtext"));
    EXPECT_EQ(message(), "L1_interacttext_10");
    drop(18);
    EXPECT_EQ(level->var("ipuzzle4"), 2);
    EXPECT_EQ(played("fire_1"), 2) << "the drop's own sound, then the window's cue";
    take(19);
    EXPECT_EQ(window(), "");
    EXPECT_FALSE(holds(17));
    EXPECT_TRUE(holds(19));
}

TEST_F(InnerWindows, Iner5TakesItsFiveObjectsInTheirOrderOnly) {
    // Object 8 opens a window only once iner3 is finished, which is the value 3.
    level->setVar("ipuzzle3", 3);
    give({8, 11, 14, 10, 13, 9});
    open(8);
    ASSERT_EQ(window(), "iner5");
    tapAt(content());
    EXPECT_EQ(level->var("ipuzzle5"), 1);
    settle();
    drop(14);
    EXPECT_EQ(level->var("ipuzzle5"), 1) << "object 11 comes first";
    // Starts from the 1 left by the tap. The drops then give 11 → 2, 14 → 3, 10 → 4, 13 → 5 and 9
    // → 6, and the pick-up of object 20 makes it 7.
    int value = 1;
    for (int id : {11, 14, 10, 13, 9}) {
        drop(id);
        EXPECT_EQ(level->var("ipuzzle5"), ++value) << "object " << id;
    }
    EXPECT_EQ(played("paperslide_1"), 2);
    EXPECT_EQ(played("branch_1"), 3);
    take(20);
    EXPECT_EQ(level->var("ipuzzle5"), 7);
    EXPECT_EQ(window(), "");
    EXPECT_FALSE(holds(8));
}

TEST_F(InnerWindows, Iner6KnowsThePanel15ClueOnlyOncePanel14WasSeenToo) {
    give({23, 28});
    open(23);
    ASSERT_EQ(window(), "iner6");
    drop(28);
    EXPECT_EQ(level->var("ipuzzle6"), 1);
    // The drop alone does not set the clue, since `puzzle14` is still 0.
    EXPECT_EQ(level->var("puzzle14a"), 0);
    EXPECT_EQ(window(), "iner6") << "the window never closes by itself";
    EXPECT_TRUE(holds(23));
    level->script().closezoom();
    level->setVar("puzzle14", 1);
    // No further drop is made: opening the window again is enough for the clue to be noted, in the
    // variable and in the state record.
    open(23);
    loop.runFor(kFrameMs * 3);
    EXPECT_EQ(level->var("puzzle14a"), 1);
    EXPECT_EQ(level->stateRecord().get("puzzle14a").asInt(), 1);
}

TEST_F(InnerWindows, Iner7TakesObject27AndGives34) {
    give({32, 27});
    open(32);
    ASSERT_EQ(window(), "iner7");
    drop(27);
    EXPECT_EQ(level->var("ipuzzle7"), 1);
    // The pick-up is the closing step: it moves the variable from 1 to 2, shuts the window and
    // removes object 32.
    take(34);
    EXPECT_EQ(level->var("ipuzzle7"), 2);
    EXPECT_EQ(window(), "");
    EXPECT_FALSE(holds(32));
}

TEST_F(InnerWindows, Iner8WaitsForTheMazeThenOpensItsBoxAndLeadsToPanel16) {
    // The maze returns to the scene it was entered from, checked below as main2.
    level->gameMc->gotoAndStop("main2");
    loop.runFor(200);
    give({24, 22});
    open(24);
    ASSERT_EQ(window(), "iner8");
    drop(22);
    EXPECT_EQ(level->var("ipuzzle8"), 1);
    EXPECT_EQ(step(), "a2");
    EXPECT_TRUE(content()->find("zoom51")) << "the way into the maze waits";

    // Into the maze: the window closes on the way.
    press(content()->find("zoom51"));
    loop.runFor(kFrameMs * 2);
    // Stops the test if the maze was not reached, as the completion below would then mean nothing.
    ASSERT_EQ(level->gameMc->currentLabel(), "zoom51");
    EXPECT_EQ(window(), "");
    EXPECT_TRUE(level->panels().puzzle_design->visible());
    // Solved, the maze leads back to main2 with the window open again, and its box opens by
    // itself.
    level->setVar("puzzle48", 1);
    Level1Script::of(*level).puzzles()->frame().puzzle_Completed();
    EXPECT_EQ(level->gameMc->currentLabel(), "main2");
    // Read without running the loop, so the window has to be open again as soon as the completion
    // call returns.
    EXPECT_EQ(window(), "iner8");
    loop.runFor(kFrameMs * 2);
    // Input is held while the box opens by itself; the variable and the sound follow within the
    // next 150 ms, and the lock is gone once the content stops at a3.
    EXPECT_TRUE(locked());
    loop.runFor(150);
    EXPECT_EQ(level->var("ipuzzle8"), 2);
    EXPECT_EQ(played("boxopen1_1"), 1);
    settle();
    EXPECT_EQ(step(), "a3");
    EXPECT_FALSE(locked());
    tapAt(content()->find("clickdd"));
    EXPECT_EQ(window(), "a16");
}

TEST_F(InnerWindows, Iner9TakesObject26AndGives44) {
    give({25, 26});
    open(25);
    ASSERT_EQ(window(), "iner9");
    drop(26);
    // The drop only advances the window; object 25 leaves the bar with the pick-up of object 44.
    EXPECT_EQ(level->var("ipuzzle9"), 1);
    take(44);
    EXPECT_EQ(window(), "");
    EXPECT_FALSE(holds(25));
    EXPECT_TRUE(holds(44));
}

TEST_F(InnerWindows, ReopeningReplaysTheStepsToTheFirstOpenOne) {
    // The step label runs one ahead of the variable: 4 steps done stop the content at a5, just as
    // 1 stops iner1 at a2.
    level->setVar("ipuzzle5", 4);
    level->setVar("ipuzzle3", 3);
    give({8});
    open(8);
    EXPECT_EQ(step(), "a5");
    EXPECT_FALSE(locked());
}

TEST_F(InnerWindows, AFinishedWindowsObjectLeavesTheBarAtTheNextSceneEntry) {
    give({4, 1, 9});
    // The value iner1 ends on, set by hand while object 4 is still in the bar. Entering a scene
    // must clear it out, while object 1, whose window is unfinished, stays.
    level->setVar("ipuzzle1", 3);
    level->gameMc->gotoAndStop("main2");
    loop.runFor(100);
    EXPECT_FALSE(holds(4));
    EXPECT_TRUE(holds(1));
    EXPECT_TRUE(holds(9));
}

TEST_F(InnerWindows, TakingObject33AchievesTask2AndObject42Task3AndBothStayInTheBar) {
    level->setVar("tasvar1", 2);
    // Starts the pick-up directly on the object layer, without a tap in a scene; `puzzle23` reads
    // 2 once the flight has landed.
    layer().clickFunction(33, "puzzle23", 1);
    loop.runFor(kFlightMs);
    EXPECT_EQ(level->var("puzzle23"), 2);
    EXPECT_EQ(level->var("tasvar2"), 1);
    EXPECT_TRUE(level->gameMc->find("taskcompl")->visible());
    // The first pick-up must not touch the other task.
    EXPECT_EQ(level->var("tasvar3"), 0);
    // Ten seconds of loop time keep the second pick-up well apart from what the first one put on
    // screen.
    loop.runFor(10000);
    layer().clickFunction(42, "puzzle28", 2);
    loop.runFor(kFlightMs);
    EXPECT_EQ(level->var("tasvar3"), 1);
    EXPECT_TRUE(holds(33));
    EXPECT_TRUE(holds(42));
}

}  // namespace
}  // namespace qm::shell_test
