// Level 26's mini-game screens played through the stage in virtual time on the shipped art:
// the frog pond ("zoom7") and the garden plots ("zoom6") from their entries in the workshop,
// solved, failed, skipped and left mid-animation, with the input lock and the saved state.
#include <gtest/gtest.h>

#include "levels/level26/puzzles/Level26Games.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

class MiniGameScreens : public Level26PlayFixture {
protected:
    Level26Games& games() { return script().games(); }
    int gauge() const { return art::currentFrame(gameAt("mini2.loaderz")); }

    void enterPond() {
        visit("main1");
        tap("zoom7");
        ASSERT_EQ(level->gameMc->currentLabel(), "zoom7");
        loop.runFor(kRedrawMs);
    }
    // A press on the jump button once the gauge stands on a frame that `when` likes.
    void pressWhen(const std::function<bool(int)>& when) {
        ASSERT_TRUE(loop.runUntil([&] { return when(gauge()); }, 10000));
        tap("mini2.n1");
    }
    void jump(int band) {
        pressWhen([band](int f) { return band == 0 ? f >= 12 && f <= 39 : TimingJumpGame::zone(f) == band; });
        EXPECT_FALSE(inputOn());
        ASSERT_TRUE(loop.runUntil([&] { return inputOn(); }, 2000));
    }
    void crossThePond() {
        for (int band : {0, 2, 3, 3, 3}) jump(band);
    }

    void enterGarden() {
        given({{"puzzle5f", 1}, {"ipuzzle3", 2}});
        visit("main1");
        tap("zoom6");
        ASSERT_EQ(level->gameMc->currentLabel(), "zoom6");
        loop.runFor(kRedrawMs);
    }
    void settle(const std::string& path) {
        ASSERT_TRUE(loop.runUntil([&] { return inputOn(); }, 3000)) << path;
    }
    void takeTool(int stage) {
        tap("puz1.a" + std::to_string(stage) + ".t1");
        settle("tool");
        ASSERT_EQ(labelOf("puz1.a" + std::to_string(stage)), "a2");
    }
    void workPlot(int k) {
        tap("puz1.n" + std::to_string(k) + ".t1");
        settle("plot");
    }
    void workStage(int stage) {
        takeTool(stage);
        for (int k = 1; k <= 9; ++k) workPlot(k);
    }
};

TEST_F(MiniGameScreens, ThePondOpensOnTheBankWithItsButtonsAndPuzzleNumber) {
    enterPond();
    EXPECT_EQ(level->progress().videoID1, 6);
    EXPECT_EQ(level->navigation().backFrame, "main1");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom7");
    EXPECT_FALSE(shownIn("mcContent"));
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible());
    EXPECT_EQ(art::currentFrame(gameAt("mini2")), 1);
    EXPECT_EQ(labelOf("mini2.frog"), "a1");
    EXPECT_FALSE(shownIn("mini2.retry"));
    EXPECT_FALSE(shownIn("mini2.flower"));
    for (const char* b : {"mini2.n1", "mini2.fhint", "mini2.freehint", "mini2.skipbtn", "mini2.downbtn"})
        EXPECT_TRUE(shownIn(b)) << b;
    // The gauge runs by itself.
    const int before = gauge();
    loop.runFor(10 * kRedrawMs);
    EXPECT_NE(gauge(), before);
}

TEST_F(MiniGameScreens, FiveTimedJumpsAndTheFlowerWinThePondAndOpenTheWorkshopDoor) {
    enterPond();
    for (int band : {0, 2, 3, 3}) jump(band);
    EXPECT_EQ(labelOf("mini2.frog"), "a5");
    jump(3);
    EXPECT_EQ(labelOf("mini2"), "a2");
    EXPECT_EQ(games().jump().game().ck(), 1);
    EXPECT_EQ(labelOf("mini2.frog"), "a1");
    EXPECT_TRUE(shownIn("mini2.flower"));
    EXPECT_GE(plays("jump"), 5);

    tap("mini2.flower");
    EXPECT_EQ(plays("glow1"), 1);
    loop.runFor(TimingJumpGame::kFlowerMs - 100);
    EXPECT_EQ(level->var("puzzle101"), 0);
    loop.runFor(200);
    EXPECT_GE(saved("puzzle101"), 1);
    EXPECT_EQ(level->gameMc->currentLabel(), "main1");
    // The door opens and, at rest, gives input back with puzzle101 at 2.
    ASSERT_TRUE(loop.runUntil([&] { return inputOn() && labelOf("door") == "a2"; }, 5000));
    EXPECT_EQ(saved("puzzle101"), 2);
}

TEST_F(MiniGameScreens, APressOutsideTheWindowDropsTheFrogAndTheRunStartsAgainWithRetry) {
    enterPond();
    jump(0);
    // Stone 1 jumps in the middle band; the high band is a fall into a5.
    pressWhen([](int f) { return TimingJumpGame::zone(f) == 3; });
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(shownIn("mini2.a5"));
    EXPECT_FALSE(shownIn("mini2.frog.frog2"));
    EXPECT_EQ(plays("mix"), 1);
    loop.runFor(TimingJumpGame::kFallMs + 10);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(shownIn("mini2.a5"));
    EXPECT_TRUE(shownIn("mini2.frog.frog2"));
    EXPECT_TRUE(shownIn("mini2.retry"));
    EXPECT_EQ(labelOf("mini2.frog"), "a1");
    tap("mini2.retry");
    EXPECT_FALSE(shownIn("mini2.retry"));
    crossThePond();
    EXPECT_EQ(labelOf("mini2"), "a2");
}

TEST_F(MiniGameScreens, TheSixthPressGlowsRedAndLeavingMidFlowerKeepsThePondWinnable) {
    enterPond();
    for (int band : {0, 2, 3, 3}) jump(band);
    // A press between the bands counts; the next, in stone 4's window, is the sixth.
    pressWhen([](int f) { return TimingJumpGame::zone(f) == 0 && f > 1; });
    EXPECT_TRUE(inputOn());
    pressWhen([](int f) { return TimingJumpGame::zone(f) == 3; });
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(labelOf("mini2.frog"), "a5");
    ASSERT_EQ(gameAt("mini2.n1")->filters().size(), 1u);
    EXPECT_EQ(gameAt("mini2.n1")->filters()[0].color, 16711680u);
    // The count starts over: the next press in the window jumps to the last stone.
    jump(3);
    EXPECT_EQ(labelOf("mini2"), "a2");
    // The flower tapped and the screen left before its outcome: nothing is won yet...
    tap("mini2.flower");
    tap("mini2.downbtn");
    EXPECT_EQ(level->gameMc->currentLabel(), "main1");
    loop.runFor(TimingJumpGame::kFlowerMs + 100);
    EXPECT_EQ(level->var("puzzle101"), 0);
    EXPECT_TRUE(inputOn());
    // ...and the next visit offers the flower at once.
    tap("zoom7");
    loop.runFor(kRedrawMs);
    EXPECT_TRUE(shownIn("mini2.flower"));
    tap("mini2.flower");
    loop.runFor(TimingJumpGame::kFlowerMs + 10);
    EXPECT_EQ(level->var("puzzle101"), 1);
}

TEST_F(MiniGameScreens, APondSkipGrantedShowsTheFlowerAndAnAnswerAfterLeavingDoesNothing) {
    enterPond();
    tap("mini2.skipbtn");
    // Declined: nothing changes.
    games().frame().funskip1Puzzle(false);
    EXPECT_EQ(art::currentFrame(gameAt("mini2")), 1);
    EXPECT_TRUE(inputOn());
    games().frame().funskip1Puzzle(true);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(labelOf("mini2"), "a2");
    EXPECT_TRUE(shownIn("mini2.flower"));
    // The level's reset lowers the flag with the rest of its progress.
    level->resets();
    EXPECT_EQ(games().jump().game().ck(), 0);
    tap("mini2.downbtn");
    games().frame().funskip1Puzzle(true);
    // Back in scene 1 with the progress cleared, the level starts again from its intro.
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom1");
    EXPECT_EQ(games().jump().game().ck(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(MiniGameScreens, ASkipAnsweredWhileTheFrogFallsKeepsTheRewardView) {
    enterPond();
    for (int band : {0, 2, 3}) jump(band);
    // A fall off stone 3 would lower the flag; the paid skip that lands meanwhile wins.
    pressWhen([](int f) { return TimingJumpGame::zone(f) == 1; });
    ASSERT_TRUE(shownIn("mini2.b1"));
    games().frame().funskip1Puzzle(true);
    loop.runFor(TimingJumpGame::kFallMs + 100);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(labelOf("mini2"), "a2");
    EXPECT_EQ(games().jump().game().ck(), 1);
    EXPECT_FALSE(shownIn("mini2.retry"));
}

TEST_F(MiniGameScreens, TheGardenWaitsForItsToolAndGreetsAFirstVisitWithAMessage) {
    enterGarden();
    EXPECT_EQ(level->progress().videoID1, 5);
    EXPECT_EQ(message(), 24);
    EXPECT_FALSE(shownIn("puz1.hidenpanel"));
    EXPECT_EQ(labelOf("puz1"), "a1");
    tap("puz1.n1.t1");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(art::currentFrame(gameAt("puz1.n1")), 1);
    takeTool(1);
    workPlot(1);
    EXPECT_EQ(art::currentFrame(gameAt("puz1.n1")), 24);
    EXPECT_GE(plays("axe"), 1);
    EXPECT_GE(plays("dig"), 1);
    EXPECT_TRUE(shownIn("puz1.a1"));
}

TEST_F(MiniGameScreens, FourWorkedStagesSolveTheGardenAndCollectingSwapsTheObjects) {
    objects().bar().visibletrue(33);
    objects().bar().visibletrue(10);
    enterGarden();
    for (int stage = 1; stage <= 4; ++stage) {
        ASSERT_EQ(labelOf("puz1"), "a" + std::to_string(stage));
        workStage(stage);
        // In stage 2 each worked plot keeps its part of the seed bag hidden.
        if (stage == 2) {
            EXPECT_FALSE(shownIn("puz1.a2.s5"));
        }
    }
    EXPECT_EQ(plays("load"), 1);
    ASSERT_TRUE(loop.runUntil([&] { return labelOf("puz1") == "a5"; }, 3000));
    EXPECT_EQ(saved("HidPuzvar"), 1);
    EXPECT_TRUE(shownIn("puz1.hidenpanel.collect"));
    tap("puz1.hidenpanel.collect");
    EXPECT_FALSE(inputOn());
    // The collection reaches the record only when the reward lands.
    EXPECT_EQ(saved("HidPuzvar"), 1);
    ASSERT_TRUE(loop.runUntil([&] { return level->gameMc->currentLabel() == "main1"; }, 3000));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("HidPuzvar"), 2);
    std::vector<int> held;
    for (const HeldObject& o : objects().carried()) held.push_back(o.id);
    EXPECT_EQ(held, std::vector<int>{35});
}

TEST_F(MiniGameScreens, LeavingDuringTheClosingLosesTheStagesAndTheRewardDueIsOfferedAtOnce) {
    enterGarden();
    for (int stage = 1; stage <= 4; ++stage) workStage(stage);
    // Input is free while the garden grows: the back button leaves it unsolved.
    ASSERT_TRUE(inputOn());
    tap("puz1.downbtn");
    loop.runFor(2000);
    EXPECT_EQ(level->var("HidPuzvar"), 0);
    tap("zoom6");
    loop.runFor(kRedrawMs);
    EXPECT_EQ(labelOf("puz1"), "a1");
    EXPECT_EQ(message(), 24);
    // A skip granted here makes the reward due, once.
    tap("puz1.skipbtn");
    games().frame().funskip1Puzzle(true);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("HidPuzvar"), 1);
    const int progress = level->progress().procount;
    games().frame().funskip1Puzzle(true);
    EXPECT_EQ(level->progress().procount, progress);
    tap("puz1.downbtn");
    loop.runFor(4000);
    tap("zoom6");
    loop.runFor(kRedrawMs);
    EXPECT_EQ(message(), 0);
    EXPECT_TRUE(shownIn("puz1.hidenpanel.collect"));
}

// The spend panel outlives the garden: a skip asked there and paid for after the back button
// still solves it, and its reward waits there.
TEST_F(MiniGameScreens, AGardenSkipPaidAfterLeavingStillSolvesIt) {
    enterGarden();
    tap("puz1.skipbtn");
    tap("puz1.downbtn");
    loop.runFor(2000);
    ASSERT_EQ(level->gameMc->currentLabel(), "main1");
    const int progress = level->progress().procount;
    games().frame().funskip1Puzzle(true);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("HidPuzvar"), 1);
    EXPECT_EQ(level->progress().procount, progress + 1);
    tap("zoom6");
    loop.runFor(kRedrawMs);
    EXPECT_TRUE(shownIn("puz1.hidenpanel.collect"));
}

// A skip answered while the collected reward flies changes nothing: no panel again, input
// back only at the flight's end, the objects swapped once.
TEST_F(MiniGameScreens, ASkipGrantedDuringTheRewardFlightLeavesTheFlightAlone) {
    objects().bar().visibletrue(33);
    objects().bar().visibletrue(10);
    given({{"HidPuzvar", 1}});
    enterGarden();
    tap("puz1.hidenpanel.collect");
    loop.runFor(2 * kRedrawMs);
    ASSERT_EQ(level->gameMc->currentLabel(), "zoom6");
    const int progress = level->progress().procount;
    games().frame().funskip1Puzzle(true);
    EXPECT_FALSE(shownIn("puz1.hidenpanel.collect"));
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(level->progress().procount, progress);
    ASSERT_TRUE(loop.runUntil([&] { return level->gameMc->currentLabel() == "main1"; }, 3000));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("HidPuzvar"), 2);
    std::vector<int> held;
    for (const HeldObject& o : objects().carried()) held.push_back(o.id);
    EXPECT_EQ(held, std::vector<int>{35});
}

TEST_F(MiniGameScreens, ALevelLeftDuringTheRewardFlightComesBackWithTheRewardDue) {
    given({{"HidPuzvar", 1}});
    enterGarden();
    tap("puz1.hidenpanel.collect");
    loop.runFor(2 * kRedrawMs);
    EXPECT_EQ(level->var("HidPuzvar"), 2);
    level->removel();
    level->release();
    EXPECT_EQ(level->stateRecord().get("HidPuzvar").asInt(), 1);
}

}  // namespace
}  // namespace qm::shell_test
