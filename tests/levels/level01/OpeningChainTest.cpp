// The opening of level 1 played through taps in virtual time: the intro and its dialogue,
// the title, the second opening scene and its dialogue, then scene 1 where close-up 1 opens
// by itself and runs on through close-ups 2 and 3 to the crow's line, with input locked
// until the line shows; and what a chain cut short by leaving the level does on return.
#include <gtest/gtest.h>

#include "level_runtime/TaskBoard.h"
#include "tests/levels/level01/Level1PlayFixture.h"

namespace qm::shell_test {
namespace {

class OpeningChain : public Level1PlayFixture {
protected:
    int played(const std::string& name) const {
        int n = 0;
        for (const SoundPlay& p : sound.history())
            if (p.name == name) ++n;
        return n;
    }
    // Scene 1 reached through the opening (its two dialogues read).
    void playToScene1() {
        attach1();
        ASSERT_EQ(label(), "zoom3");
        runUntilPage(1);
        readDialogueTo(2);
        runUntilLabel("zoom5");
        runUntilPage(3);
        readDialogueTo(7);
        runUntilLabel("main1");
    }
};

TEST_F(OpeningChain, FromANewLevelToTheCrowsLineWithInputLockedThroughTheAnimations) {
    attach1();
    ASSERT_EQ(label(), "zoom3");
    runUntilPage(1);
    EXPECT_EQ(level->var("puzzle40"), 1);
    EXPECT_EQ(art::textOf(at("stxt.lang_box.Txtbox1")), "L1_starttext_1");
    readDialogueTo(2);
    EXPECT_EQ(level->var("panel6"), 1);
    EXPECT_EQ(level->var("puzzle40"), 2);
    runUntilLabel("zoom6");
    EXPECT_EQ(level->var("puzzle40"), 3);
    runUntilLabel("zoom5");
    EXPECT_EQ(played("quellmereintro_1"), 1);
    EXPECT_EQ(level->var("puzzle41a"), 1);
    runUntilPage(3);
    EXPECT_FALSE(shows("zm5.skipbtn"));
    readDialogueTo(7);
    EXPECT_EQ(level->var("panel1"), 1);
    runUntilLabel("main1");
    EXPECT_EQ(level->var("puzzle41"), 2);
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "main1");

    // 300 ms after the arrival panel 1 opens by itself, with input locked while the chain's
    // animations run: 600 ms, panel 1's animation, 150 ms, panel 2's, 150 ms, panel 3's.
    EXPECT_EQ(panelFrame(), 0);
    loop.runFor(qm::Level1Scenes::kOpeningPanelMs + 10);
    EXPECT_EQ(panelFrame(), 1);
    EXPECT_FALSE(inputOn());
    std::vector<int> frames;
    const double end = loop.now() + 5000;
    while (page() != 18 && loop.now() < end) {
        EXPECT_FALSE(inputOn()) << "at " << loop.now();
        if (frames.empty() || frames.back() != panelFrame()) frames.push_back(panelFrame());
        loop.runFor(kRedrawMs);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(page(), 18);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(panelFrame(), 3) << "the panel stays open under the page";
    EXPECT_EQ(level->var("ipuzzle7b"), 1);
    EXPECT_EQ(level->var("puzzle2"), 1);
    EXPECT_EQ(level->var("puzzle3"), 1);
    EXPECT_EQ(played("rabbitmove_1"), 1);
    EXPECT_EQ(played("crow1_1"), 1);
    EXPECT_EQ(played("crowvoice_1"), 1);

    // Closing the crow's line closes the panel and brings the first task's banner.
    tap("stxt.closetextbtn");
    EXPECT_EQ(level->var("panel4"), 1);
    EXPECT_EQ(panelFrame(), 0);
    loop.runFor(TaskBoard::kFirstSlideMs + 100);
    EXPECT_EQ(at("taskcompl")->x(), TaskBoard::kShownX);
    EXPECT_EQ(level->var("task1"), 1);
    loop.runFor(TaskBoard::kOutAfterMs + TaskBoard::kOutSlideMs + 100);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(tappable("mov5"));
    EXPECT_FALSE(shows("mov2"));
    EXPECT_FALSE(shows("mov3"));
}

TEST_F(OpeningChain, LeavingDuringPanel2sAnimationResumesWithPanel3) {
    playToScene1();
    // Into panel 2's animation: its wait is over and puzzle2 is saved.
    const double end = loop.now() + 5000;
    while (level->var("puzzle2") < 1 && loop.now() < end) loop.runFor(kRedrawMs);
    ASSERT_EQ(level->var("puzzle2"), 1);
    ASSERT_EQ(panelFrame(), 2);
    loop.runFor(3 * kRedrawMs);
    leaveLevel();
    // Nothing the level armed outlives it.
    loop.runFor(3000);

    const int rabbit = played("rabbitmove_1"), crow = played("crow1_1");
    attach1();
    ASSERT_EQ(label(), "main1");
    EXPECT_EQ(panelFrame(), 0) << "a restored level shows its scene with no panel open";
    runUntilPage(18, 5000);
    EXPECT_EQ(played("rabbitmove_1"), rabbit) << "panel 1's animation does not play again";
    EXPECT_EQ(played("crow1_1"), crow) << "panel 2's animation does not play again";
    EXPECT_EQ(level->var("puzzle3"), 1);
    EXPECT_EQ(panelFrame(), 3);
    EXPECT_TRUE(inputOn());
}

TEST_F(OpeningChain, APendingOpeningIsDroppedWhenAnotherScreenComesFirst) {
    host.games[1] = playedRecord("main1");
    attach1();
    ASSERT_EQ(label(), "main1");
    ASSERT_TRUE(script().panels().openPending());
    level->gameMc->gotoAndStop("main4");
    loop.runFor(1000);
    EXPECT_EQ(label(), "main4");
    EXPECT_FALSE(shows("panell"));
}

TEST_F(OpeningChain, UntilTheCrowsLineIsClosedEveryVisitToScene1ShowsItAgain) {
    host.games[1] = playedRecord("main1", {{"ipuzzle7b", 1}, {"puzzle2", 1}, {"puzzle3", 1}});
    attach1();
    EXPECT_EQ(page(), 18);
    EXPECT_TRUE(inputOn());
    tap("stxt.skipbtn");
    EXPECT_EQ(level->var("panel4"), 0) << "a skip leaves the line unread";
    level->gameMc->gotoAndStop("main4");
    level->gameMc->gotoAndStop("main1");
    EXPECT_EQ(page(), 18);
}

TEST_F(OpeningChain, AfterTheChainHotspot1RunsItsPanelsHiddenAndLeavesInputOn) {
    host.games[1] =
        playedRecord("main1", {{"ipuzzle7b", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"panel4", 1}, {"task1", 1}});
    attach1();
    loop.runFor(500);
    ASSERT_TRUE(tappable("mov1"));
    const int opened = played("panel");
    tap("mov1");
    EXPECT_EQ(played("panel"), opened + 1);
    loop.runFor(500);
    EXPECT_EQ(panelFrame(), 0);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(tappable("mov4"));
}

TEST_F(OpeningChain, NothingTheLevelArmedOutlivesIt) {
    // Left with the opening panel's wait pending, then during the rabbit's wait, the crow's
    // wait and the girl's start: no delay of the level is left behind.
    host.games[1] = playedRecord("main1");
    attach1();
    ASSERT_TRUE(script().panels().openPending());
    leaveLevel();
    sound.stopAll();
    EXPECT_TRUE(loop.runUntilIdle(0));
    for (double ms : {400.0, 900.0}) {
        host.games[1] = playedRecord("main1");
        attach1();
        loop.runFor(ms);
        leaveLevel();
        sound.stopAll();
        EXPECT_TRUE(loop.runUntilIdle(0)) << "left after " << ms << " ms";
    }
    host.games[1] = playedRecord("main4", {{"panel3", 1}});
    attach1();
    loop.runFor(100);
    tap("girl1");
    leaveLevel();
    sound.stopAll();
    EXPECT_TRUE(loop.runUntilIdle(0));
}

}  // namespace
}  // namespace qm::shell_test
