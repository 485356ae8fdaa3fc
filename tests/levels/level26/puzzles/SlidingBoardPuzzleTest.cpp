// The sliding board without its screen: its tables, a selection, the first move with every
// blocker's step, a blocker that cannot step, the presses that only clear a selection, a
// known 52-move solution, the goal wherever the blockers stand, and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "levels/level26/puzzles/SlidingBoardPuzzle.h"
#include "tests/levels/level26/puzzles/SlidingBoardSolution.h"

namespace qm {
namespace {

using P = SlidingBoardPuzzle;

const std::vector<std::pair<int, int>>& kSolution52 = slidingBoardSolution52();

// One move as a player makes it: the piece selected unless it is already, then the lit cell.
void move(P& p, int from, int to) {
    if (p.selected() != from) {
        if (p.presses() == 1) {
            ASSERT_EQ(p.press(from), P::Press::Cancelled) << "another piece first drops the selection";
        }
        ASSERT_EQ(p.press(from), P::Press::Selected) << from;
    }
    ASSERT_EQ(p.frame(to), P::kLit) << from << " -> " << to;
    ASSERT_EQ(p.press(to), P::Press::Moving);
    ASSERT_TRUE(p.finishMove());
}

std::vector<int> litCells(const P& p) {
    std::vector<int> lit;
    for (int c = 1; c <= P::kCells; ++c)
        if (p.frame(c) == P::kLit) lit.push_back(c);
    return lit;
}

TEST(SlidingBoardPuzzle, TheBoardsTablesHold) {
    int pieces = 0, blockers = 0, empty = 0;
    for (int c = 1; c <= P::kCells; ++c) {
        for (int n : P::neighbours(c)) {
            const auto& back = P::neighbours(n);
            EXPECT_NE(std::find(back.begin(), back.end(), c), back.end()) << c << " and " << n;
        }
        // A blocker never leaves its ring: 7 to 13, or 14 to 18.
        const bool ringOfSeven = c >= 7 && c <= 13, ringOfFive = c >= 14 && c <= 18;
        for (int next : P::blockerPath(c)) {
            if (ringOfSeven) {
                EXPECT_TRUE(next >= 7 && next <= 13) << c;
            }
            if (ringOfFive) {
                EXPECT_TRUE(next >= 14 && next <= 18) << c;
            }
        }
        if (c >= 19) {
            EXPECT_TRUE(P::blockerPath(c).empty());
        }
        const int f = P::startFrame(c);
        pieces += P::isPiece(f);
        blockers += P::isBlocker(f);
        empty += f == P::kEmpty;
    }
    EXPECT_EQ(pieces, 8);
    EXPECT_EQ(blockers, 4);
    EXPECT_EQ(empty, 12);
    EXPECT_FALSE(P().solved());
    EXPECT_THROW(P::neighbours(25), std::out_of_range);
}

TEST(SlidingBoardPuzzle, SelectingThePieceOnCell2LightsCells1And8) {
    P p;
    EXPECT_EQ(p.press(2), P::Press::Selected);
    EXPECT_EQ(litCells(p), (std::vector<int>{1, 8}));
    EXPECT_EQ(p.frame(3), 7) << "cell 3 holds a piece and stays as it is";
    EXPECT_EQ(p.selected(), 2);
}

TEST(SlidingBoardPuzzle, AMoveThenEveryBlockerStepsInItsOrder) {
    P p;
    p.press(2);
    EXPECT_EQ(p.press(1), P::Press::Moving);
    EXPECT_TRUE(p.moving());
    EXPECT_TRUE(litCells(p).empty()) << "nothing lit while the pieces slide";
    EXPECT_EQ(p.press(5), P::Press::Refused);
    ASSERT_TRUE(p.finishMove());
    EXPECT_EQ(p.frame(1), 2);
    // Blocker 3: 7 -> 8; 12: 15 -> 14; 13: 13 -> 7 (freed by 3 just before); 14: 17 -> 18
    // (14 taken by 12 just before).
    const std::vector<std::pair<int, int>> shows = {{7, 13},         {8, 3},          {13, P::kEmpty}, {14, 12},
                                                    {15, P::kEmpty}, {17, P::kEmpty}, {18, 14}};
    for (const auto& [cell, frame] : shows) EXPECT_EQ(p.frame(cell), frame) << "cell " << cell;
    EXPECT_EQ(p.selected(), 1) << "the piece stays selected";
    EXPECT_EQ(litCells(p), (std::vector<int>{2}));
    EXPECT_FALSE(p.finishMove()) << "no second end of one move";
}

TEST(SlidingBoardPuzzle, ABlockerWithEveryPathCellTakenStays) {
    P p;
    move(p, 2, 1);
    ASSERT_EQ(p.frame(8), 3);
    // Blocker 3 on cell 8 tries 7 (blocker 13) and 9, which the piece from 3 now takes.
    move(p, 3, 9);
    EXPECT_EQ(p.frame(8), 3);
    EXPECT_EQ(p.frame(9), 7);
}

TEST(SlidingBoardPuzzle, PressesThatAreNoMoveOnlyClearTheSelection) {
    struct Case {
        const char* what;
        int press;
    };
    const Case cases[] = {
        {"a blocker", 7}, {"an empty cell that is not lit", 5}, {"a second piece", 3}, {"the selected piece again", 2}};
    for (const Case& c : cases) {
        P p;
        ASSERT_EQ(p.press(2), P::Press::Selected);
        EXPECT_EQ(p.press(c.press), P::Press::Cancelled) << c.what;
        EXPECT_TRUE(litCells(p).empty()) << c.what;
        EXPECT_FALSE(p.selected()) << c.what;
        EXPECT_EQ(p.presses(), 0) << c.what;
        EXPECT_EQ(p.frame(2), 2) << c.what;
    }
    // With nothing selected, neither a blocker nor an empty cell selects anything.
    P p;
    EXPECT_EQ(p.press(7), P::Press::Cancelled);
    EXPECT_EQ(p.press(8), P::Press::Cancelled);
    EXPECT_FALSE(p.selected());
}

TEST(SlidingBoardPuzzle, AKnown52MoveSolutionSolvesTheBoard) {
    P p;
    for (std::size_t i = 0; i < kSolution52.size(); ++i) {
        ASSERT_FALSE(p.solved()) << "solved before move " << i + 1;
        move(p, kSolution52[i].first, kSolution52[i].second);
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(p.solved());
    for (int c : {1, 3, 4, 6, 19, 20, 21, 22}) EXPECT_EQ(p.frame(c), P::goalFrame(c)) << c;
    // The blockers stand where the moves left them, not where they started.
    EXPECT_NE(p.frame(7), 3);
    EXPECT_EQ(p.press(2), P::Press::Refused) << "a solved board takes no more presses";
}

TEST(SlidingBoardPuzzle, TheResetDuringASelectionBringsBackTheStartLayout) {
    P p;
    move(p, 2, 1);
    p.press(4);  // drops the piece moved last
    ASSERT_EQ(p.press(1), P::Press::Selected);
    p.reset();
    for (int c = 1; c <= P::kCells; ++c) EXPECT_EQ(p.frame(c), P::startFrame(c)) << c;
    EXPECT_FALSE(p.selected());
    EXPECT_EQ(p.presses(), 0);
}

}  // namespace
}  // namespace qm
