// Level 26's inner windows played from the bar as the player does: the toolbox's ring swap
// solved by taps through the stage, its wrong swaps and restart, its delays cancelled when
// the window closes or the level leaves, its paid skip; the clock's parts and the case's
// handle; each window's reward taking the examined object away.
#include <gtest/gtest.h>

#include "level_runtime/LevelTexts.h"
#include "levels/level26/objects/Level26Windows.h"
#include "levels/level26/puzzles/RingSwapRows.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

using Swap = std::pair<int, int>;
const std::vector<Swap> kShortestSolution = {{1, 2}, {4, 5}, {3, 4}, {5, 6}, {7, 8}, {6, 7}, {5, 6}, {8, 1}};

class Level26WindowPlay : public Level26PlayFixture {
protected:
    static constexpr double kFlightMs = 1500;
    // The slide, the 200 ms before input comes back, with room to spare.
    const double kSwapDoneMs = ring_swap::play().swapMs() + 100;

    void SetUp() override {
        Level26PlayFixture::SetUp();
        loop.runFor(LevelTexts::kMessageMs + 100);
        visit("main1");
    }
    RingSwapWindow& rings() { return script().windows().ringSwap(); }
    std::string window() const {
        Clip* panel = art::clip(gameAt("panell"));
        return panel && panel->visible() ? panel->currentFrameLabel() : std::string();
    }
    std::string step() const { return window().empty() ? std::string() : labelOf("panell.mc"); }
    void tapRing(int n) { tapAt(gameAt("panell.mc.puz123.n" + std::to_string(n))); }
    int faceOf(int n) const { return art::currentFrame(gameAt("panell.mc.puz123.n" + std::to_string(n))); }
    bool glows(int n) const { return !gameAt("panell.mc.puz123.n" + std::to_string(n))->filters().empty(); }
    void swapRings(Swap s) {
        tapRing(s.first);
        tapRing(s.second);
        loop.runFor(kSwapDoneMs);
    }
    void openToolbox() {
        if (!holds(1)) objects().bar().visibletrue(1);
        pressItem(1);
        ASSERT_EQ(window(), "iner1");
    }
    void close() {
        tapAt(gameAt("panell.closeBtn"));
        loop.runFor(kRedrawMs);
    }
    void take(const std::string& reward) {
        tapAt(gameAt("panell.mc." + reward));
        loop.runFor(kFlightMs);
    }
    void solveToolbox() {
        for (const Swap& s : kShortestSolution) swapRings(s);
        loop.runFor(ring_swap::play().solvedMs + RingSwapWindow::kRewardMs + 100);
    }
};

TEST_F(Level26WindowPlay, ToolboxSolvedByTheShortestSwapsGivesTheSmallKeyAndGoes) {
    openToolbox();
    EXPECT_EQ(step(), "a1");
    EXPECT_EQ(level->panels().hintUI->parent(), gameAt("panell.mc.hintUI2").get());
    EXPECT_EQ(level->panels().solveUI1->parent(), gameAt("panell.mc.solveUI2").get());
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(faceOf(n), rings().puzzle().startFace(n));
    const int before = level->progress().procount;

    tapRing(1);
    EXPECT_TRUE(glows(1));
    EXPECT_EQ(plays("buttonclick"), 1);
    tapRing(2);
    EXPECT_FALSE(inputOn()) << "no tap starts a second swap during a swap";
    EXPECT_EQ(plays("swoosh"), 1);
    loop.runFor(ring_swap::play().look.slideMs + 50);
    EXPECT_EQ(faceOf(1), 2);
    EXPECT_EQ(faceOf(2), 8);
    EXPECT_FALSE(glows(1) || glows(2));
    EXPECT_FALSE(inputOn());
    loop.runFor(ring_swap::play().releaseMs);
    EXPECT_TRUE(inputOn());

    for (std::size_t i = 1; i < kShortestSolution.size(); ++i) swapRings(kShortestSolution[i]);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(faceOf(n), rings().puzzle().goalFace(n));
    EXPECT_EQ(level->var("ipuzzle1"), 0) << "saved when the solve has shown for a moment";
    loop.runFor(ring_swap::play().solvedMs);
    EXPECT_EQ(saved("ipuzzle1"), 1);
    EXPECT_EQ(level->panels().hintUI->parent(), nullptr);
    EXPECT_EQ(level->panels().solveUI1->parent(), nullptr);
    loop.runFor(RingSwapWindow::kRewardMs + 50);
    EXPECT_EQ(step(), "a2");
    EXPECT_EQ(level->progress().procount, before) << "solving the rings is no progress step by itself";

    take("iobj1");
    EXPECT_TRUE(holds(8));
    EXPECT_FALSE(holds(1)) << "the toolbox leaves the bar";
    EXPECT_EQ(saved("ipuzzle1"), 3);
    EXPECT_EQ(window(), "");
}

// While the window opens (before the rings take taps) each ring already shows, and says, its
// start face under its own number; the captions do not change once the rings are armed.
TEST_F(Level26WindowPlay, TheRingsSayTheirStartFacesFromTheWindowsFirstFrame) {
    objects().bar().visibletrue(1);
    tapAt(objects().bar().item(slotOf(1)));
    loop.runFor(kRedrawMs);
    ASSERT_EQ(window(), "iner1");
    std::vector<std::string> opening;
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(faceOf(n), rings().puzzle().startFace(n));
        opening.emplace_back(gameAt("panell.mc.puz123.n" + std::to_string(n))->caption());
        EXPECT_EQ(opening.back(),
                  "Ring " + std::to_string(n) + " shows face " + std::to_string(rings().puzzle().startFace(n)));
    }
    loop.runFor(3000);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(std::string(gameAt("panell.mc.puz123.n" + std::to_string(n))->caption()),
                  opening[static_cast<std::size_t>(n - 1)]);
}

TEST_F(Level26WindowPlay, WrongSecondTapsSwapNothingAndClearTheGlow) {
    openToolbox();
    struct Case {
        const char* what;
        int first, second;
    };
    for (const Case& c : std::vector<Case>{{"no neighbour", 1, 3}, {"the same ring", 5, 5}}) {
        SCOPED_TRACE(c.what);
        tapRing(c.first);
        tapRing(c.second);
        EXPECT_TRUE(inputOn());
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(faceOf(n), rings().puzzle().startFace(n));
            EXPECT_FALSE(glows(n));
        }
        loop.runFor(kSwapDoneMs);
        EXPECT_EQ(rings().pendingDelays(), 0u);
    }
    EXPECT_EQ(plays("swoosh"), 0);
    // The ring closes between n1 and n8.
    swapRings({1, 8});
    EXPECT_EQ(faceOf(1), 3);
    EXPECT_EQ(faceOf(8), 8);
}

TEST_F(Level26WindowPlay, HelpPanelRestartsTheRingsAndOffersAFreeTextHint) {
    openToolbox();
    swapRings({2, 3});
    tapRing(6);
    tapAt(level->panels().solveUI1->find("n2"));
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(faceOf(n), rings().puzzle().startFace(n));
        EXPECT_FALSE(glows(n));
    }
    tapRing(7);  // a new first ring, not a second one
    tapRing(1);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(faceOf(7), rings().puzzle().startFace(7));

    tapAt(level->panels().solveUI1->find("n1"));
    EXPECT_TRUE(shownIn("mcHintContainer"));
    EXPECT_EQ(art::currentFrame(gameAt("mcHintContainer")), 8);
    EXPECT_TRUE(std::find(host.log.begin(), host.log.end(), "deductHintPuzzleCoins") == host.log.end());
}

TEST_F(Level26WindowPlay, ClosedHalfWayTheNextOpeningStartsAfresh) {
    openToolbox();
    swapRings({4, 5});
    tapRing(6);
    close();
    EXPECT_EQ(window(), "");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(level->panels().hintUI->parent(), nullptr);
    EXPECT_EQ(level->panels().solveUI1->parent(), nullptr);

    openToolbox();
    loop.runFor(kRedrawMs);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(faceOf(n), rings().puzzle().startFace(n));
    tapRing(7);  // a first ring: the selection went with the close
    EXPECT_TRUE(glows(7));
    EXPECT_FALSE(glows(6));
}

TEST_F(Level26WindowPlay, ClosedRightAfterTheSolveTheSolveStillCountsAndTheKeyWaits) {
    openToolbox();
    for (const Swap& s : kShortestSolution) swapRings(s);
    ASSERT_EQ(rings().pendingDelays(), 1u);
    close();  // within the 300 ms the solve shows before it counts
    EXPECT_EQ(rings().pendingDelays(), 0u);
    EXPECT_EQ(saved("ipuzzle1"), 1);

    openToolbox();
    loop.runFor(kRedrawMs);
    EXPECT_EQ(step(), "a2");
    EXPECT_TRUE(shownIn("panell.mc.iobj1"));
    EXPECT_FALSE(level->panels().hintUI->parent());
}

TEST_F(Level26WindowPlay, LeavingTheLevelDuringTheSolvesDelaysRunsNothingLater) {
    openToolbox();
    for (const Swap& s : kShortestSolution) swapRings(s);
    level->removel();
    level->release();
    loop.runFor(2000);
    // The solve's delays went with the level: the toolbox never opened on a level that left.
    EXPECT_EQ(level->var("ipuzzle1"), 0);
    EXPECT_EQ(labelOf("panell.mc"), "a1");
}

TEST_F(Level26WindowPlay, PaidSkipOpensTheToolboxWithItsKeyWaiting) {
    openToolbox();
    const int before = level->progress().procount;
    tapAt(level->panels().solveUI1->find("n3"));
    EXPECT_EQ(level->progress().videoID1, qm::Level26Windows::kRingSwapPuzzle);
    ASSERT_TRUE(host.puzzleSkipAnswer);
    host.puzzleSkipAnswer(true);
    EXPECT_EQ(saved("ipuzzle1"), 1);
    EXPECT_EQ(level->progress().procount, before + 1);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(level->panels().solveUI1->parent(), nullptr);
    loop.runFor(500);
    EXPECT_EQ(step(), "a2");
    EXPECT_TRUE(inputOn());
    take("iobj1");
    EXPECT_TRUE(holds(8));
}

TEST_F(Level26WindowPlay, SolutionOverlayShowsOnceEarnedUntilTheRingsAreSolved) {
    level->setVar("slide2", 1);
    openToolbox();
    EXPECT_TRUE(shownIn("panell.mc.slide2"));
    close();
    level->setVar("ipuzzle1", 1);
    openToolbox();
    EXPECT_FALSE(shownIn("panell.mc.slide2"));
}

TEST_F(Level26WindowPlay, ClockTakesTheKeyThenItsFourPartsAndGivesTheLeverHandle) {
    objects().bar().visibletrue(7);
    pressItem(7);
    ASSERT_EQ(window(), "iner2");
    tapAt(gameAt("panell.mc.hit"));
    EXPECT_EQ(message(), 37);
    drop(8, "panell.mc.hit");
    loop.runFor(500);
    EXPECT_EQ(step(), "a2");
    EXPECT_EQ(plays("attach"), 1);
    loop.runFor(LevelTexts::kMessageMs);
    tapAt(gameAt("panell.mc.hit"));
    EXPECT_EQ(message(), 3);
    drop(2, "panell.mc.hit");
    drop(4, "panell.mc.hit");
    loop.runFor(500);

    // Opened again after two parts: exactly those two show.
    close();
    pressItem(7);
    loop.runFor(kRedrawMs);
    EXPECT_EQ(step(), "a2");
    EXPECT_TRUE(shownIn("panell.mc.i1"));
    EXPECT_FALSE(shownIn("panell.mc.i2"));
    EXPECT_TRUE(shownIn("panell.mc.i3"));
    EXPECT_FALSE(shownIn("panell.mc.i4"));

    drop(3, "panell.mc.hit");
    drop(5, "panell.mc.hit");
    loop.runFor(1000);
    EXPECT_EQ(step(), "a3");
    EXPECT_EQ(plays("globeopen"), 1);
    take("iobj2");
    EXPECT_TRUE(holds(9));
    EXPECT_FALSE(holds(7));
    EXPECT_EQ(saved("ipuzzle2"), 4);
    EXPECT_EQ(window(), "");
}

// The clock takes its key and its parts wherever on its works they are let go, not only at
// one corner of it, and its keyhole asks for its own key, not the back door's words.
TEST_F(Level26WindowPlay, TheClockTakesWhatGoesInAnywhereOnItsWorks) {
    objects().bar().visibletrue(7);
    pressItem(7);
    ASSERT_EQ(window(), "iner2");
    auto clock = gameAt("panell.mc");
    const struct {
        int object;
        Point at;  // in the clock's own place: 400 by 300
    } drops[] = {{8, {350, 270}}, {2, {200, 150}}, {3, {380, 120}}, {4, {60, 280}}, {5, {300, 200}}};
    for (const auto& d : drops) {
        SCOPED_TRACE("object " + std::to_string(d.object));
        loop.runFor(LevelTexts::kMessageMs);
        if (!holds(d.object)) objects().bar().visibletrue(d.object);
        fingerDrag(centre(objects().bar().item(slotOf(d.object))), clock->localToGlobal(d.at));
        loop.runFor(1000);
        EXPECT_FALSE(holds(d.object));
    }
    EXPECT_EQ(step(), "a3");
    EXPECT_EQ(saved("ipuzzle2"), 2);
}

// A window lies over the workshop and everything in it, the way to the frog pond too: a
// finger reaches the pond only once the window is closed.
TEST_F(Level26WindowPlay, AnOpenWindowCoversTheWayToTheFrogPond) {
    auto pond = gameAt("zoom7");
    ASSERT_TRUE(pond && pond->visible());
    auto reached = [&] {
        const Point at = centre(pond);
        DisplayObject* under = stage.objectUnderPoint(at.x, at.y);
        return under && pond->contains(under);
    };
    EXPECT_TRUE(reached());
    for (int object : {1, 7, 10}) {
        SCOPED_TRACE(object);
        objects().bar().visibletrue(object);
        pressItem(object);
        ASSERT_FALSE(window().empty());
        EXPECT_FALSE(reached());
        close();
        EXPECT_TRUE(reached());
    }
}

TEST_F(Level26WindowPlay, CaseTakesTheLeverHandleAndGivesTheWorkshopKey) {
    objects().bar().visibletrue(10);
    pressItem(10);
    ASSERT_EQ(window(), "iner3");
    tapAt(gameAt("panell.mc.hit"));
    EXPECT_EQ(message(), 31);
    drop(9, "panell.mc.hit");
    loop.runFor(500);
    EXPECT_EQ(step(), "a2");
    EXPECT_EQ(plays("keyrotate"), 1);
    take("iobj3");
    EXPECT_TRUE(holds(11));
    EXPECT_FALSE(holds(10));
    EXPECT_EQ(saved("ipuzzle3"), 3);
    EXPECT_EQ(window(), "");
}

}  // namespace
}  // namespace qm::shell_test
