// Level 1's story through taps in virtual time: the intro's dialogue and the opening skip,
// the crow's cut-scene with its line, the man's walk and the door into the hub, the girls who
// lead to scenes 2 and 3, and the story question whose answer decides what scene 2 shows.
#include <gtest/gtest.h>

#include "levels/level01/cutscenes/Level1CutScenes.h"
#include "tests/levels/level01/Level1PlayFixture.h"

namespace qm::shell_test {
namespace {

using Story = Level1PlayFixture;

// Plays the story from a record in host.games[1], or from none for a new level: a test attaches
// the level and lets virtual time run to the label or page it expects. Dialogues hold the
// cut-scenes up: the intro stops at page 1, the arrival on zoom5 at page 3 and the crow's
// cut-scene at page 19, and ending the dialogue lets the timeline run on. How far the scenes have
// come is saved in puzzle40, puzzle41 and puzzle38, and the dialogues read in panel6, panel1 and
// panel2, so a reopened scene can pass over pages already read.
TEST_F(Story, TheIntroStopsForItsTwoPagesWithSpeakersVoicesAndPlaysOnWhenTheyAreRead) {
    attach1();
    runUntilPage(1);
    EXPECT_EQ(art::textOf(at("stxt.lang_box.Txtbox1")), "L1_starttext_1");
    // A page carries only the buttons that lead somewhere within its dialogue.
    EXPECT_FALSE(at("stxt.prevbtn"));
    EXPECT_FALSE(at("stxt.closetextbtn"));
    tap("stxt.nextbtn");
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(art::textOf(at("stxt.lang_box.Txtbox1")), "L1_starttext_2");
    EXPECT_FALSE(at("stxt.nextbtn"));
    tap("stxt.prevbtn");
    EXPECT_EQ(page(), 1);
    tap("stxt.nextbtn");
    tap("stxt.closetextbtn");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(level->var("panel6"), 1);
    runUntilLabel("zoom6");
    runUntilLabel("zoom5");
    runUntilPage(3);
    tap("stxt.nextbtn");
    ASSERT_EQ(page(), 4);
    // A skip inside the second run ends it.
    tap("stxt.skipbtn");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(level->var("panel1"), 1);
    EXPECT_EQ(level->var("puzzle41"), 2);
    runUntilLabel("main1");
}

// Level 1's six dialogues: next and previous never leave the one showing (so no dialogue's
// ending runs from another's page), and each page carries the buttons that lead somewhere.
TEST_F(Story, NextAndPreviousStayWithinEachDialogue) {
    attach1();
    // A row holds one dialogue's first and last page. A row such as 18 to 18 is a single page,
    // which must carry the close and skip buttons but neither next nor previous.
    const struct { int first, last; } dialogues[] = {{1, 2}, {3, 7}, {8, 10}, {11, 17}, {18, 18}, {19, 19}};
    for (const auto& d : dialogues) {
        SCOPED_TRACE("pages " + std::to_string(d.first) + " to " + std::to_string(d.last));
        level->dialogue().open(d.first);
        level->dialogue().press("prevbtn");
        EXPECT_EQ(page(), d.first);
        for (int p = d.first; p <= d.last; ++p) {
            ASSERT_EQ(page(), p);
            EXPECT_EQ(static_cast<bool>(at("stxt.prevbtn")), p > d.first) << "page " << p;
            EXPECT_EQ(static_cast<bool>(at("stxt.nextbtn")), p < d.last) << "page " << p;
            EXPECT_EQ(static_cast<bool>(at("stxt.closetextbtn")), p == d.last) << "page " << p;
            EXPECT_TRUE(at("stxt.skipbtn"));
            // press goes to the dialogue by button name, so it can ask for next even on the last
            // page, where the button is absent; the page must then stay put.
            level->dialogue().press("nextbtn");
        }
        level->dialogue().press("nextbtn");
        EXPECT_EQ(page(), d.last);
        level->dialogue().close();
    }
}

TEST_F(Story, TheOpeningSkipMarksTheWholeOpeningSeenFromEitherScene) {
    for (const char* screen : {"zoom3", "zoom5"}) {
        SCOPED_TRACE(screen);
        Value record = savedRecord(true, false, "main1", 0);
        // With the intro finished in the record, puzzle40 at 3 and panel6 at 1, attaching goes to
        // zoom5; without these values it goes to zoom3.
        if (std::string(screen) == "zoom5") {
            record.set("puzzle40", Value(3));
            record.set("panel6", Value(1));
        }
        host.games[1] = record;
        attach1();
        ASSERT_EQ(label(), screen);
        loop.runFor(100);
        tap(std::string(screen) == "zoom3" ? "zm3.skipbtn" : "zm5.skipbtn");
        EXPECT_EQ(label(), "main1");
        for (const char* v : {"panel6", "panel1"}) EXPECT_EQ(level->var(v), 1) << v;
        // The skip has to leave the same values as watching to the end, puzzle40 at 3 and puzzle41
        // at 2, since a record with puzzle40 below 3 opens on the intro again.
        EXPECT_EQ(level->var("puzzle40"), 3);
        EXPECT_EQ(level->var("puzzle41"), 2);
        EXPECT_EQ(level->var("puzzle41a"), 0) << "the title is not shown";
        leaveLevel();
    }
}

TEST_F(Story, AReopenedIntroJumpsToItsStop) {
    // At the stop with the dialogue unread: page 1 at once.
    host.games[1] = savedRecord(true, false, "zoom3", 0);
    host.games[1].set("puzzle40", Value(1));
    attach1();
    loop.runFor(100);
    EXPECT_EQ(page(), 1);
    leaveLevel();
    // The dialogue read, the intro unfinished: on to the end without the dialogue.
    host.games[1].set("puzzle40", Value(2));
    host.games[1].set("panel6", Value(1));
    attach1();
    runUntilLabel("zoom6");
    EXPECT_EQ(level->var("puzzle40"), 3);
}

// Takes one record through a whole chain: main1, zoom1, main1 again, zoom2, main4. What starts on
// main1 depends on the saved values: with puzzle12 at 1 and puzzle2a not yet set the crow flies,
// and once the crow's cut-scene has left puzzle38 at 2 the man walks instead.
TEST_F(Story, TheCrowsCutSceneLeadsBackToScene1WhereTheManWalksThroughTheDoorIntoTheHub) {
    host.games[1] = playedRecord("main1", {{"ipuzzle7b", 1},
                                           {"puzzle2", 1},
                                           {"puzzle3", 1},
                                           {"panel4", 1},
                                           {"task1", 1},
                                           {"puzzle12", 1},
                                           {"tasvar1", 2}});
    attach1();
    // The crow flies off 200 ms after the scene shows, with input locked.
    loop.runFor(100);
    EXPECT_FALSE(inputOn());
    runUntilLabel("zoom1");
    EXPECT_EQ(level->var("puzzle2a"), 1);
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible()) << "the crow's cut-scene hides the heads-up display";
    runUntilPage(19);
    EXPECT_EQ(level->var("puzzle38"), 1);
    tap("stxt.closetextbtn");
    EXPECT_EQ(level->var("panel2"), 1);
    runUntilLabel("main1");
    EXPECT_EQ(level->var("puzzle38"), 2);
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    loop.runFor(100);
    EXPECT_TRUE(shows("man1"));
    runUntilLabel("zoom2");
    EXPECT_EQ(level->var("puzzle2b"), 1);
    runUntilLabel("main4");
    EXPECT_EQ(level->var("puzzle39"), 1);
    EXPECT_EQ(page(), 8);
    EXPECT_TRUE(inputOn());
}

// The crow's flight and the man's walk start by themselves: a hint's glow asked just before
// does not stay over their cut-scenes.
TEST_F(Story, ACutSceneStartingByItselfClearsTheGlowOfAHintAskedJustBefore) {
    host.games[1] = playedRecord("main1", {{"ipuzzle7b", 1},
                                           {"puzzle2", 1},
                                           {"puzzle3", 1},
                                           {"panel4", 1},
                                           {"task1", 1},
                                           {"puzzle12", 1},
                                           {"tasvar1", 2}});
    attach1();
    const char* overlays[] = {"BGHintpath_mc", "FreeZoomHintpath_mc"};
    // The overlays are switched on by hand, in place of a hint being asked.
    for (const char* o : overlays) art::visible(at(o), true);
    // Stops 50 ms after the start delay, when the flight has begun but zoom1 has not been reached,
    // so the overlays checked are those over scene 1.
    loop.runFor(Level1CutScenes::kCastStartMs + 50);
    ASSERT_EQ(level->var("puzzle2a"), 1) << "the crow is flying";
    for (const char* o : overlays) {
        ASSERT_TRUE(at(o)) << o;
        EXPECT_FALSE(shows(o)) << o << " over the crow's flight";
    }
    runUntilLabel("zoom1");
    runUntilPage(19);
    tap("stxt.closetextbtn");
    runUntilLabel("main1");
    // The crow's flight has cleared both overlays, so they are lit again to test the man's walk on
    // its own.
    for (const char* o : overlays) art::visible(at(o), true);
    loop.runFor(Level1CutScenes::kCastStartMs + 50);
    ASSERT_EQ(level->var("puzzle2b"), 1) << "the man is walking";
    for (const char* o : overlays) EXPECT_FALSE(shows(o)) << o << " over the man's walk";
}

TEST_F(Story, TheCrowWaitsForItsObjectAndTheMansWalkResumesAfterLeaving) {
    host.games[1] = playedRecord("main1", {{"puzzle3", 1}, {"panel4", 1}, {"task1", 1}, {"tasvar1", 2}});
    attach1();
    // The flight starts 200 ms after the scene shows when its conditions are met, so three seconds
    // would have been ample for it to begin.
    loop.runFor(3000);
    EXPECT_EQ(label(), "main1") << "no flight while puzzle12 is 0";
    leaveLevel();
    // Left during the man's walk: on return he is at the door, which opens, and the door's
    // cut-scene follows.
    host.games[1] = playedRecord("main1", {{"puzzle3", 1},
                                           {"panel4", 1},
                                           {"task1", 1},
                                           {"tasvar1", 2},
                                           {"puzzle12", 1},
                                           {"puzzle2a", 1},
                                           {"puzzle38", 2},
                                           {"panel2", 1},
                                           {"puzzle2b", 1}});
    attach1();
    loop.runFor(kRedrawMs * 2);
    EXPECT_EQ(label(), "zoom2");
}

// The first record leaves both girls' tasks open; the way back to the hub is a clip on main2 that
// bears the same name as the label main4. The second record has puzzle23 at 2, puzzle28 at 3 and
// panel5 at 1, and then neither tap leads anywhere.
TEST_F(Story, EachGirlLeadsToHerSceneUntilItsTaskIsDone) {
    host.games[1] = playedRecord("main4", {{"panel3", 1}, {"puzzle39", 1}});
    attach1();
    loop.runFor(100);
    ASSERT_TRUE(tappable("girl1"));
    tap("girl1");
    EXPECT_FALSE(inputOn());
    runUntilLabel("main2");
    EXPECT_TRUE(inputOn());
    tap("main4");
    runUntilLabel("main4");
    loop.runFor(100);
    tap("girl2");
    runUntilLabel("main3");
    leaveLevel();

    host.games[1] = playedRecord("main4", {{"panel3", 1}, {"puzzle23", 2}, {"puzzle28", 3}, {"panel5", 1}});
    attach1();
    loop.runFor(100);
    tap("girl1");
    tap("girl2");
    loop.runFor(2000);
    EXPECT_EQ(label(), "main4");
}

TEST_F(Story, TheHotAnswerTurnsTheBranchOnAndBringsHotspots17And18) {
    host.games[1] = playedRecord("main2");
    attach1();
    loop.runFor(100);
    ASSERT_TRUE(tappable("mov13"));
    // The question is opened directly through the script, which spares the test the steps that
    // lead up to it in play.
    script().storyQuestion().show();
    EXPECT_TRUE(shows("atxt"));
    EXPECT_EQ(art::textOf(at("atxt.lang_box2.Txtbox1")), "L1_Dynamictext_2");
    tap("atxt.hot");
    EXPECT_FALSE(shows("atxt"));
    EXPECT_TRUE(level->mode().dynamicgame);
    EXPECT_TRUE(level->stateRecord().get("dynamicgame").asBool());
    EXPECT_EQ(level->var("puzzle1l"), 1);
    EXPECT_EQ(level->var("puzzle16"), 1);
    EXPECT_EQ(host.fields.arrWalkthroughUrl.at(1).asText(),
              "https://video.example.invalid/quellmere/walkthrough/level-1-hard-hot");
    // updatecheckFun is the refresh that brings the scene's clips in line with the saved values,
    // so it runs before the hotspots are checked.
    script().updatecheckFun();
    EXPECT_TRUE(shows("mov17"));
    EXPECT_TRUE(shows("mov18"));
}

// The two answers part in puzzle16: hot leaves it at 1 with hotspots 17 and 18 on show, while cold
// takes it to 3 and puts object 27 in the bar.
TEST_F(Story, TheColdAnswerHandsOverObject27AndScene2StaysWithoutHotspots17And18) {
    host.games[1] = playedRecord("main2");
    attach1();
    loop.runFor(100);
    script().storyQuestion().show();
    tap("atxt.cold");
    EXPECT_FALSE(shows("atxt"));
    EXPECT_FALSE(level->mode().dynamicgame);
    loop.runFor(2000);
    EXPECT_EQ(level->var("puzzle16"), 3);
    EXPECT_GT(slotOf(27), 0);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(shows("mov17"));
    EXPECT_FALSE(shows("mov18"));
    EXPECT_EQ(host.fields.arrWalkthroughUrl.at(1).asText(),
              "https://video.example.invalid/quellmere/walkthrough/level-1-hard-cold");
}

}  // namespace
}  // namespace qm::shell_test

namespace qm::shell_test {
namespace {

// Skipping on page 3, the first of five, must count as having read the dialogue: panel1 becomes 1
// and the timeline runs on to main1. If the skip merely closed the page, the scene would stay at
// its stop.
TEST_F(Story, ASkipOnTheArrivalsFirstPageEndsTheArrivalRatherThanStrandingIt) {
    host.games[1] = savedRecord(true, false, "zoom5", 0);
    host.games[1].set("puzzle40", Value(3));
    host.games[1].set("panel6", Value(1));
    attach1();
    runUntilPage(3);
    EXPECT_FALSE(shows("zm5.skipbtn"));
    tap("stxt.skipbtn");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(level->var("panel1"), 1);
    runUntilLabel("main1");
}

}  // namespace
}  // namespace qm::shell_test

namespace qm::shell_test {
namespace {

// tasvar1 at 1 is a task achieved but not yet acknowledged. Attaching raises it to 2 by itself,
// with no banner and no call to funActionTaskCompleted, and the crow's flight follows as it does
// from a record saved with 2.
TEST_F(Story, EnteringScene1WithTask1AchievedSettlesItWithoutABannerAndTheCrowFlies) {
    host.games[1] = playedRecord("main1", {{"ipuzzle7b", 1},
                                           {"puzzle2", 1},
                                           {"puzzle3", 1},
                                           {"panel4", 1},
                                           {"task1", 1},
                                           {"puzzle12", 1},
                                           {"tasvar1", 1}});
    attach1();
    EXPECT_EQ(level->var("tasvar1"), 2);
    EXPECT_FALSE(shows("taskcompl"));
    runUntilLabel("zoom1", 3000);
}

// puzzle38 at 1 is the stop at the crow's line and panel2 at 1 says the line was read, so the
// scene goes on to puzzle38 at 2 without waiting on page 19.
TEST_F(Story, TheCrowsCutSceneReopenedAfterItsLinePlaysOnWithoutIt) {
    host.games[1] = playedRecord("zoom1", {{"puzzle2a", 1}, {"puzzle38", 1}, {"panel2", 1}});
    attach1();
    ASSERT_EQ(label(), "zoom1");
    runUntilLabel("main1", 3000);
    EXPECT_EQ(level->var("puzzle38"), 2);
    int lines = 0;
    for (const SoundPlay& p : sound.history()) lines += p.name == "crowvoice1_1";
    EXPECT_EQ(lines, 0);
}

}  // namespace
}  // namespace qm::shell_test

namespace qm::shell_test {
namespace {

// puzzle27 at 1 is what makes the entrance tappable here. The label is checked right after the
// tap, with no wait for an animation.
TEST_F(Story, Scene3sEntranceLeadsToTheHiddenObjectScreenOnceItIsOpen) {
    host.games[1] = playedRecord("main3", {{"puzzle27", 1}});
    attach1();
    loop.runFor(100);
    ASSERT_TRUE(tappable("zoom4"));
    tap("zoom4");
    EXPECT_EQ(label(), "zoom4");
}

// The button goes at the dialogue's stop and must not return when the dialogue closes, since the
// scene still has to run on to main1 after that.
TEST_F(Story, TheArrivalsSkipButtonShowsUntilItsDialogueStopAndStaysHiddenForTheRestOfIt) {
    host.games[1] = savedRecord(true, false, "zoom5", 0);
    host.games[1].set("puzzle40", Value(3));
    host.games[1].set("panel6", Value(1));
    attach1();
    loop.runFor(kRedrawMs * 2);
    EXPECT_TRUE(tappable("zm5.skipbtn"));
    runUntilPage(3);
    EXPECT_FALSE(shows("zm5.skipbtn"));
    readDialogueTo(7);
    EXPECT_FALSE(shows("zm5.skipbtn"));
    runUntilLabel("main1");
}

}  // namespace
}  // namespace qm::shell_test
