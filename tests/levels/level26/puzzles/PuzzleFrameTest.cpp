// Level 26's puzzle frame through the stage and a host that answers: the price tags of the
// bar by what the host's charges recorded, the paid skip granted, declined, never answered,
// answered elsewhere or after the level has gone, the help pages of the mini-game screens, and
// the screens "zoom53" and "zoom58".
#include <gtest/gtest.h>

#include "level_kit/puzzles/PuzzleFrame.h"
#include "tests/levels/level26/puzzles/PuzzleScreenFixture.h"

namespace qm::shell_test {
namespace {

class Level26Frame : public PuzzleScreenFixture {
protected:
    bool tagShown(const std::string& button) const {
        return level->panels().puzzle_design->find(button + ".txt")->visible();
    }
    static Value list(std::initializer_list<const char*> keys) {
        Value l = Value::array();
        for (const char* k : keys) l.push(Value(k));
        return l;
    }
};

TEST_F(Level26Frame, ThePriceTagsHideForWhatTheChargesRecordedOfTheLevelAndScreen) {
    struct Case {
        const char* screen;
        std::initializer_list<const char*> paidHints, paidSkips;
        bool hintTag, skipTag;
    };
    const Case cases[] = {
        {"zoom51", {}, {}, true, true},
        // The text hint of "zoom51" is charged under 1200 + 14, its skip under puzzle 1.
        {"zoom51", {"261214"}, {"261"}, false, false},
        // The screen's own zoomID is no key any charge writes.
        {"zoom51", {"2620067"}, {"262"}, true, true},
        {"zoom51", {"11214"}, {"11"}, true, true},  // another level's keys
        // "zoom52" and "zoom53" share their text hint and so its key.
        {"zoom52", {"261216"}, {"262"}, false, false},
        {"zoom52", {"261214"}, {"261"}, true, true},
        {"zoom53", {"261216"}, {"263"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.paidHints.size() << " hints, " << c.paidSkips.size()
                                        << " skips paid");
        host.paidHard = list(c.paidHints);
        host.paidSkips = list(c.paidSkips);
        enter("main1");
        enter(c.screen);
        ASSERT_TRUE(level->panels().puzzle_design->visible());
        EXPECT_EQ(tagShown("hint_btn"), c.hintTag);
        EXPECT_EQ(tagShown("skipbtn"), c.skipTag);
    }
}

TEST_F(Level26Frame, ASkipPaidOnceIsGrantedAtOnceWithoutTheHostsPanel) {
    host.paidSkips = list({"261"});
    enter("zoom51");
    tapBar("skipbtn");
    EXPECT_EQ(host.count("reduceSkip"), 1);
    EXPECT_FALSE(host.puzzleSkipAnswer) << "no charge was asked";
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(saved("puzzle51"), 2);
    EXPECT_TRUE(closeUpOpen(16));
}

TEST_F(Level26Frame, ASkipNeverAnsweredOrDeclinedLeavesThePuzzlePlayableAndAGrantedOneOpensCloseUp16) {
    enter("zoom51");
    tap("zm51.a" + std::to_string(ButtonPairPuzzle::pair(1).first));
    for (const bool declined : {false, true}) {
        SCOPED_TRACE(declined ? "declined" : "never answered");
        host.puzzleSkipAnswer = nullptr;
        tapBar("skipbtn");
        ASSERT_TRUE(host.puzzleSkipAnswer);
        EXPECT_EQ(host.count("reduceSkip"), 0);
        if (declined) host.puzzleSkipAnswer(false);
        loop.runFor(1000);
        EXPECT_EQ(label(), "zoom51");
        EXPECT_EQ(saved("puzzle51"), 0);
        EXPECT_TRUE(tagShown("skipbtn"));
        EXPECT_TRUE(inputOn());
    }
    // The puzzle went on under the panel: the pair is finished and the stage moves on.
    tap("zm51.a" + std::to_string(ButtonPairPuzzle::pair(1).second));
    loop.runFor(ButtonPairPuzzle::kStepMs + kRedrawMs);
    EXPECT_EQ(frameOf("zm51"), 2);
    host.puzzleSkipAnswer(true);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(saved("puzzle51"), 2);
    EXPECT_TRUE(closeUpOpen(16));
    // Input comes back once the board in close-up 16 has played open.
    loop.runFor(3000);
    EXPECT_TRUE(inputOn());
}

TEST_F(Level26Frame, AGrantAnsweredAfterThePlayerLeftTheScreenChangesNothingAndKeepsInput) {
    enter("zoom51");
    tapBar("skipbtn");
    ASSERT_TRUE(host.puzzleSkipAnswer);
    tap("butt");
    ASSERT_EQ(label(), "main2");
    host.puzzleSkipAnswer(true);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(saved("puzzle51"), 0);
    EXPECT_FALSE(shownIn("panell"));
    EXPECT_TRUE(inputOn());
}

TEST_F(Level26Frame, AGrantAnsweredAfterTheLevelHasGoneIsDropped) {
    enter("zoom52");
    tapBar("skipbtn");
    ASSERT_TRUE(host.puzzleSkipAnswer);
    const Value record = level->stateRecord();
    level->removel();
    level->release();
    host.puzzleSkipAnswer(true);
    loop.runFor(1000);
    EXPECT_EQ(level->var("puzzle52"), 0);
    EXPECT_EQ(record.get("puzzle52").asInt(), 0);
}

TEST_F(Level26Frame, TheMiniGameScreensHelpShowsItsOwnPageAndItsCloseAnswers) {
    addText("L26_free_hint_3", "help of the garden");
    addText("L26_free_hint_4", "help of the pond");
    struct Case {
        const char* screen;
        int page;
        const char* text;
    };
    given({{"puzzle5f", 1}, {"ipuzzle3", 2}});
    for (const Case& c : {Case{"zoom6", 18, "help of the garden"}, Case{"zoom7", 19, "help of the pond"}}) {
        SCOPED_TRACE(c.screen);
        visit("main1");
        tap(c.screen);
        ASSERT_EQ(label(), c.screen);
        loop.runFor(kRedrawMs);
        tap(std::string(c.screen == std::string("zoom6") ? "puz1" : "mini2") + ".freehint");
        ASSERT_TRUE(shownIn("mcHintContainer"));
        EXPECT_EQ(frameOf("mcHintContainer"), c.page);
        EXPECT_EQ(art::textOf(gameAt("mcHintContainer.lang_box.Txtbox1")), c.text);
        // The box lies over the game: a finger reaches its close button.
        tap("mcHintContainer.but");
        EXPECT_FALSE(shownIn("mcHintContainer"));
    }
}

// The boards' help texts size themselves about their middle, which stays where the art has it.
TEST_F(Level26Frame, TheBoardsHelpTextsSizeThemselvesAboutTheirMiddle) {
    addText("L26_free_hint_1", "help of the buttons");
    addText("L26_free_hint_2", "help of the sliding board");
    struct Case {
        const char* screen;
        int page;
        const char* text;
    };
    for (const Case& c : {Case{"zoom51", 13, "help of the buttons"}, Case{"zoom52", 15, "help of the sliding board"}}) {
        SCOPED_TRACE(c.screen);
        enter("main1");
        enter(c.screen);
        level->panels().puzzle_design->setVisible(true);
        tapBar("identy");
        ASSERT_TRUE(shownIn("mcHintContainer"));
        EXPECT_EQ(frameOf("mcHintContainer"), c.page);
        auto* field = dynamic_cast<TextField*>(gameAt("mcHintContainer.lang_box.Txtbox1").get());
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->autoSize(), AutoSize::Center);
        EXPECT_NEAR(field->y() + field->height() / 2, 100, 0.5) << "the art's box is 200 high at y 0";
        tap("mcHintContainer.but");
    }
}

TEST_F(Level26Frame, TheEmptyPuzzleScreenOffersTheBarAndItsSkipChangesNothing) {
    enter("zoom52");
    const int zoomID = level->hints().zoomID;
    enter("zoom53");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom53");
    EXPECT_EQ(level->progress().videoID1, 3);
    EXPECT_EQ(level->navigation().backFrame, "main5");
    EXPECT_EQ(level->hints().zoomID, zoomID) << "the screen has no hint key of its own";
    EXPECT_TRUE(level->panels().puzzle_design->visible());
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible());
    tapBar("skipbtn");
    ASSERT_TRUE(host.puzzleSkipAnswer);
    host.puzzleSkipAnswer(true);
    EXPECT_EQ(label(), "zoom53");
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(tagShown("skipbtn"));
    // Its close button leads back to the garage, with the heads-up display and the bar again.
    ASSERT_TRUE(shownIn("butt"));
    tap("butt");
    EXPECT_EQ(label(), "main4");
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    EXPECT_FALSE(level->panels().puzzle_design->visible());
    EXPECT_TRUE(shownIn("mcContent"));
}

TEST_F(Level26Frame, ThePuzzleCompleteScreenAppliesAPendingResultWithTheCloseUpAtItsFirstStep) {
    struct Case {
        const char* variable;
        const char* scene;
        int closeUp;
    };
    for (const Case& c : {Case{"puzzle51", "main2", 16}, Case{"puzzle52", "main3", 29}}) {
        SCOPED_TRACE(c.variable);
        given({{"puzzle51", 0}, {"puzzle52", 0}});
        given({{c.variable, 1}});
        enter("main1");
        enter("zoom58");
        EXPECT_EQ(label(), c.scene);
        EXPECT_EQ(saved(c.variable), 2);
        EXPECT_TRUE(closeUpOpen(c.closeUp));
        // Its steps, where the close-up has them, wait at the first instead of playing on.
        if (auto steps = script().panels().stepClip(c.closeUp)) {
            EXPECT_EQ(steps->currentLabel(), "a1");
        }
        script().closezoom();
    }
    // Nothing pending: the screen stays, with input.
    enter("zoom58");
    EXPECT_EQ(label(), "zoom58");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom58");
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(level->panels().puzzle_design->visible());
}

}  // namespace
}  // namespace qm::shell_test
