// Level 26's garage close-ups played through the stage as the player does: the shelf, the
// crate's three objects, the grimy sign's white bottle and duster, the wooden blocks with their
// alternation puzzle (its help panel and paid skip), the corner and the flat wheel whose last
// step reports task 2; and each of them left in the middle of an animation and played on
// from what was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "level_runtime/LevelTexts.h"
#include "levels/level26/puzzles/AlternationPuzzle.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

using Counters = Level26Scenes::AlternationCounters;

// ---------------------------------------------------------------- the puzzle's rule

TEST(AlternationRule, OnlyBlueAndGreenInTurnBlueFirstSolveIt) {
    // Each case starts from fresh counters and has one `taken` entry per press. `after` holds r,
    // t, k and l once the string is played: r grows with each blue press that is accepted and t
    // with each green, while k and l end one ahead of them. "BGB" accepts two blues and one green,
    // so it ends at 2, 1, 3, 2.
    struct Case {
        const char* presses;  // B blue, G green
        std::vector<bool> taken;
        Counters after;
        bool solved;
    };
    // A refused press wipes the whole run and is not itself taken as the first press of a new one:
    // "BB" ends at the start values 0, 0, 1, 1, although blue may open a round. "BGBGBB" loses
    // five accepted presses the same way.
    const Case cases[] = {
        {"BGBGBG", {true, true, true, true, true, true}, {3, 3, 4, 4}, true},
        {"G", {false}, {0, 0, 1, 1}, false},
        {"BB", {true, false}, {0, 0, 1, 1}, false},
        {"BGG", {true, true, false}, {0, 0, 1, 1}, false},
        {"BGBGBB", {true, true, true, true, true, false}, {0, 0, 1, 1}, false},
        // A refused press counts for nothing: the round after it starts with blue again.
        {"GBGB", {false, true, true, true}, {2, 1, 3, 2}, false},
        {"BGB", {true, true, true}, {2, 1, 3, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        // Built without arguments, so the default state has to be the start of a round: the
        // refused single "G" expects 0, 0, 1, 1 afterwards.
        Counters counters;
        std::vector<bool> taken;
        for (const char* p = c.presses; *p; ++p)
            taken.push_back(alternationPress(counters, *p == 'B' ? AlternationButton::Blue : AlternationButton::Green));
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(counters.r, c.after.r);
        EXPECT_EQ(counters.t, c.after.t);
        EXPECT_EQ(counters.k, c.after.k);
        EXPECT_EQ(counters.l, c.after.l);
        EXPECT_EQ(alternationSolved(counters), c.solved);
    }
}

// ---------------------------------------------------------------- the close-ups

class Scene4CloseUps : public Level26PlayFixture {
protected:
    static constexpr double kFlightMs = 1500;
    static constexpr double kAnimationMs = 1000;  // twelve frames between two steps, and more

    void SetUp() override {
        // The base set-up has to come first, because visit() needs the running level. Tests that
        // change what the scene shows on entry, such as the wheel's hotspot, call given() and then
        // visit "main4" again.
        Level26PlayFixture::SetUp();
        visit("main4");
    }
    // A missing or hidden panel gives an empty string, so a label left on a hidden panel cannot
    // pass for an open close-up.
    std::string panel() const {
        Clip* p = art::clip(gameAt("panell"));
        return p && p->visible() ? p->currentFrameLabel() : std::string();
    }
    // Builds the path of close-up n's step clip or of something inside it: in(36) is
    // "panell.n36.mc36" and in(36, "hit") is "panell.n36.mc36.hit".
    std::string in(int n, const std::string& child = {}) const {
        const std::string k = std::to_string(n);
        return "panell.n" + k + ".mc" + k + (child.empty() ? "" : "." + child);
    }
    std::string step(int n) const { return labelOf(in(n)); }
    // Opens through the hotspot, so it works only while mov<n> can be tapped; a close-up whose
    // hotspot is gone has to be opened with openByCode. The ASSERT leaves this helper only, so a
    // test goes on to its next line after a failed opening.
    void open(int n) {
        tap("mov" + std::to_string(n));
        loop.runFor(kRedrawMs);
        ASSERT_EQ(panel(), "a" + std::to_string(n));
    }
    void close() {
        tap("panell.but");
        loop.runFor(kRedrawMs);
    }
    void take(const std::string& path) {
        tap(path);
        loop.runFor(kFlightMs);
    }
    void settle() { loop.runFor(kAnimationMs); }
    void waitOutMessage() { loop.runFor(LevelTexts::kMessageMs + 100); }
    // A refused release: the object back in the bar and nothing taken.
    void expectRefused(int object, const std::string& variable, int value) {
        // `value` is what the variable held before the release, which shows that the step did not
        // move on.
        EXPECT_TRUE(holds(object)) << object;
        EXPECT_EQ(saved(variable), value);
    }
    // The sound history keeps growing through a test, so callers compare this count with one they
    // took earlier instead of with a fixed number.
    int banners() const {
        return static_cast<int>(std::count_if(sound.history().begin(), sound.history().end(),
                                              [](const SoundPlay& p) { return p.name == "taskopen"; }));
    }
    // The alternation puzzle's buttons.
    void pressBlocks(const std::string& presses) {
        // The numbers run against the order of play: blue, which starts a round, is but2 and green
        // is but1. The close-up has to stand at its puzzle step, as openThePuzzle() leaves it.
        for (char c : presses) tap(in(38, c == 'B' ? "puzz38.but2" : "puzz38.but1"));
    }
    // Plays both orders in which task 2 can be completed. With the fluids in first, the wheel's
    // last tap sets tasvar2 to 1 at once; otherwise it stays 0 until the fluids are given and
    // scene 4 is entered again.
    void playTheLastNut(bool fluidsFirst) {
        const std::vector<std::pair<std::string, int>> fluids = {
            {"puzzle5e", 3}, {"puzzle5d", 3}, {"puzzle5b", 3}, {"puzzle5f", 1}};
        // puzzle4a brings out the wheel's hotspot and puzzle40 at 3 leaves a single tap to do.
        // Both must be set before the visit, since the scene's entry decides which hotspots show.
        given({{"puzzle4a", 1}, {"puzzle40", 3}});
        if (fluidsFirst) given(fluids);
        visit("main4");
        // Counted after the visit, so that only a banner caused by what follows can make the
        // difference.
        const int before = banners();
        open(40);
        tap(in(40, "b1"));
        settle();
        ASSERT_EQ(step(40), "a5");
        EXPECT_EQ(saved("tasvar2"), fluidsFirst ? 1 : 0);
        if (!fluidsFirst) {
            close();
            given(fluids);
            visit("main4");
            EXPECT_EQ(saved("tasvar2"), 1);
        }
        EXPECT_EQ(banners(), before + 1);
        // Asks again while every condition still holds; a second banner here would mean that the
        // report is not remembered.
        script().updatecheckFun();
        EXPECT_EQ(banners(), before + 1);
        // Nothing is tapped after the banner, so running time alone has to bring the level to
        // "cong".
        loop.runFor(10000);
        EXPECT_EQ(level->gameMc->currentLabel(), "cong") << "the banner's acknowledgement ends the level";
        // Mended from inside the close-up or not, the end shows over no close-up.
        EXPECT_FALSE(shownIn("panell"));
    }
    std::string puzzle(const std::string& child) const { return in(38, "puzz38." + child); }
    // puzzle38 at 2 is the state with the spark plug already in, so the close-up opens directly at
    // "a3", the step that takes the coloured presses.
    void openThePuzzle() {
        given({{"puzzle38", 2}});
        open(38);
        ASSERT_EQ(step(38), "a3");
    }
};

TEST_F(Scene4CloseUps, ShelfLiftsItsClothOnATapAndGivesTheJackHandle) {
    open(34);
    EXPECT_EQ(step(34), "a1");
    // Read after the opening, so the difference checked below covers only the tap and the pick-up.
    const int before = level->progress().procount;
    tap(in(34));
    // The step is saved on the tap itself, before the cloth has finished moving. Leaving the level
    // during the animation therefore loses nothing.
    EXPECT_EQ(saved("puzzle34"), 1);
    EXPECT_FALSE(inputOn());
    settle();
    EXPECT_EQ(step(34), "a2");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(plays("cloth"), 1);
    take(in(34, "obj34"));
    EXPECT_TRUE(holds(26));
    EXPECT_EQ(saved("puzzle34"), 2);
    EXPECT_EQ(level->progress().procount, before + 2) << "the tap and the pick-up are two steps";
    close();
    EXPECT_FALSE(shownIn("mov34"));
    EXPECT_FALSE(shownIn("st"));
    EXPECT_FALSE(shownIn("mc5"));
}

TEST_F(Scene4CloseUps, CratesThreeObjectsGoInAnyOrderAndItsHotspotOnlyWithTheLast) {
    struct Take {
        const char* clip;
        int object;
        const char* sceneClip;  // hidden with it ("" none)
    };
    const Take order[] = {{"obj35c", 29, ""}, {"obj35a", 27, "whitebottle"}, {"obj35b", 28, "duster"}};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i].clip);
        open(35);
        // Objects before index i are already taken. In the second round obj35c is hidden while
        // obj35a and obj35b still show.
        for (std::size_t j = 0; j < std::size(order); ++j)
            EXPECT_EQ(shownIn("panell.n35.mc35." + std::string(order[j].clip)), j >= i) << order[j].clip;
        take("panell.n35.mc35." + std::string(order[i].clip));
        EXPECT_TRUE(holds(order[i].object));
        close();
        if (*order[i].sceneClip) {
            EXPECT_FALSE(shownIn(order[i].sceneClip));
        }
        // The hotspot stays after the first and second pick-up (1 < 3, 2 < 3) and goes after the
        // third (3 < 3 is false).
        EXPECT_EQ(shownIn("mov35"), i + 1 < std::size(order));
    }
    EXPECT_EQ(saved("puzzle35a") + saved("puzzle35b") + saved("puzzle35c"), 3);
}

// puzzle36 counts the finished steps and the step clip's label runs one ahead of it: the tap gives
// 1 and "a2", the bottle 2 and "a3", the duster 3 and "a4".
TEST_F(Scene4CloseUps, SignTakesTheWhiteBottleThenTheDusterAndShowsTheLocksCode) {
    open(36);
    tap(in(36));
    EXPECT_EQ(plays("swoosh"), 1);
    settle();
    ASSERT_EQ(step(36), "a2");
    EXPECT_EQ(plays("bottlecap"), 1);

    tap(in(36, "hit"));
    EXPECT_EQ(message(), 12);
    // The same message is expected again further down. Without this wait the first one could still
    // be up and satisfy that later check.
    waitOutMessage();
    drop(28, in(36, "hit"));
    expectRefused(28, "puzzle36", 1);
    EXPECT_EQ(step(36), "a2") << "the duster waits for the white bottle";

    drop(27, in(36, "hit"));
    EXPECT_FALSE(holds(27));
    EXPECT_EQ(saved("puzzle36"), 2);
    settle();
    ASSERT_EQ(step(36), "a3");
    tap(in(36, "hit"));
    EXPECT_EQ(message(), 12);
    waitOutMessage();
    drop(28, in(36, "hit"));
    settle();
    EXPECT_EQ(step(36), "a4");
    EXPECT_EQ(saved("puzzle36"), 3);
    EXPECT_TRUE(inputOn());
    for (const char* cue : {"waterpour", "wipe", "writing"}) EXPECT_EQ(plays(cue), 1) << cue;
    // The sign's hotspot stays while the lock it opens is shut.
    close();
    EXPECT_TRUE(shownIn("mov36"));
    open(36);
    loop.runFor(kRedrawMs);
    EXPECT_EQ(step(36), "a4");
    EXPECT_EQ(plays("swoosh"), 1) << "an opening replays the done steps without their sounds";
}

TEST_F(Scene4CloseUps, BlocksTakeTheSparkPlugThenThePuzzleGivesCoolantAndOil) {
    open(38);
    tap(in(38));
    settle();
    ASSERT_EQ(step(38), "a2");
    tap(in(38, "hit"));
    EXPECT_EQ(message(), 19);
    waitOutMessage();
    drop(29, in(38));
    settle();
    ASSERT_EQ(step(38), "a3");
    // The hint and solve panels belong to the level and are hung into the close-up while the
    // puzzle is open, so their parent tells whether they are in use. Solving has to take both off
    // again.
    EXPECT_EQ(level->panels().hintUI->parent(), gameAt("panell.n38.hintUI2").get());
    EXPECT_EQ(level->panels().solveUI1->parent(), gameAt("panell.n38.solveUI2").get());

    const int before = level->progress().procount;
    // Five correct presses must leave the step at 2. The sixth saves 3 at once, well before the
    // blocks are seen to open.
    pressBlocks("BGBGB");
    EXPECT_EQ(saved("puzzle38"), 2);
    pressBlocks("G");
    EXPECT_EQ(saved("puzzle38"), 3);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(level->panels().hintUI->parent(), nullptr);
    EXPECT_EQ(level->panels().solveUI1->parent(), nullptr);
    // Stops 50 ms short of the delay: the solution is already saved, yet the step clip must still
    // stand at "a3".
    loop.runFor(AlternationPuzzle::kPlayOnMs - 50);
    EXPECT_EQ(step(38), "a3") << "the blocks open a quarter of a second later";
    settle();
    EXPECT_EQ(step(38), "a4");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(level->progress().procount, before) << "the puzzle is no progress step";

    take(in(38, "obj38"));
    EXPECT_TRUE(holds(31));
    close();
    EXPECT_TRUE(shownIn("mov38")) << "the engine oil still waits";
    // The two objects are remembered separately: after the coolant is taken, a new opening hides
    // obj38 but still offers obj38a, and the hotspot goes only with the second.
    open(38);
    loop.runFor(kRedrawMs);
    EXPECT_FALSE(shownIn(in(38, "obj38")));
    take(in(38, "obj38a"));
    EXPECT_TRUE(holds(32));
    close();
    EXPECT_FALSE(shownIn("mov38"));
}

// The clips follow the counters. After "BGB" two blues and one green are in, so q1, q2 and a1 are
// hidden, b1 and b2 stand on frame 2, and the `blue` and `green` clips stand one frame past their
// counts, at 3 and 2.
TEST_F(Scene4CloseUps, APressOutOfTurnStartsTheBlocksAgain) {
    openThePuzzle();
    pressBlocks("BGB");
    for (int k = 1; k <= 2; ++k) {
        EXPECT_FALSE(shownIn(puzzle("q" + std::to_string(k))));
        EXPECT_EQ(art::currentFrame(gameAt(puzzle("b" + std::to_string(k)))), 2);
    }
    EXPECT_FALSE(shownIn(puzzle("a1")));
    EXPECT_EQ(art::currentFrame(gameAt(puzzle("blue"))), 3);
    EXPECT_EQ(art::currentFrame(gameAt(puzzle("green"))), 2);

    pressBlocks("B");  // blue twice in a row
    for (int k = 1; k <= 3; ++k) {
        for (const char* block : {"q", "a"}) EXPECT_TRUE(shownIn(puzzle(block + std::to_string(k))));
        for (const char* mark : {"b", "g"}) EXPECT_EQ(art::currentFrame(gameAt(puzzle(mark + std::to_string(k)))), 1);
    }
    EXPECT_EQ(art::currentFrame(gameAt(puzzle("blue"))), 1);
    EXPECT_EQ(message(), 0) << "no remark";
    // The refused press counted for nothing: six more in turn solve it.
    pressBlocks("BGBGBG");
    EXPECT_EQ(saved("puzzle38"), 3);
}

TEST_F(Scene4CloseUps, ClosingTheBlocksHalfWayStartsThemAfresh) {
    openThePuzzle();
    pressBlocks("BGBG");
    close();
    EXPECT_EQ(level->panels().hintUI->parent(), nullptr);
    EXPECT_EQ(level->panels().solveUI1->parent(), nullptr);
    open(38);
    loop.runFor(kRedrawMs);
    EXPECT_TRUE(shownIn(puzzle("q1")));
    // If the four presses from before the close still counted, these two would make six and solve
    // the puzzle, so a value of 2 proves the fresh start. The next four complete a new run of six.
    pressBlocks("BG");
    EXPECT_EQ(saved("puzzle38"), 2) << "four presses before the close count for nothing";
    pressBlocks("BGBG");
    EXPECT_EQ(saved("puzzle38"), 3);
}

TEST_F(Scene4CloseUps, HelpPanelRestartsOffersItsTextFreeAndSellsTheSkip) {
    openThePuzzle();
    pressBlocks("BGB");
    // n2 restarts the puzzle, n1 opens its text and n3 asks for the skip.
    tapAt(level->panels().solveUI1->find("n2"));
    EXPECT_TRUE(shownIn(puzzle("q1")));
    EXPECT_EQ(art::currentFrame(gameAt(puzzle("b1"))), 1);
    pressBlocks("G");  // green first after the restart: refused, nothing set
    EXPECT_EQ(art::currentFrame(gameAt(puzzle("g1"))), 1);

    tapAt(level->panels().solveUI1->find("n1"));
    EXPECT_TRUE(shownIn("mcHintContainer"));
    EXPECT_EQ(art::currentFrame(gameAt("mcHintContainer")), 9);
    EXPECT_TRUE(std::find(host.log.begin(), host.log.end(), "deductHintPuzzleCoins") == host.log.end());
    tap("mcHintContainer.but");

    // A declined skip changes nothing; a granted one opens the blocks.
    tapAt(level->panels().solveUI1->find("n3"));
    EXPECT_EQ(level->progress().videoID1, AlternationPuzzle::kSkipPuzzle);
    // Asking for the skip only hands the host a callback; nothing in the puzzle changes until that
    // callback is called with the player's answer.
    ASSERT_TRUE(host.puzzleSkipAnswer);
    host.puzzleSkipAnswer(false);
    EXPECT_EQ(saved("puzzle38"), 2);
    EXPECT_TRUE(inputOn());
    const int before = level->progress().procount;
    tapAt(level->panels().solveUI1->find("n3"));
    host.puzzleSkipAnswer(true);
    // A granted skip ends the puzzle as solving it does: 3 is saved at once, input is held while
    // the blocks open, and the panel is taken off.
    EXPECT_EQ(saved("puzzle38"), 3);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(level->panels().solveUI1->parent(), nullptr);
    settle();
    EXPECT_EQ(step(38), "a4");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(level->progress().procount, before) << "the skip is no progress step";
}

// The answer may arrive after the player has solved the puzzle by hand. It must then do nothing,
// since starting the opening again would hold input on a close-up that has already moved on.
TEST_F(Scene4CloseUps, ASkipAnsweredAfterTheBlocksOpenedLeavesInputOn) {
    openThePuzzle();
    tapAt(level->panels().solveUI1->find("n3"));
    ASSERT_TRUE(host.puzzleSkipAnswer);
    // Copied, so the answer can still be given later whatever happens to the host's own slot.
    auto answer = host.puzzleSkipAnswer;
    pressBlocks("BGBGBG");
    settle();
    ASSERT_EQ(step(38), "a4");
    answer(true);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(step(38), "a4");
}

TEST_F(Scene4CloseUps, BlocksClueCardShowsOnceBoughtUntilThePuzzleIsSolved) {
    const struct {
        int slide5, puzzle38;
        bool shown;
    } cases[] = {{0, 2, false}, {1, 2, true}, {1, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slide5 " << c.slide5 << ", puzzle38 " << c.puzzle38);
        given({{"slide5", c.slide5}, {"puzzle38", c.puzzle38}});
        open(38);
        EXPECT_EQ(shownIn("panell.n38.slide5"), c.shown);
        close();
    }
}

TEST_F(Scene4CloseUps, CornerGivesTheRadiatorCap) {
    open(39);
    take("panell.n39.mc39.obj39");
    EXPECT_TRUE(holds(33));
    EXPECT_EQ(saved("puzzle39"), 1);
    close();
    EXPECT_FALSE(shownIn("mov39"));
}

// puzzle40 goes from 0 to 4 as the brace, the wheel and the two turns are done in that order, and
// the label runs from "a1" to "a5". The wheel dropped before the brace is refused and leaves the
// value at 0.
TEST_F(Scene4CloseUps, WheelShowsOnlyOnceTheJackIsUpAndTakesBraceWheelAndTwoTurns) {
    EXPECT_FALSE(shownIn("mov40"));
    given({{"puzzle4a", 1}});
    visit("main4");
    open(40);
    tap(in(40, "hit"));
    EXPECT_EQ(message(), 25);
    waitOutMessage();
    drop(34, in(40, "hit"));
    expectRefused(34, "puzzle40", 0);
    drop(30, in(40, "hit"));
    settle();
    ASSERT_EQ(step(40), "a2");
    tap(in(40, "hit"));
    EXPECT_EQ(message(), 25);
    waitOutMessage();
    drop(34, in(40, "hit"));
    settle();
    ASSERT_EQ(step(40), "a3");
    EXPECT_EQ(plays("screwrem"), 1);
    // Here "a1" is a clip inside the step clip that takes the tap, not the frame label of the same
    // spelling that step() returns.
    tap(in(40, "a1"));
    EXPECT_EQ(plays("Screwattach"), 1);
    settle();
    ASSERT_EQ(step(40), "a4");
    tap(in(40, "b1"));
    EXPECT_FALSE(inputOn());
    settle();
    EXPECT_EQ(step(40), "a5");
    EXPECT_EQ(saved("puzzle40"), 4);
    EXPECT_EQ(level->var("tasvar2"), 0) << "the car's fluids are not in yet";
    close();
    EXPECT_FALSE(shownIn("mov40"));
}

// Task 2 needs the three fluids and the radiator cap of scene 5 and the whole wheel: reported
// by whichever comes last, the wheel's last step or scene 4's next refresh, and only once.
TEST_F(Scene4CloseUps, TaskTwoIsReportedByTheWheelsLastStepWhenTheFluidsAreIn) {
    playTheLastNut(true);
}

TEST_F(Scene4CloseUps, TaskTwoIsReportedBySceneFourOnceTheFluidsFollowTheWheel) {
    playTheLastNut(false);
}

// All of task 2's conditions hold and tasvar2 is already 1, so opening the finished wheel must not
// bring the banner up again.
TEST_F(Scene4CloseUps, AFinishedWheelOpensAtItsLastStepAndReportsNothingMore) {
    given({{"puzzle4a", 1},
           {"puzzle40", 4},
           {"puzzle5e", 3},
           {"puzzle5d", 3},
           {"puzzle5b", 3},
           {"puzzle5f", 1},
           {"tasvar2", 1}});
    // Its hotspot is gone; the panel still opens from code (the scene's entry on its frame).
    const int before = banners();
    script().panels().openByCode(40);
    loop.runFor(kRedrawMs);
    EXPECT_EQ(step(40), "a5");
    EXPECT_EQ(banners(), before);
    EXPECT_EQ(saved("tasvar2"), 1);
}

// Left in the middle of an animation and entered again: what was done is saved with what it
// gives, the close-up opens at the next step and input is on.
TEST_F(Scene4CloseUps, LeftInTheMiddleOfAnAnimationEachPanelPlaysOnFromItsSavedStep) {
    struct Case {
        const char* what;
        int panel;
        std::vector<std::pair<std::string, int>> given;
        // Kept as a function so that it runs only once the case's variables are set and its
        // close-up is open.
        std::function<void()> act;
        const char* reopensAt;
        std::string variable;
        int value;
    };
    const std::vector<Case> cases = {
        {"the shelf's cloth lifting", 34, {}, [this] { tap(in(34)); }, "a2", "puzzle34", 1},
        {"the white bottle going on", 36, {{"puzzle36", 1}}, [this] { drop(27, in(36, "hit")); }, "a3", "puzzle36", 2},
        {"the blocks about to open", 38, {{"puzzle38", 2}}, [this] { pressBlocks("BGBGBG"); }, "a4", "puzzle38", 3},
        {"the last nut turning",
         40,
         {{"puzzle4a", 1}, {"puzzle40", 3}},
         [this] { tap(in(40, "b1")); },
         "a5",
         "puzzle40",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one level and set only their own variables, so whatever earlier cases
        // did stays in place for the later ones.
        given(c.given);
        visit("main4");
        open(c.panel);
        c.act();
        // Short enough to stop inside each animation. For the blocks, 100 ms falls even within the
        // quarter-second pause before they begin to open.
        loop.runFor(100);
        ASSERT_FALSE(inputOn()) << "the animation holds input";
        leaveAndReturn();
        ASSERT_EQ(level->gameMc->currentLabel(), "main4");
        EXPECT_TRUE(inputOn());
        // The animation never reached its end, so the value can be right only if it was saved when
        // the action was taken.
        EXPECT_EQ(saved(c.variable), c.value);
        // The finished wheel has no hotspot any more: its frame is set up as a scene entry does.
        if (shownIn("mov" + std::to_string(c.panel)))
            open(c.panel);
        else
            script().panels().openByCode(c.panel);
        loop.runFor(kRedrawMs);
        EXPECT_EQ(step(c.panel), c.reopensAt);
        EXPECT_TRUE(inputOn());
        close();
    }
    // Checked after the last case, so the bottle must also have stayed out of the bar through the
    // later returns to the level.
    EXPECT_FALSE(holds(27)) << "the white bottle went onto the sign before the level was left";
}

}  // namespace
}  // namespace qm::shell_test
