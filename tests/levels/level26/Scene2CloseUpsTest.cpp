// Level 26's close-ups 13 to 24 (but the dial lock of 19) played as a player plays them on the
// shipped art: hotspots tapped, objects taken from the pictures and dropped from the bar, the
// button board waiting for its puzzle (solved or skipped), the lamp's light cycle, the notice
// board's clue, and the level left in the middle of each animation and resumed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level26/puzzles/ButtonPairPuzzle.h"
#include "levels/level26/puzzles/Level26PuzzleScreens.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

class Scene2CloseUps : public Level26PlayFixture {
protected:
    // Long enough for every step animation of these close-ups (at most nine frames).
    static constexpr double kAnimationMs = 600;

    CloseUpPanels& panels() { return script().panels(); }
    std::string n(int number) const { return "panell.n" + std::to_string(number); }
    std::string mc(int number) const { return n(number) + ".mc" + std::to_string(number); }
    std::string stepLabel(int number) { return labelOf(mc(number)); }

    // The scene shown and refreshed, its hotspot tapped once the scene takes taps, the opening's
    // first steps run.
    void open(const std::string& scene, int number) {
        visit(scene);
        // The yard's bird flies off at the first visit, with input off while it flies.
        ASSERT_TRUE(loop.runUntil([this] { return inputOn(); }, 5000));
        tap("mov" + std::to_string(number));
        loop.runFor(2 * kRedrawMs);
        ASSERT_TRUE(shownIn("panell") && labelOf("panell") == "a" + std::to_string(number));
    }
    void close() {
        tap("panell.but");
        loop.runFor(kRedrawMs);
    }
    // A tap on a clip of the picture, and the flight of what it gives into the bar.
    void take(const std::string& path) {
        tap(path);
        loop.runFor(kFlightMs + 500);
    }
    // The gate's story question answered yes (memory and record), as close-up 26 leaves it.
    void yesBranch() {
        level->presetBranch(true);
        level->store("dynamicgame", Value(true));
        given({{"puzzle26a", 1}});
    }
    // The level left now, whatever plays, and entered again from what it saved.
    void leaveAndResume() {
        leaveAndReturn();
        loop.runFor(kRedrawMs);
    }
};

TEST_F(Scene2CloseUps, ThePickUpCloseUpsGiveTheirObjectsOnceAndTheirHotspotsGo) {
    struct Object {
        int id;
        std::string clip;  // inside mc<N>
        std::string variable;
    };
    const struct Case {
        int panel;
        const char* scene;
        std::vector<Object> objects;
        const char* sceneClip;  // hidden with the hotspot ("" none)
    } cases[] = {
        {13, "main2", {{13, "obj13a", "puzzle13a"}, {14, "obj13", "puzzle13"}}, ""},
        {20, "main3", {{20, "obj20", "puzzle20"}}, "mc5"},
        {21, "main3", {{21, "obj21", "puzzle21"}}, "mc3"},
        {22, "main3", {{22, "obj22", "puzzle22"}}, "mc2"},
        {23, "main3", {{23, "obj23", "puzzle23"}}, "mc1"},
    };
    yesBranch();
    for (const Case& c : cases) {
        SCOPED_TRACE("close-up " + std::to_string(c.panel));
        open(c.scene, c.panel);
        EXPECT_TRUE(inputOn());
        for (const Object& o : c.objects) {
            take(mc(c.panel) + "." + o.clip);
            EXPECT_TRUE(holds(o.id));
            EXPECT_EQ(saved(o.variable), 1);
            EXPECT_FALSE(shownIn(mc(c.panel) + "." + o.clip));
            EXPECT_TRUE(inputOn());
        }
        close();
        EXPECT_FALSE(shownIn("mov" + std::to_string(c.panel)));
        if (*c.sceneClip) {
            EXPECT_FALSE(shownIn(c.sceneClip));
        }
        // Opened again by code, it offers nothing twice.
        panels().open(c.panel);
        loop.runFor(2 * kRedrawMs);
        for (const Object& o : c.objects) EXPECT_FALSE(shownIn(mc(c.panel) + "." + o.clip));
        close();
    }
}

TEST_F(Scene2CloseUps, OneTakenOfTwoKeepsCloseUp13OnTheSceneWithTheOtherOffered) {
    open("main2", 13);
    take(mc(13) + ".obj13");
    close();
    EXPECT_TRUE(shownIn("mov13"));
    tap("mov13");
    loop.runFor(2 * kRedrawMs);
    EXPECT_FALSE(shownIn(mc(13) + ".obj13"));
    EXPECT_TRUE(shownIn(mc(13) + ".obj13a"));
}

// The yard offers the flower bed, the well, the shed and the tree only after the gate's
// question was answered yes; the bench always.
TEST_F(Scene2CloseUps, TheYardsCloseUpsFollowTheStoryAnswer) {
    const struct {
        const char* answer;
        bool yes;
        std::vector<int> shown;
    } cases[] = {
        {"not answered", false, {21}},
        {"answered no", false, {21}},
        {"answered yes", true, {20, 21, 22, 23, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        level->presetBranch(c.yes);
        given({{"puzzle26a", c.yes ? 1 : 0}, {"puzzle26b", std::string(c.answer) == "answered no" ? 1 : 0}});
        visit("main3");
        for (int panel = 20; panel <= 24; ++panel) {
            const bool offered = std::find(c.shown.begin(), c.shown.end(), panel) != c.shown.end();
            EXPECT_EQ(shownIn("mov" + std::to_string(panel)), offered) << panel;
        }
    }
}

// Close-ups 14, 15 and 24: the need message until the object is in, a wrong object refused,
// the right one saved as it goes in, the picture played with its sounds, the object it gives.
TEST_F(Scene2CloseUps, TheDropAndTakeCloseUpsTakeTheirObjectAndGiveTheNext) {
    const struct Case {
        int panel;
        const char* scene;
        int message;
        int in;
        int out;
        std::vector<const char*> sounds;
    } cases[] = {
        {14, "main2", 7, 13, 15, {"twostick"}},
        {15, "main2", 8, 15, 16, {"attach", "globeopen"}},
        {24, "main3", 20, 22, 24, {"watertake"}},
    };
    yesBranch();
    for (const Case& c : cases) {
        SCOPED_TRACE("close-up " + std::to_string(c.panel));
        const std::string variable = "puzzle" + std::to_string(c.panel);
        open(c.scene, c.panel);
        EXPECT_EQ(stepLabel(c.panel), "a1");
        tap(mc(c.panel) + ".hit");
        EXPECT_EQ(message(), c.message);
        // Object 34 fits nowhere here: it goes back to the bar.
        drop(34, mc(c.panel) + ".hit");
        EXPECT_EQ(saved(variable), 0);
        EXPECT_TRUE(holds(34));
        EXPECT_EQ(stepLabel(c.panel), "a1");

        std::vector<int> before;
        for (const char* s : c.sounds) before.push_back(plays(s));
        drop(c.in, mc(c.panel) + ".hit");
        EXPECT_EQ(saved(variable), 1) << "saved as the object goes in";
        EXPECT_FALSE(holds(c.in));
        EXPECT_FALSE(inputOn());
        loop.runFor(kAnimationMs);
        EXPECT_EQ(stepLabel(c.panel), "a2");
        EXPECT_TRUE(inputOn());
        for (std::size_t i = 0; i < c.sounds.size(); ++i) EXPECT_EQ(plays(c.sounds[i]), before[i] + 1) << c.sounds[i];

        const std::string given = mc(c.panel) + ".obj" + std::to_string(c.panel);
        take(given);
        EXPECT_TRUE(holds(c.out));
        EXPECT_EQ(saved(variable), 2);
        close();
        EXPECT_FALSE(shownIn("mov" + std::to_string(c.panel)));
        objects().bar().visiblefalse(34);
    }
}

// Whatever moment the level is left at while a drop plays, the record has the object in and
// the close-up reopens at its next step with what it gives offered and input on.
TEST_F(Scene2CloseUps, ADropLeftHalfwayReopensAtItsNextStep) {
    const struct Case {
        int panel;
        const char* scene;
        int in;
        std::string step;     // where the drop is made ("a1" or "a2")
        std::string reopens;  // the step the reopened close-up rests on
        std::string offered;  // "" nothing
    } cases[] = {
        {14, "main2", 13, "a1", "a2", "obj14"},  {15, "main2", 15, "a1", "a2", "obj15"},
        {16, "main2", 16, "a1", "a2", "zoom51"}, {17, "main2", 12, "a1", "a2", ""},
        {17, "main2", 14, "a2", "a3", "mc17a"},  {24, "main3", 22, "a1", "a2", "obj24"},
    };
    for (const Case& c : cases) {
        for (double after : {0.0, kRedrawMs * 2, kRedrawMs * 4}) {
            SCOPED_TRACE("close-up " + std::to_string(c.panel) + " left " + std::to_string(after) +
                         " ms into the drop");
            const std::string variable = "puzzle" + std::to_string(c.panel);
            for (const char* v : {"puzzle14", "puzzle15", "puzzle16", "puzzle17", "puzzle24", "puzzle51"})
                given({{v, 0}});
            if (c.step == "a2") given({{variable, 1}});
            yesBranch();
            open(c.scene, c.panel);
            ASSERT_EQ(stepLabel(c.panel), c.step);
            drop(c.in, mc(c.panel) + ".hit");
            loop.runFor(after);
            leaveAndResume();
            EXPECT_EQ(saved(variable), c.step == "a1" ? 1 : 2);
            EXPECT_FALSE(holds(c.in));
            open(c.scene, c.panel);
            EXPECT_EQ(stepLabel(c.panel), c.reopens);
            EXPECT_TRUE(inputOn());
            if (!c.offered.empty()) {
                EXPECT_TRUE(shownIn(mc(c.panel) + "." + c.offered));
            }
            close();
        }
    }
}

// An object in flight when the level is left is either in the bar with its place marked as
// taken, or still offered at its place: never lost, never given twice.
TEST_F(Scene2CloseUps, AnObjectLeftInFlightIsInTheBarOrStillOffered) {
    const struct Case {
        int panel;
        const char* scene;
        std::vector<std::pair<std::string, int>> before;
        std::string clip;
        int id;
        std::string variable;
        int takenAt;
    } cases[] = {
        {13, "main2", {}, "obj13a", 13, "puzzle13a", 1},
        {14, "main2", {{"puzzle14", 1}}, "obj14", 15, "puzzle14", 2},
        {16, "main2", {{"puzzle16", 2}, {"puzzle51", 2}}, "obj16", 17, "puzzle16", 3},
        {22, "main3", {}, "obj22", 22, "puzzle22", 1},
        {24, "main3", {{"puzzle24", 1}}, "obj24", 24, "puzzle24", 2},
    };
    for (const Case& c : cases) {
        // Before the copy flies, while it flies, as it lands and after.
        for (double after : {0.0, 400.0, 700.0, 1200.0}) {
            SCOPED_TRACE("close-up " + std::to_string(c.panel) + " left " + std::to_string(after) +
                         " ms into the flight");
            yesBranch();
            given({{c.variable, c.takenAt - 1}});
            given(c.before);
            objects().bar().visiblefalse(c.id);
            // Opened by code: a hotspot hidden by an earlier round stays hidden on this visit.
            visit(c.scene);
            panels().open(c.panel);
            loop.runFor(2 * kRedrawMs);
            tap(mc(c.panel) + "." + c.clip);
            loop.runFor(after);
            leaveAndResume();
            const bool taken = saved(c.variable) >= c.takenAt;
            EXPECT_EQ(holds(c.id), taken);
            // Opened by code too: a hotspot whose close-up is done is gone from the scene.
            visit(c.scene);
            panels().open(c.panel);
            loop.runFor(2 * kRedrawMs);
            EXPECT_EQ(shownIn(mc(c.panel) + "." + c.clip), !taken);
            EXPECT_TRUE(inputOn());
            close();
        }
    }
}

class Close16 : public Scene2CloseUps {
protected:
    Level26PuzzleScreens& screens() { return script().puzzleScreens(); }
    // Close-up 16 with the metal plate in, resting on "a2" before the puzzle.
    void plateIn() {
        open("main2", 16);
        tap(mc(16) + ".hit");
        EXPECT_EQ(message(), 9);
        drop(16, mc(16) + ".hit");
        EXPECT_EQ(saved("puzzle16"), 1);
        loop.runFor(kAnimationMs);
        ASSERT_EQ(stepLabel(16), "a2");
    }
    // The five pairs pressed; the last one applies the result at once.
    void solveButtons() {
        for (int s = 1; s <= 5; ++s) {
            const auto p = ButtonPairPuzzle::pair(s);
            tap("zm51.a" + std::to_string(p.first));
            tap("zm51.a" + std::to_string(p.second));
            if (s < 5) loop.runFor(ButtonPairPuzzle::kStepMs + kRedrawMs);
        }
    }
    void playThroughTheBoard(bool skip);
};

// The plate in, the board rests with the way into the button-pair puzzle (closing and
// opening again changes nothing); the puzzle solved or skipped brings the level back with
// the board opening, and it gives the brake fluid.
void Close16::playThroughTheBoard(bool skip) {
    plateIn();
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shownIn(mc(16) + ".zoom51"));
    close();
    EXPECT_TRUE(shownIn("mov16"));
    open("main2", 16);
    EXPECT_EQ(stepLabel(16), "a2");
    tap(mc(16) + ".zoom51");
    loop.runFor(2 * kRedrawMs);
    ASSERT_EQ(level->gameMc->currentLabel(), "zoom51");
    const int slides = plays("metalslide");
    if (skip)
        screens().frame().funskip1Puzzle(true);
    else
        solveButtons();
    EXPECT_EQ(level->gameMc->currentLabel(), "main2");
    EXPECT_EQ(saved("puzzle51"), 2);
    ASSERT_TRUE(shownIn(n(16)));
    // The board opens from where the plate left it; the brake fluid only once it is open.
    loop.runFor(2 * kRedrawMs);
    EXPECT_NE(stepLabel(16), "a3");
    EXPECT_EQ(saved("puzzle16"), 1);
    loop.runFor(kAnimationMs);
    EXPECT_EQ(stepLabel(16), "a3");
    EXPECT_EQ(saved("puzzle16"), 2);
    EXPECT_EQ(plays("metalslide"), slides) << "the plate's slide is not played again";
    EXPECT_TRUE(inputOn());
    take(mc(16) + ".obj16");
    EXPECT_TRUE(holds(17));
    EXPECT_EQ(saved("puzzle16"), 3);
    close();
    EXPECT_FALSE(shownIn("mov16"));
}

TEST_F(Close16, SolvingTheButtonPuzzleOpensTheBoardForTheBrakeFluid) {
    playThroughTheBoard(false);
}
TEST_F(Close16, SkippingTheButtonPuzzleOpensTheBoardAlike) {
    playThroughTheBoard(true);
}

TEST_F(Close16, OpenedWithTheBoardOpenItShowsTheBrakeFluidAtOnce) {
    given({{"puzzle16", 2}, {"puzzle51", 2}});
    const int slides = plays("metalslide");
    open("main2", 16);
    EXPECT_EQ(stepLabel(16), "a3");
    EXPECT_TRUE(shownIn(mc(16) + ".obj16"));
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(plays("metalslide"), slides);
}

// The puzzle solved, the level left while the board opens: puzzle16 is still 1, and the next
// opening plays the board open again and offers the brake fluid.
TEST_F(Close16, LeftWhileTheBoardOpensItOpensAgainOnTheNextVisit) {
    given({{"puzzle16", 1}, {"puzzle51", 0}});
    open("main2", 16);
    tap(mc(16) + ".zoom51");
    loop.runFor(2 * kRedrawMs);
    solveButtons();
    ASSERT_FALSE(inputOn());
    leaveAndResume();
    EXPECT_EQ(saved("puzzle51"), 2);
    EXPECT_EQ(saved("puzzle16"), 1);
    if (level->gameMc->currentLabel() != "main2") visit("main2");
    open("main2", 16);
    loop.runFor(kAnimationMs);
    EXPECT_EQ(stepLabel(16), "a3");
    EXPECT_EQ(saved("puzzle16"), 2);
    EXPECT_TRUE(inputOn());
    take(mc(16) + ".obj16");
    EXPECT_TRUE(holds(17));
}

class Close17 : public Scene2CloseUps {
protected:
    int light() const { return art::currentFrame(gameAt(mc(17) + ".mc17a")); }
    void press() { tap(mc(17) + ".mc17a"); }
};

TEST_F(Close17, TheWrenchThenTheHexKeyMendTheLamp) {
    open("main2", 17);
    tap(mc(17) + ".hit");
    EXPECT_EQ(message(), 5);
    // The hex key comes second.
    drop(14, mc(17) + ".hit");
    EXPECT_EQ(saved("puzzle17"), 0);
    EXPECT_TRUE(holds(14));
    const int swoosh = plays("swooshattach");
    drop(12, mc(17) + ".hit");
    EXPECT_EQ(saved("puzzle17"), 1);
    loop.runFor(kAnimationMs);
    EXPECT_EQ(stepLabel(17), "a2");
    EXPECT_EQ(plays("swooshattach"), swoosh + 1);
    loop.runFor(LevelTexts::kMessageMs);
    tap(mc(17) + ".hit");
    EXPECT_EQ(message(), 5);
    const int attach = plays("attach");
    drop(14, mc(17) + ".hit");
    EXPECT_EQ(saved("puzzle17"), 2);
    EXPECT_FALSE(holds(14));
    loop.runFor(kAnimationMs);
    EXPECT_EQ(stepLabel(17), "a3");
    EXPECT_EQ(plays("attach"), attach + 1);
    EXPECT_EQ(light(), 1);
    EXPECT_TRUE(inputOn());
}

TEST_F(Close17, FivePressesRunTheLightsOnceRoundAndTheCycleIsKnown) {
    given({{"puzzle17", 2}});
    open("main2", 17);
    ASSERT_EQ(stepLabel(17), "a3");
    const int glows = plays("lightglow");
    for (int frame = 2; frame <= 5; ++frame) {
        press();
        EXPECT_EQ(light(), frame);
        EXPECT_EQ(saved("puzzle17a"), 0);
    }
    press();
    EXPECT_EQ(light(), 1);
    EXPECT_EQ(saved("puzzle17a"), 1);
    EXPECT_EQ(plays("lightglow"), glows + 5);
    // Further rounds change nothing; one press is one step, however often the set-up ran.
    for (int k = 0; k < 7; ++k) press();
    EXPECT_EQ(light(), 3);
    EXPECT_EQ(saved("puzzle17a"), 1);
    // Each opening starts on the first light.
    close();
    open("main2", 17);
    EXPECT_EQ(light(), 1);
}

TEST_F(Close17, TheLightCycleAndTheNoticeBoardAreSavedClues) {
    given({{"puzzle17", 2}});
    open("main2", 18);
    EXPECT_EQ(saved("puzzle18"), 1);
    close();
    open("main2", 17);
    for (int k = 0; k < 4; ++k) press();
    leaveAndResume();
    EXPECT_EQ(saved("puzzle17a"), 0) << "four lights are not a cycle";
    open("main2", 17);
    for (int k = 0; k < 5; ++k) press();
    leaveAndResume();
    EXPECT_EQ(saved("puzzle17a"), 1);
    EXPECT_EQ(saved("puzzle18"), 1);
}

}  // namespace
}  // namespace qm::shell_test
