// Level 26's hidden-object rounds played on the shipped art through the stage in virtual
// time: from the drawer of scene 2 into "zoom3", the three rounds with the cut, wrong taps
// and their penalty, leaving mid-round and mid-reward, the paid skip and the reward that
// gives object 12.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "levels/level26/objects/Level26ObjectTable.h"
#include "levels/level26/puzzles/HiddenObjectScreen.h"
#include "levels/level26/puzzles/Level26Games.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

class HiddenObjectScreenPlay : public Level26PlayFixture {
protected:
    HiddenObjectScreen& screen() { return script().games().hog(); }

    void enterDrawer() {
        given({{"puzzle4d", 1}});
        visit("main2");
        tap("mc1.zoom3");
        ASSERT_EQ(level->gameMc->currentLabel(), "zoom3");
        loop.runFor(kRedrawMs);
    }
    std::string q(int n) const { return "zm3.q" + std::to_string(n); }
    double alphaOf(const std::string& path) const {
        auto o = gameAt(path);
        return o ? o->alpha() : -1;
    }
    std::string misses() const { return art::textOf(gameAt("zm3.txt")); }
    // A tap on the picture where nothing lies (its lower left corner).
    void wrongTap() {
        const Rect b = gameAt("zm3.touch")->getBounds();
        stage.pointerMove(b.x + 30, b.y + b.height - 30);
        stage.pointerDown(b.x + 30, b.y + b.height - 30);
        stage.pointerUp(b.x + 30, b.y + b.height - 30);
        loop.runFor(0);
    }
    // A find tapped and its flight landed.
    void find(int n) {
        tap(q(n));
        ASSERT_TRUE(
            loop.runUntil([&] { return inputOn() && level->var("puzzle" + std::to_string(60 + n)) == 1; }, 2000))
            << "find " << n;
    }
    void cut() {
        tap(q(7));
        ASSERT_TRUE(loop.runUntil([&] { return labelOf("zm3.cutting") == "a2"; }, 2000));
        loop.runFor(kRedrawMs);
    }
    void playToReward() {
        for (int n : {2, 1, 3}) find(n);
        for (int n : {5, 4}) find(n);
        cut();
        find(6);
        for (int n : {10, 7, 9, 8}) find(n);
    }
    void collect() {
        tap("zm3.hidenpanel.collect");
        ASSERT_TRUE(loop.runUntil([&] { return level->gameMc->currentLabel() == "main2"; }, 3000));
        loop.runFor(kRedrawMs);
    }
};

TEST_F(HiddenObjectScreenPlay, TheDrawerLeadsToRoundOneWithFiveMissesAndTheSkipOfPuzzleTwenty) {
    enterDrawer();
    EXPECT_EQ(level->progress().videoID1, HiddenObjectScreen::kPuzzleNumber);
    EXPECT_EQ(level->navigation().backFrame, "main2");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom3");
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible());
    EXPECT_FALSE(shownIn("mcContent"));
    EXPECT_EQ(art::currentFrame(gameAt("zm3.hintfun")), 1);
    for (int n : {1, 2, 3}) EXPECT_EQ(alphaOf("zm3.hintfun.i" + std::to_string(n)), 0) << n;
    EXPECT_EQ(labelOf("zm3.cutting"), "a1");
    EXPECT_EQ(misses(), "5");
    EXPECT_FALSE(shownIn("zm3.hidenpanel"));
    EXPECT_FALSE(shownIn("zm3.tt"));
    for (const char* b : {"zm3.fhint", "zm3.skipbtn", "zm3.downbtn"}) EXPECT_TRUE(shownIn(b)) << b;
    // The level's table of objects names the screen's reward as handed over here.
    bool listed = false;
    for (const Level26ObjectSource& s : level26ObjectSources())
        listed |= s.object == HiddenObjectScreen::kRewardObject && s.where == "zoom3" && s.pickup.clip.empty();
    EXPECT_TRUE(listed);
}

TEST_F(HiddenObjectScreenPlay, ThreeRoundsInAnyOrderWithTheCutGiveTheWrenchAndCloseTheDrawersWay) {
    enterDrawer();
    const int before = level->progress().procount;
    // A find of a later round neither flies nor counts as a miss.
    tap(q(8));
    loop.runFor(600);
    EXPECT_EQ(level->var("puzzle68"), 0);
    EXPECT_EQ(misses(), "5");
    // A flight locks input; the find lands in its outline.
    tap(q(2));
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(plays("swoosh"), 1);
    loop.runFor(550);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("puzzle62"), 1);
    EXPECT_EQ(alphaOf(q(2)), 0);
    EXPECT_EQ(alphaOf("zm3.hintfun.i2"), 1);
    // A made find takes the tap and does nothing.
    tap(q(2));
    EXPECT_TRUE(inputOn());
    for (int n : {3, 1}) find(n);
    EXPECT_EQ(saved("scountf1"), 1);
    EXPECT_EQ(art::currentFrame(gameAt("zm3.hintfun")), 2);
    // The sixth lies under the pouch until the knife cuts it open; the knife is not locked.
    tap(q(6));
    EXPECT_EQ(level->var("puzzle66"), 0);
    tap(q(7));
    EXPECT_FALSE(shownIn(q(7)));
    EXPECT_EQ(plays("Knife cutting"), 1);
    EXPECT_TRUE(inputOn());
    loop.runFor(600);
    EXPECT_EQ(labelOf("zm3.cutting"), "a2");
    EXPECT_TRUE(shownIn(q(7)));
    // Round 2's knife only cuts: tapped again it neither cuts nor flies.
    tap(q(7));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(level->var("puzzle67"), 0);
    for (int n : {6, 4, 5}) find(n);
    EXPECT_EQ(saved("scountf1"), 2);
    EXPECT_EQ(art::currentFrame(gameAt("zm3.hintfun")), 3);
    for (int n : {9, 7, 10}) find(n);
    EXPECT_FALSE(shownIn("zm3.hidenpanel"));
    find(8);
    EXPECT_EQ(saved("scountf1"), 3);
    EXPECT_EQ(saved("HidPuzvar2"), 1);
    EXPECT_EQ(level->progress().procount, before + 1);
    EXPECT_TRUE(shownIn("zm3.hidenpanel.collect"));

    tap("zm3.hidenpanel.collect");
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(shownIn("zm3.hidenpanel.collect"));
    collect();
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(holds(HiddenObjectScreen::kRewardObject));
    EXPECT_EQ(saved("HidPuzvar2"), 2);
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    EXPECT_FALSE(shownIn("mc1.zoom3"));
}

// The hint of each find glows on what the player taps for it: the find itself, or while the
// pouch is whole the knife that cuts it; once everything is found, the collect button.
TEST_F(HiddenObjectScreenPlay, EachHintFrameOfTheScreenGlowsOnWhatToTap) {
    given({{"HidPuzvar2", 1}, {"scountf1", 3}});
    enterDrawer();
    auto inside = [](const std::shared_ptr<DisplayObject>& spot, const std::shared_ptr<DisplayObject>& target) {
        if (!spot || !target) return false;
        const Point c = centre(spot);
        const Rect b = target->getBounds();
        return c.x >= b.x && c.x <= b.x + b.width && c.y >= b.y && c.y <= b.y + b.height;
    };
    auto overlay = gameAt("BGHintpath_mc");
    const std::vector<std::pair<int, int>> frames = {{71, 1}, {72, 2}, {73, 3}, {74, 4}, {75, 5}, {76, 7},
                                                     {77, 6}, {78, 7}, {79, 8}, {80, 9}, {81, 10}};
    for (const auto& [frame, n] : frames) {
        art::frame(overlay, frame);
        EXPECT_TRUE(inside(art::at(overlay, "mcHintVis"), gameAt(q(n)))) << "frame " << frame;
    }
    auto spots = gameAt("FreeZoomHintpath_mc");
    art::frame(spots, 60);
    EXPECT_TRUE(inside(art::at(spots, "mcHintVis"), gameAt("zm3.hidenpanel.collect")));
}

TEST_F(HiddenObjectScreenPlay, TheFifthWrongTapLocksInputThroughThePenaltyAndNoFindIsLost) {
    enterDrawer();
    find(1);
    for (int k = 1; k <= 4; ++k) wrongTap();
    EXPECT_EQ(misses(), "1");
    EXPECT_TRUE(inputOn());
    wrongTap();
    EXPECT_EQ(misses(), "0");
    EXPECT_FALSE(inputOn());
    loop.runFor(MissPenalty::kDelayMs - 10);
    EXPECT_FALSE(shownIn("zm3.tt"));
    loop.runFor(20);
    EXPECT_TRUE(shownIn("zm3.tt"));
    EXPECT_EQ(misses(), "0");
    ASSERT_TRUE(loop.runUntil([&] { return inputOn(); }, 5000));
    EXPECT_EQ(misses(), "5");
    EXPECT_FALSE(shownIn("zm3.tt"));
    EXPECT_EQ(saved("puzzle61"), 1);
    wrongTap();
    EXPECT_EQ(misses(), "4");
}

TEST_F(HiddenObjectScreenPlay, LeftMidRoundItResumesOnThatRoundWithTheCutToMakeAgain) {
    enterDrawer();
    for (int n : {1, 2, 3, 4}) find(n);
    cut();
    find(5);
    tap("zm3.downbtn");
    EXPECT_EQ(level->gameMc->currentLabel(), "main2");
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    // Out of the level and back: the record brings the screen again.
    leaveAndReturn();
    ASSERT_EQ(level->gameMc->currentLabel(), "main2");
    tap("mc1.zoom3");
    loop.runFor(kRedrawMs);
    EXPECT_EQ(art::currentFrame(gameAt("zm3.hintfun")), 2);
    for (int n : {1, 2, 3}) EXPECT_EQ(alphaOf(q(n)), 0) << n;
    EXPECT_EQ(alphaOf("zm3.hintfun.i4"), 1);
    EXPECT_EQ(alphaOf("zm3.hintfun.i6"), 0);
    EXPECT_EQ(labelOf("zm3.cutting"), "a1");
    EXPECT_EQ(misses(), "5");
    // What was found is out of the picture: a finger where it lay no longer reaches it.
    for (int n : {1, 2, 3, 4, 5}) {
        const Point at = centre(gameAt(q(n)));
        DisplayObject* under = stage.objectUnderPoint(at.x, at.y);
        EXPECT_FALSE(under && gameAt(q(n))->contains(under)) << n;
    }
    tap(q(6));
    EXPECT_EQ(level->var("puzzle66"), 0);
    cut();
    find(6);
    EXPECT_EQ(art::currentFrame(gameAt("zm3.hintfun")), 3);
    // The level's reset puts every find and round back.
    level->resets();
    for (const char* key : {"puzzle61", "puzzle66", "scountf1", "HidPuzvar2"}) EXPECT_EQ(level->var(key), 0) << key;
}

// The skip button asks the host's spend panel for puzzle 20; what the panel answers, whenever
// it answers, is applied to the place in view.
TEST_F(HiddenObjectScreenPlay, ASkipDeclinedOrUnansweredChangesNothingAndGrantedMakesTheRewardWaitOnce) {
    enterDrawer();
    find(1);
    const int before = level->progress().procount;
    auto askSkip = [this] {
        host.puzzleSkipAnswer = nullptr;
        tap("zm3.skipbtn");
        EXPECT_EQ(level->progress().videoID1, HiddenObjectScreen::kPuzzleNumber);
        EXPECT_TRUE(host.puzzleSkipAnswer) << "the host was asked";
        return std::exchange(host.puzzleSkipAnswer, nullptr);
    };
    // Declined.
    askSkip()(false);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(shownIn("zm3.hidenpanel"));
    EXPECT_EQ(level->var("HidPuzvar2"), 0);
    // Never answered: play goes on.
    askSkip();
    find(2);
    EXPECT_EQ(level->var("HidPuzvar2"), 0);
    // Granted.
    auto granted = askSkip();
    granted(true);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shownIn("zm3.hidenpanel.collect"));
    EXPECT_EQ(saved("scountf1"), 3);
    EXPECT_EQ(saved("HidPuzvar2"), 1);
    EXPECT_EQ(level->progress().procount, before + 1);
    EXPECT_EQ(saved("puzzle62"), 1);
    EXPECT_EQ(saved("puzzle63"), 0);
    // While the reward waits there is nothing to skip: the skip is no longer offered, and a
    // second answer to the question makes no second progress step.
    EXPECT_FALSE(shownIn("zm3.skipbtn"));
    granted(true);
    EXPECT_EQ(level->progress().procount, before + 1);
    EXPECT_TRUE(inputOn());
    collect();
    EXPECT_TRUE(holds(HiddenObjectScreen::kRewardObject));
    EXPECT_EQ(saved("HidPuzvar2"), 2);
}

// The spend panel stays up over the hall when the drawer is left; a skip paid there is for the
// drawer and is not lost: the rounds count as found and the reward waits in the drawer.
TEST_F(HiddenObjectScreenPlay, ASkipPaidAfterLeavingStillCountsAndTheRewardWaitsInTheDrawer) {
    enterDrawer();
    const int before = level->progress().procount;
    host.puzzleSkipAnswer = nullptr;
    tap("zm3.skipbtn");
    ASSERT_TRUE(host.puzzleSkipAnswer);
    tap("zm3.downbtn");
    loop.runFor(kRedrawMs);
    ASSERT_EQ(level->gameMc->currentLabel(), "main2");
    host.puzzleSkipAnswer(true);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("HidPuzvar2"), 1);
    EXPECT_EQ(saved("scountf1"), 3);
    EXPECT_EQ(level->progress().procount, before + 1);
    EXPECT_TRUE(shownIn("mc1.zoom3"));
    tap("mc1.zoom3");
    loop.runFor(kRedrawMs);
    EXPECT_TRUE(shownIn("zm3.hidenpanel.collect"));
    EXPECT_EQ(gameAt("zm3.hintfun")->caption(), "The strip: every round is found");
    collect();
    EXPECT_TRUE(holds(HiddenObjectScreen::kRewardObject));
}

TEST_F(HiddenObjectScreenPlay, ALevelLeftDuringTheRewardsAnimationCollectsTheWrenchOnItsReturn) {
    given({{"scountf1", 3}, {"HidPuzvar2", 1}, {"puzzle4d", 1}});
    visit("main2");
    tap("mc1.zoom3");
    loop.runFor(kRedrawMs);
    ASSERT_TRUE(shownIn("zm3.hidenpanel.collect"));
    tap("zm3.hidenpanel.collect");
    loop.runFor(3 * kRedrawMs);
    ASSERT_EQ(level->gameMc->currentLabel(), "zoom3");
    EXPECT_FALSE(inputOn());
    // The record still has the reward waiting and no wrench: both or neither.
    leaveAndReturn();
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom3");
    EXPECT_EQ(saved("HidPuzvar2"), 1);
    EXPECT_FALSE(holds(HiddenObjectScreen::kRewardObject));
    ASSERT_TRUE(shownIn("zm3.hidenpanel.collect"));
    collect();
    EXPECT_TRUE(holds(HiddenObjectScreen::kRewardObject));
    EXPECT_EQ(saved("HidPuzvar2"), 2);
}

// A record kept from the middle of the reward's animation (the reward collected, the wrench
// not given yet) resumes on the reward panel, and collecting gives the wrench once.
TEST_F(HiddenObjectScreenPlay, ARecordFromMidAnimationResumesOnTheRewardAndGivesTheWrenchOnce) {
    enterDrawer();
    given({{"scountf1", 3}, {"HidPuzvar2", 2}});
    leaveAndReturn();
    ASSERT_EQ(level->gameMc->currentLabel(), "zoom3");
    ASSERT_TRUE(shownIn("zm3.hidenpanel.collect"));
    EXPECT_FALSE(holds(HiddenObjectScreen::kRewardObject));
    collect();
    EXPECT_EQ(slotOf(HiddenObjectScreen::kRewardObject), 1);
    EXPECT_EQ(saved("HidPuzvar2"), 2);
    int copies = 0;
    for (int n = 1; n <= InventoryBar::kSlots; ++n)
        copies += objects().bar().objectIn(n) == HiddenObjectScreen::kRewardObject;
    EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace qm::shell_test
