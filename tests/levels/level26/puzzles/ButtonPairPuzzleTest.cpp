// The button-pair puzzle without its screen: the pairs and traps of each stage, the solution
// in both orders, a trap, a repeated press, a trap after a completed pair, the restart.
#include <gtest/gtest.h>

#include "levels/level26/puzzles/ButtonPairPuzzle.h"

namespace qm {
namespace {

using Step = ButtonPairPuzzle::Step;
using Kind = ButtonPairPuzzle::Step::Kind;

// The steps a press left, applied as their delays fall due (in the order they were set).
void fallDue(ButtonPairPuzzle& p, const ButtonPairPuzzle::Press& press) {
    for (const Step& s : press.due) p.apply(s);
}

TEST(ButtonPairPuzzle, EachStageHasItsPairAndThreeTraps) {
    const int pairs[5][2] = {{1, 5}, {1, 5}, {3, 5}, {1, 4}, {1, 3}};
    for (int s = 1; s <= 5; ++s) {
        int traps = 0;
        for (int b = 1; b <= 5; ++b) {
            const bool inPair = b == pairs[s - 1][0] || b == pairs[s - 1][1];
            EXPECT_EQ(ButtonPairPuzzle::isTrap(s, b), !inPair) << "stage " << s << " button " << b;
            traps += ButtonPairPuzzle::isTrap(s, b);
        }
        EXPECT_EQ(traps, 3);
    }
    EXPECT_THROW(ButtonPairPuzzle::isTrap(6, 1), std::out_of_range);
    EXPECT_THROW(ButtonPairPuzzle().press(0), std::out_of_range);
}

TEST(ButtonPairPuzzle, TheFivePairsSolveItInEitherOrder) {
    const int pairs[5][2] = {{1, 5}, {1, 5}, {3, 5}, {1, 4}, {1, 3}};
    for (bool reversed : {false, true}) {
        ButtonPairPuzzle p;
        for (int s = 1; s <= 5; ++s) {
            ASSERT_EQ(p.stage(), s);
            const int first = pairs[s - 1][reversed ? 1 : 0], second = pairs[s - 1][reversed ? 0 : 1];
            const auto a = p.press(first);
            EXPECT_TRUE(a.due.empty()) << "the first of a pair only lights";
            EXPECT_TRUE(p.lit(first));
            const auto b = p.press(second);
            if (s < 5) {
                // The move on falls due later; until then the stage stays, both lit.
                EXPECT_EQ(b.due, (std::vector<Step>{{Kind::Advance, s + 1}}));
                EXPECT_FALSE(b.solved);
                EXPECT_TRUE(p.lit(first) && p.lit(second));
                fallDue(p, b);
                for (int k = 1; k <= 5; ++k) EXPECT_FALSE(p.lit(k));
            } else {
                EXPECT_TRUE(b.solved) << "the fifth pair solves at once";
                EXPECT_TRUE(b.due.empty());
            }
        }
        EXPECT_TRUE(p.solved());
        EXPECT_TRUE(p.press(2).refused);
    }
}

TEST(ButtonPairPuzzle, ATrapLightsOnlyItselfAndRestartsAtStageOne) {
    ButtonPairPuzzle p;
    for (int s = 1; s <= 3; ++s) {
        const auto pair = ButtonPairPuzzle::pair(s);
        p.press(pair.first);
        fallDue(p, p.press(pair.second));
    }
    ASSERT_EQ(p.stage(), 4);
    const auto trap = p.press(5);
    EXPECT_EQ(trap.due, (std::vector<Step>{{Kind::Restart, 1}}));
    EXPECT_TRUE(p.lit(5));
    EXPECT_FALSE(p.lit(1) || p.lit(4));
    fallDue(p, trap);
    EXPECT_EQ(p.stage(), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(p.lit(k));
}

TEST(ButtonPairPuzzle, PressingOneButtonOfThePairTwiceDoesNothingMore) {
    ButtonPairPuzzle p;
    EXPECT_TRUE(p.press(1).due.empty());
    const auto again = p.press(1);
    EXPECT_TRUE(again.due.empty());
    EXPECT_FALSE(again.solved);
    EXPECT_TRUE(p.lit(1));
    EXPECT_EQ(p.stage(), 1);
}

TEST(ButtonPairPuzzle, ATrapRightAfterACompletedPairEndsInTheNextStage) {
    // Stage 2: its pair completed, then a trap before the move on fell due. The trap's press
    // sets a restart and, the pair still lit, a second move on; the move comes last.
    ButtonPairPuzzle p;
    p.press(1);
    fallDue(p, p.press(5));
    ASSERT_EQ(p.stage(), 2);
    p.press(1);
    const auto pair = p.press(5);
    const auto trap = p.press(3);
    EXPECT_EQ(trap.due, (std::vector<Step>{{Kind::Restart, 1}, {Kind::Advance, 3}}));
    fallDue(p, pair);
    fallDue(p, trap);
    EXPECT_EQ(p.stage(), 3);
}

TEST(ButtonPairPuzzle, RestartFromAnyStageIsStageOneUnlit) {
    ButtonPairPuzzle p;
    p.press(1);
    fallDue(p, p.press(5));
    p.press(1);
    fallDue(p, p.press(5));
    p.press(3);
    ASSERT_EQ(p.stage(), 3);
    p.restart();
    EXPECT_EQ(p.stage(), 1);
    EXPECT_FALSE(p.lit(3));
    EXPECT_FALSE(p.solved());
}

}  // namespace
}  // namespace qm
