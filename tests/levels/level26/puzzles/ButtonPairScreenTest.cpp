// The button-pair puzzle of "zoom51" on its art through the real loop: the entry, the
// solution with its 180 ms steps, a trap, one handler per stage, the bar's reset and help,
// a skip, leaving with a step still due, and the entries after a solve.
#include <gtest/gtest.h>

#include "level_kit/puzzles/PuzzleFrame.h"
#include "tests/levels/level26/puzzles/PuzzleScreenFixture.h"

namespace qm::shell_test {
namespace {

class ButtonPairScreenTest : public PuzzleScreenFixture {
protected:
    static constexpr double kStep = ButtonPairPuzzle::kStepMs;
    void press(int b) { tap("zm51.a" + std::to_string(b)); }
    int stageShown() const { return frameOf("zm51"); }
    bool lit(int b) const { return frameOf("zm51.a" + std::to_string(b)) == 2; }
    bool anyLit() const {
        for (int b = 1; b <= 5; ++b)
            if (lit(b)) return true;
        return false;
    }
    // Stages 1 to n passed, each pair pressed and its step let fall due.
    void pass(int stages) {
        for (int s = 1; s <= stages; ++s) {
            const auto p = ButtonPairPuzzle::pair(s);
            press(p.first);
            press(p.second);
            loop.runFor(kStep + kRedrawMs);
        }
    }
};

TEST_F(ButtonPairScreenTest, TheEntryShowsStageOneUnderThePuzzleBar) {
    enter("zoom51");
    EXPECT_EQ(saved("puzzle51"), 0);
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom51");
    EXPECT_EQ(level->navigation().backFrame, "main2");
    EXPECT_EQ(level->progress().videoID1, 1);
    EXPECT_EQ(level->hints().zoomID, 20067);
    EXPECT_TRUE(level->panels().puzzle_design->visible());
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible());
    EXPECT_EQ(stageShown(), 1);
    EXPECT_FALSE(anyLit());
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shownIn("butt"));
}

TEST_F(ButtonPairScreenTest, TheFivePairsSolveItAndCloseUp16OpensOverSceneTwo) {
    // The way here: close-up 16's plate is in.
    given({{"puzzle16", 1}});
    enter("zoom51");
    for (int s = 1; s <= 4; ++s) {
        const auto p = ButtonPairPuzzle::pair(s);
        // Second of the pair first: either order counts.
        press(p.second);
        press(p.first);
        loop.runFor(kStep - 1);
        EXPECT_EQ(stageShown(), s) << "the move on waits 180 ms";
        EXPECT_TRUE(lit(p.first) && lit(p.second));
        loop.runFor(1 + kRedrawMs);
        ASSERT_EQ(stageShown(), s + 1);
        EXPECT_FALSE(anyLit());
    }
    press(1);
    EXPECT_EQ(label(), "zoom51");
    const int clicks = plays("buttonclick");
    press(3);
    EXPECT_EQ(plays("buttonclick"), clicks + 1);
    // The fifth pair at once: the result applied, scene 2 with close-up 16 open.
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(saved("puzzle51"), 2);
    EXPECT_TRUE(closeUpOpen(16));
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    EXPECT_FALSE(level->panels().puzzle_design->visible());
    // The close-up's board opens; its last step gives input back.
    loop.runFor(1000);
    EXPECT_EQ(saved("puzzle16"), 2);
    EXPECT_TRUE(inputOn());
}

TEST_F(ButtonPairScreenTest, ATrapLightsItselfAndRestartsThePuzzle180msLater) {
    enter("zoom51");
    pass(3);
    ASSERT_EQ(stageShown(), 4);
    press(5);
    EXPECT_TRUE(lit(5));
    EXPECT_FALSE(lit(1) || lit(4));
    loop.runFor(kStep - 1);
    EXPECT_EQ(stageShown(), 4);
    loop.runFor(1 + kRedrawMs);
    EXPECT_EQ(stageShown(), 1);
    EXPECT_FALSE(anyLit());
    EXPECT_EQ(saved("puzzle51"), 0);
}

TEST_F(ButtonPairScreenTest, OnlyTheStageOnShowJudgesAPress) {
    // With the handlers of stages 1 and 2 still on the buttons, 3 would be their trap.
    enter("zoom51");
    pass(2);
    ASSERT_EQ(stageShown(), 3);
    for (int b = 1; b <= 5; ++b) {
        auto button = gameAt("zm51.a" + std::to_string(b));
        EXPECT_TRUE(button->hasEventListener(EventType::PointerDown, ButtonPairScreen::handlerKey(3)));
        for (int s : {1, 2})
            EXPECT_FALSE(button->hasEventListener(EventType::PointerDown, ButtonPairScreen::handlerKey(s)));
    }
    press(3);
    loop.runFor(kStep + kRedrawMs);
    EXPECT_EQ(stageShown(), 3);
    EXPECT_TRUE(lit(3));
    press(5);
    loop.runFor(kStep + kRedrawMs);
    EXPECT_EQ(stageShown(), 4);
}

TEST_F(ButtonPairScreenTest, ATrapRightAfterACompletedPairEndsInTheNextStage) {
    enter("zoom51");
    press(1);
    press(5);
    loop.runFor(100);
    press(2);  // a trap, the pair still lit
    loop.runFor(kStep + kRedrawMs);
    EXPECT_EQ(stageShown(), 2);
    EXPECT_FALSE(anyLit());
}

TEST_F(ButtonPairScreenTest, TheBarsResetInStageThreeShowsStageOneUnlit) {
    enter("zoom51");
    pass(2);
    press(3);
    tapBar("resetbtn");
    EXPECT_EQ(label(), "zoom51");
    EXPECT_EQ(stageShown(), 1);
    EXPECT_FALSE(anyLit());
    EXPECT_EQ(saved("puzzle51"), 0);
    pass(1);
    EXPECT_EQ(stageShown(), 2) << "the fresh board plays";
}

TEST_F(ButtonPairScreenTest, TheHelpShowsPage13WithItsText) {
    addText("L26_free_hint_1", "Pairs, not traps");
    enter("zoom51");
    tapBar("identy");
    EXPECT_TRUE(shownIn("mcHintContainer"));
    EXPECT_EQ(frameOf("mcHintContainer"), 13);
    EXPECT_EQ(art::textOf(gameAt("mcHintContainer.lang_box.Txtbox1")), "Pairs, not traps");
}

TEST_F(ButtonPairScreenTest, AStepDueAfterTheScreenWasLeftDoesNothing) {
    enter("zoom51");
    press(1);
    press(5);
    tap("butt");
    EXPECT_EQ(label(), "main2");
    loop.runFor(kStep + kRedrawMs);
    EXPECT_EQ(label(), "main2");
    EXPECT_TRUE(inputOn());
    enter("zoom51");
    EXPECT_EQ(stageShown(), 1) << "the stage is not kept";
    EXPECT_FALSE(anyLit());
}

TEST_F(ButtonPairScreenTest, AGrantedSkipOpensCloseUp16AndADeclinedOneChangesNothing) {
    given({{"puzzle16", 1}});
    enter("zoom51");
    pass(1);
    screens().frame().funskip1Puzzle(false);
    EXPECT_EQ(label(), "zoom51");
    EXPECT_EQ(stageShown(), 2);
    EXPECT_TRUE(inputOn());
    press(1);
    screens().frame().funskip1Puzzle(true);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(saved("puzzle51"), 2);
    EXPECT_TRUE(closeUpOpen(16));
    // The step the press had set falls due on scene 2: nothing.
    loop.runFor(kStep + kRedrawMs);
    EXPECT_EQ(label(), "main2");
    // The close-up's board opens; its last step gives input back.
    loop.runFor(1000);
    EXPECT_EQ(saved("puzzle16"), 2);
    EXPECT_TRUE(inputOn());
}

TEST_F(ButtonPairScreenTest, AnEntryAfterTheSolveAppliesAPendingResultOnceAndThenShowsTheSolvedPicture) {
    given({{"puzzle51", 1}});
    enter("zoom51");
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(saved("puzzle51"), 2);
    EXPECT_TRUE(closeUpOpen(16));
    script().closezoom();
    enter("zoom51");
    EXPECT_EQ(label(), "zoom51");
    EXPECT_EQ(labelOf("zm51"), "a2");
    EXPECT_FALSE(shownIn("zm51.a1"));
    EXPECT_EQ(saved("puzzle51"), 2);
    tap("butt");
    EXPECT_EQ(label(), "main2");
    EXPECT_FALSE(shownIn("panell"));
}

}  // namespace
}  // namespace qm::shell_test
