// The yard's close-ups 25 to 33 played as a player plays them: hotspots tapped, objects
// dragged from the bar onto what needs them, the postbox's wheels turned, the story question
// of the gate answered both ways, and the level left in the middle of an animation and
// resumed from what it saved.
#include <gtest/gtest.h>

#include <array>

#include "level_kit/puzzles/PuzzleFrame.h"
#include "level_runtime/LevelTexts.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {
namespace {

const char* const kYesWalkthrough = "https://video.example.invalid/quellmere/walkthrough/level-26-hard-yes";

class Scene3CloseUps : public Level26PlayFixture {
protected:
    void SetUp() override {
        Level26PlayFixture::SetUp();
        for (int k = 1; k <= 3; ++k) addText("L26_Dynamictext_" + std::to_string(k), "question " + std::to_string(k));
        startPlay();
    }
    // The level's opening banner gone, so the finger reaches the scene.
    void startPlay() { loop.runFor(LevelTexts::kMessageMs + 100); }
    // The yard entered with the story answered one way (and the values given).
    void yard(const std::vector<std::pair<std::string, int>>& values, bool yes) {
        given({{yes ? "puzzle26a" : "puzzle26b", 1}, {"puzzle26c", 1}});
        given(values);
        branch(yes);
        enter("main3");
    }
    // The scene entered and its animated spots settled (they hold input while they start).
    void enter(const std::string& scene) {
        visit(scene);
        settle(300);
    }
    void branch(bool yes) {
        level->presetBranch(yes);
        level->store("dynamicgame", Value(yes));
    }
    // A hotspot of the scene tapped and its panel's first steps run.
    void open(int panel) {
        tap("mov" + std::to_string(panel));
        loop.runFor(kRedrawMs);
    }
    void settle(double ms = 500) { loop.runFor(ms); }
    // A fresh level, in scene 1.
    void restart() {
        reattach(Value());
        startPlay();
    }
    std::string at(int panel) { return labelOf("panell.n" + std::to_string(panel) + ".mc" + std::to_string(panel)); }
    std::string in(int panel, const std::string& child) {
        return "panell.n" + std::to_string(panel) + ".mc" + std::to_string(panel) + "." + child;
    }
    bool panelShows(int panel) { return shownIn("panell") && art::currentFrame(gameAt("panell")) == panel; }
    void closePanel() {
        tap("panell.but");
        settle(100);
    }
    bool questionShows() { return shownIn("atxt"); }
    // Wheel k of the postbox turned until it shows `to`.
    void turnWheel(int k, int to) {
        for (int i = 0; i < 10 && art::currentFrame(gameAt(in(28, "solvingn28f.s" + std::to_string(k)))) != to; ++i)
            tap(in(28, "solvingn28f.s" + std::to_string(k)));
    }
    void setCode(const std::array<int, 5>& code) {
        for (int k = 1; k <= 5; ++k) turnWheel(k, code[static_cast<std::size_t>(k - 1)]);
    }
};

// ---------------------------------------------------------------- 25, the bird

TEST_F(Scene3CloseUps, TheBirdTakesTheBucketAndTheFunnelInEitherOrderAndFliesOff) {
    for (const auto& order : {std::array<int, 2>{24, 23}, std::array<int, 2>{23, 24}}) {
        SCOPED_TRACE(order[0]);
        restart();
        yard({}, true);
        open(25);
        EXPECT_EQ(at(25), "a1");
        tap(in(25, "hit"));
        EXPECT_EQ(message(), 21);
        drop(order[0], in(25, "hit"));
        settle(200);
        EXPECT_FALSE(holds(order[0]));
        EXPECT_EQ(shownIn(in(25, "i1")), order[0] == 24);
        EXPECT_EQ(shownIn(in(25, "i2")), order[0] == 23);
        EXPECT_EQ(level->var("puzzle25"), 0);
        EXPECT_EQ(at(25), "a1");
        // A part already placed is refused: it stays in the bar.
        drop(order[0], in(25, "hit"));
        settle(200);
        EXPECT_TRUE(holds(order[0]));
        objects().bar().visiblefalse(order[0]);
        const int flights = plays("birdfly");
        drop(order[1], in(25, "hit"));
        loop.runFor(100);
        EXPECT_EQ(level->var("puzzle25"), 0);
        settle();
        EXPECT_EQ(saved("puzzle25"), 1);
        EXPECT_EQ(at(25), "a2");
        EXPECT_EQ(plays("birdfly"), flights + 1);
        EXPECT_TRUE(inputOn());
        closePanel();
        EXPECT_FALSE(shownIn("mov25"));
        EXPECT_EQ(labelOf("bird"), "a3");
    }
}

// ---------------------------------------------------------------- 26, the gate and the question

TEST_F(Scene3CloseUps, TheGateAsksItsQuestionAtEveryOpeningUntilItIsAnswered) {
    enter("main3");
    for (const char* spot : {"mov20", "mov22", "mov23", "mov24", "mov25", "mov27", "mov28"})
        EXPECT_FALSE(shownIn(spot)) << spot;
    open(26);
    EXPECT_FALSE(questionShows());
    settle(300);
    ASSERT_TRUE(questionShows());
    EXPECT_EQ(art::textOf(gameAt("atxt.lang_box.Txtbox1")), "question 1");
    EXPECT_EQ(art::textOf(gameAt("atxt.lang_box3.Txtbox1")), "question 3");
    for (const char* box : {"atxt.lang_box", "atxt.lang_box2", "atxt.lang_box3"})
        EXPECT_EQ(art::currentFrame(gameAt(box)), 2) << box;  // the English variant
    // While it shows, the gate's Close takes no press: the question waits for its answer.
    DisplayObject* under = stage.objectUnderPoint(centre(gameAt("panell.but")).x, centre(gameAt("panell.but")).y);
    EXPECT_FALSE(under && gameAt("panell.but")->contains(under));
    closePanel();
    EXPECT_TRUE(panelShows(26));
    EXPECT_TRUE(questionShows());
    // Closed by the game unanswered (a hint that sends the player to the yard), the question
    // goes with the gate, the Close takes presses again, and the question is asked again.
    script().closezoom();
    EXPECT_FALSE(questionShows());
    EXPECT_TRUE(gameAt("panell.but")->mouseEnabled());
    open(26);
    settle(300);
    EXPECT_TRUE(questionShows());
    EXPECT_EQ(level->var("puzzle26c"), 0);
    script().closezoom();
    // Closed within the delay, the gate asks nothing over the scene.
    open(26);
    closePanel();
    EXPECT_FALSE(shownIn("panell"));
    settle(400);
    EXPECT_FALSE(questionShows());
}

TEST_F(Scene3CloseUps, EitherAnswerIsFinalAndOpensItsOwnWay) {
    const struct {
        const char* button;
        bool yes;
        bool gateStays;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {"atxt.yes", true, true, {"mov20", "mov22", "mov23", "mov24", "mov25", "mov26"}, {"mov27", "mov28"}},
        {"atxt.no", false, false, {"mov27", "mov28"}, {"mov20", "mov22", "mov23", "mov24", "mov25", "mov26"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        restart();
        level->presetProcount(38);
        enter("main3");
        open(26);
        settle(300);
        tap(c.button);
        settle(100);
        EXPECT_FALSE(questionShows());
        EXPECT_EQ(panelShows(26), c.gateStays);
        EXPECT_EQ(saved("puzzle26a"), c.yes ? 1 : 0);
        EXPECT_EQ(saved("puzzle26b"), c.yes ? 0 : 1);
        EXPECT_EQ(saved("puzzle26c"), 1);
        EXPECT_EQ(level->mode().dynamicgame, c.yes);
        EXPECT_EQ(level->stateRecord().get("dynamicgame").asBool(), c.yes);
        EXPECT_EQ(level->progress().procount, 38);  // the answer is no step
        for (const char* spot : c.shown) EXPECT_TRUE(shownIn(spot)) << spot;
        for (const char* spot : c.hidden) EXPECT_FALSE(shownIn(spot)) << spot;
        if (c.yes) {
            EXPECT_EQ(host.fields.arrWalkthroughUrl.at(26).asText(), kYesWalkthrough);
        }
        // The scene entered again: its refresh agrees, nothing of the gate shows, and the
        // question never comes back.
        enter("main2");
        enter("main3");
        settle(400);
        EXPECT_EQ(message(), 0);
        EXPECT_FALSE(questionShows());
        for (const char* spot : c.shown) EXPECT_TRUE(shownIn(spot)) << spot;
        for (const char* spot : c.hidden) EXPECT_FALSE(shownIn(spot)) << spot;
        if (!c.yes) continue;
        // After yes, with the bird still there: the gate says so and refuses the seed.
        open(26);
        settle(400);
        EXPECT_FALSE(questionShows());
        EXPECT_EQ(message(), 21);
        drop(20, in(26, "hit"));
        settle();
        EXPECT_EQ(level->var("puzzle26"), 0);
        EXPECT_TRUE(holds(20));
    }
}

TEST_F(Scene3CloseUps, TheSeedInTheFeederGivesTheBattery) {
    yard({{"puzzle25", 1}}, true);
    open(26);
    EXPECT_FALSE(shownIn("panell.n26.bird"));
    tap(in(26, "hit"));
    EXPECT_EQ(message(), 22);
    drop(20, in(26, "hit"));
    settle();
    EXPECT_EQ(saved("puzzle26"), 1);
    EXPECT_FALSE(holds(20));
    EXPECT_EQ(at(26), "a2");
    EXPECT_EQ(plays("pick"), 1);
    tap(in(26, "obj26"));
    settle(1500);
    EXPECT_TRUE(holds(25));
    EXPECT_EQ(saved("puzzle26"), 2);
    closePanel();
    EXPECT_FALSE(shownIn("mov26"));
}

// ---------------------------------------------------------------- 27 and 28, the postbox

TEST_F(Scene3CloseUps, ThePostboxLockOpensOnTheCodeOnceTheClueWasSeen) {
    yard({}, false);
    open(28);
    EXPECT_EQ(at(28), "a1");
    EXPECT_FALSE(gameAt(in(28, "solvingn28f")));  // the postbox is shut
    tap("panell.n28.mc28");
    settle();
    EXPECT_EQ(at(28), "a2");
    EXPECT_FALSE(gameAt("panell.n28.mc28")->buttonMode()) << "a tap on the postbox does nothing now";
    // Before the clue, the hit covers the lock.
    EXPECT_TRUE(shownIn(in(28, "hit")));
    tap(in(28, "hit"));
    EXPECT_EQ(message(), 23);
    closePanel();
    given({{"slide4", 1}});
    open(27);
    EXPECT_EQ(saved("puzzle27"), 1);
    closePanel();
    open(28);
    EXPECT_EQ(at(28), "a2");
    EXPECT_FALSE(shownIn(in(28, "hit")));
    EXPECT_TRUE(shownIn("panell.n28.slide4"));
    EXPECT_EQ(level->panels().hintUI->parent(), gameAt("panell.n28.hintUI2").get());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(art::currentFrame(gameAt(in(28, "solvingn28f.s" + std::to_string(k)))), 5);
    // A wheel on 10 steps to 1; wrong codes show nothing.
    turnWheel(1, 10);
    tap(in(28, "solvingn28f.s1"));
    EXPECT_EQ(art::currentFrame(gameAt(in(28, "solvingn28f.s1"))), 1);
    setCode({1, 8, 8, 1, 6});
    EXPECT_EQ(message(), 0);
    EXPECT_EQ(level->var("puzzle28"), 1);
    const int progress = level->progress().procount;
    tap(in(28, "solvingn28f.s5"));
    EXPECT_EQ(saved("puzzle28"), 2);
    EXPECT_EQ(level->progress().procount, progress) << "the lock is no progress step";
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(shownIn("panell.n28.slide4"));
    EXPECT_NE(level->panels().hintUI->parent(), gameAt("panell.n28.hintUI2").get());
    loop.runFor(200);
    EXPECT_EQ(at(28), "a2");
    settle();
    EXPECT_EQ(at(28), "a3");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(plays("postboxopen"), 1);
    tap("panell.n28.mc28");
    settle();
    tap("panell.n28.mc28");
    settle();
    EXPECT_EQ(at(28), "a5");
    EXPECT_EQ(level->progress().procount, progress + 2) << "a step each tap";
    EXPECT_EQ(plays("letteropen"), 1);
    tap(in(28, "obj28"));
    settle(1500);
    EXPECT_TRUE(holds(25));
    EXPECT_EQ(saved("puzzle28"), 5);
    closePanel();
    EXPECT_FALSE(shownIn("mov27"));
    EXPECT_FALSE(shownIn("mov28"));
}

TEST_F(Scene3CloseUps, ThePostboxWheelsStartOnFiveAtEveryOpening) {
    yard({{"puzzle27", 1}, {"puzzle28", 1}}, false);
    open(28);
    setCode({2, 3, 4, 5, 6});
    closePanel();
    open(28);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(art::currentFrame(gameAt(in(28, "solvingn28f.s" + std::to_string(k)))), 5);
    // The clue card shows only while earned, the lock shut and the clue seen.
    EXPECT_FALSE(shownIn("panell.n28.slide4"));
}

// ---------------------------------------------------------------- 29 and 30, the fuse box

TEST_F(Scene3CloseUps, TheFuseBoxWaitsForTheBoardThenItsLeverSwitchesTheCurrentOff) {
    yard({}, false);
    open(30);
    EXPECT_EQ(message(), 10);
    EXPECT_EQ(art::currentFrame(gameAt("panell.n30.mc30")), 1);
    EXPECT_GE(plays("current"), 1);
    closePanel();
    open(29);
    tap("panell.n29.mc29");
    settle();
    EXPECT_EQ(at(29), "a2");
    tap(in(29, "hit"));
    EXPECT_EQ(message(), 19);
    drop(25, in(29, "hit"));
    settle();
    EXPECT_EQ(saved("puzzle29"), 2);
    EXPECT_EQ(at(29), "a3");
    // The board is the way on: the panel rests until it is in order.
    settle(2000);
    EXPECT_EQ(at(29), "a3");
    EXPECT_TRUE(inputOn());
    tap(in(29, "zoom52"));
    settle(100);
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom52");
    // The board in order: back in the yard over the fuse box, which plays on to its lever.
    level->setVar("puzzle52", 1);
    script().puzzleFrame().puzzle_Completed();
    settle();
    EXPECT_EQ(level->gameMc->currentLabel(), "main3");
    EXPECT_TRUE(panelShows(29));
    EXPECT_EQ(at(29), "a4");
    EXPECT_EQ(saved("puzzle29"), 3);
    const int progress = level->progress().procount;
    EXPECT_FALSE(shownIn(in(29, "zoom52")));
    EXPECT_TRUE(inputOn());
    const int current = plays("current");
    tap("panell.n29.mc29");
    settle();
    EXPECT_EQ(saved("puzzle29"), 4);
    EXPECT_EQ(level->progress().procount, progress + 1) << "the lever is a step, its readiness none";
    EXPECT_EQ(plays("liveroff"), 1);
    EXPECT_TRUE(panelShows(30));
    EXPECT_EQ(art::currentFrame(gameAt("panell.n30.mc30")), 2);
    EXPECT_FALSE(shownIn("currenT")) << "no sparks in the yard beside a dead cable";
    EXPECT_EQ(plays("current"), current + 1);
    EXPECT_NE(message(), 10);
    EXPECT_TRUE(inputOn());
    closePanel();
    for (const char* gone : {"mov29", "mov30", "currenT"}) EXPECT_FALSE(shownIn(gone)) << gone;
    EXPECT_TRUE(shownIn("mov31"));
}

// ---------------------------------------------------------------- 31 to 33, the shutter

TEST_F(Scene3CloseUps, BothLocksTakeTheFuseAndTheWireInEitherOrderThenTheShutterOpens) {
    for (const auto& order : {std::array<int, 2>{32, 33}, std::array<int, 2>{33, 32}}) {
        SCOPED_TRACE(order[0]);
        restart();
        yard({{"puzzle29", 4}}, true);
        objects().bar().visibletrue(19);
        objects().bar().visibletrue(21);
        const int slides = plays("lockslide"), shutters = plays("shutter");
        open(31);
        for (int i = 0; i < 2; ++i) {
            const int n = order[static_cast<std::size_t>(i)];
            const bool first = i == 0;
            tap(n == 32 ? "panell.n31.a1" : "panell.n31.a2");
            settle(100);
            ASSERT_TRUE(panelShows(n));
            tap(in(n, "hit"));
            EXPECT_EQ(message(), 11);
            drop(19, in(n, "hit"));
            settle();
            EXPECT_EQ(at(n), "a2");
            EXPECT_EQ(holds(19), first);  // the first lock gives the fuse back
            EXPECT_EQ(message() == 35, first) << "a fuse back in the bag says so";
            drop(21, in(n, "hit"));
            settle();
            EXPECT_EQ(at(n), "a3");
            EXPECT_EQ(holds(21), first);
            EXPECT_EQ(message() == 36, first) << "a wire back in the bag says so";
            tap("panell.n" + std::to_string(n) + ".mc" + std::to_string(n));
            settle();
            EXPECT_EQ(saved("puzzle" + std::to_string(n)), 3);
            EXPECT_EQ(plays("lockslide"), slides + i + 1);
            EXPECT_TRUE(inputOn());
            ASSERT_TRUE(panelShows(31));
            EXPECT_FALSE(shownIn(n == 32 ? "panell.n31.a1" : "panell.n31.a2"));
            EXPECT_FALSE(shownIn(in(31, n == 32 ? "l1" : "l2")));
        }
        EXPECT_EQ(at(31), "a2");
        EXPECT_EQ(saved("puzzle31"), 1);
        EXPECT_EQ(plays("shutter"), shutters + 1);
        EXPECT_TRUE(inputOn());
        closePanel();
        EXPECT_FALSE(shownIn("mov31"));
        EXPECT_TRUE(shownIn("main4"));
    }
}

TEST_F(Scene3CloseUps, ClosingALockPanelLeavesTheYardWithNoPanelOpen) {
    yard({{"puzzle29", 4}}, true);
    open(31);
    tap("panell.n31.a2");
    settle(100);
    ASSERT_TRUE(panelShows(33));
    closePanel();
    EXPECT_FALSE(shownIn("panell"));
    EXPECT_EQ(art::currentFrame(gameAt("panell")), 1);
    EXPECT_TRUE(shownIn("mov31"));
}

// ---------------------------------------------------------------- left mid-animation

TEST_F(Scene3CloseUps, ALevelLeftDuringAnAnimationResumesWithTheWayOnOpen) {
    const struct {
        const char* name;
        bool yes;
        std::vector<std::pair<std::string, int>> values;
        std::vector<int> carried;
        int panel;
        std::function<void()> act;    // ends mid-animation
        std::function<void()> check;  // after the return, in the yard
    } cases[] = {
        {"the bird's second part",
         true,
         {{"puzzle25a", 1}},
         {23},
         25,
         [this] { drop(23, in(25, "hit")); },
         [this] {
             // Left within 150 ms of the last part: that part comes back with the bird.
             EXPECT_EQ(saved("puzzle25b"), 0);
             EXPECT_TRUE(holds(23));
             open(25);
             EXPECT_TRUE(shownIn(in(25, "i1")));
             drop(23, in(25, "hit"));
             settle();
             EXPECT_EQ(saved("puzzle25"), 1);
             EXPECT_EQ(at(25), "a2");
         }},
        {"the seed in the feeder",
         true,
         {{"puzzle25", 1}},
         {20},
         26,
         [this] { drop(20, in(26, "hit")); },
         [this] {
             open(26);
             EXPECT_EQ(at(26), "a2");
             tap(in(26, "obj26"));
             settle(1500);
             EXPECT_TRUE(holds(25));
         }},
        {"the postbox opening",
         false,
         {{"puzzle27", 1}, {"puzzle28", 1}},
         {},
         28,
         [this] {
             setCode({1, 8, 8, 1, 7});
         },
         [this] {
             open(28);
             EXPECT_EQ(at(28), "a3");
             EXPECT_TRUE(inputOn());
         }},
        {"the fuse box's lever",
         false,
         {{"puzzle29", 3}, {"puzzle52", 2}},
         {},
         29,
         [this] { tap("panell.n29.mc29"); },
         [this] {
             EXPECT_EQ(saved("puzzle29"), 4);
             EXPECT_TRUE(shownIn("mov31"));
         }},
        {"the first lock's fuse",
         true,
         {{"puzzle29", 4}},
         {19, 21},
         31,
         [this] {
             tap("panell.n31.a1");
             settle(100);
             drop(19, in(32, "hit"));
         },
         [this] {
             EXPECT_FALSE(holds(19));
             open(31);
             tap("panell.n31.a1");
             settle();
             EXPECT_EQ(at(32), "a2");
             EXPECT_TRUE(holds(19));  // given back for the other lock
         }},
        {"the shutter rolling up",
         true,
         {{"puzzle29", 4}, {"puzzle32", 3}, {"puzzle33", 3}},
         {},
         31,
         [this] { loop.runFor(0); },
         [this] {
             EXPECT_EQ(saved("puzzle31"), 0);
             ASSERT_TRUE(shownIn("mov31"));
             open(31);
             settle();
             EXPECT_EQ(saved("puzzle31"), 1);
             EXPECT_TRUE(inputOn());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        yard(c.values, c.yes);
        for (int id : c.carried) objects().bar().visibletrue(id);
        open(c.panel);
        c.act();
        leaveAndReturn();
        enter("main3");
        EXPECT_TRUE(inputOn());
        EXPECT_FALSE(shownIn("panell"));
        c.check();
    }
}

}  // namespace
}  // namespace qm::shell_test
