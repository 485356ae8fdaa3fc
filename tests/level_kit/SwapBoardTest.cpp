// The kit's swap board on small boards of its own: one grid and one ring, the same presses
// on each, answered by each board's neighbour rule.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "level_kit/puzzles/SwapBoard.h"

namespace qm {
namespace {

using Press = SwapBoard::Press;

// Six pieces as a grid of two rows of three:  1 2 3 / 4 5 6.
SwapBoardRows grid() {
    return {{1, 2, 3, 4, 5, 6}, {2, 1, 3, 4, 6, 5}, gridNeighbours(6, 3)};
}
// The same six pieces on a circle, 6 beside 1.
SwapBoardRows ring() {
    return {{1, 2, 3, 4, 5, 6}, {6, 2, 3, 4, 5, 1}, ringNeighbours(6)};
}

TEST(SwapBoard, EachNeighbourRuleNamesThePiecesBeside) {
    const struct {
        const char* name;
        SwapBoardRows rows;
        int piece;
        std::vector<int> beside;
    } cases[] = {
        {"grid corner", grid(), 1, {2, 4}},
        {"grid middle of a row", grid(), 2, {1, 3, 5}},
        {"grid: 3 and 4 follow in number, not on the board", grid(), 3, {2, 6}},
        {"ring: the one before and the one after", ring(), 3, {2, 4}},
        {"ring closes at the first", ring(), 1, {6, 2}},
        {"ring closes at the last", ring(), 6, {5, 1}},
        {"grid: off the board", grid(), 7, {}},
        {"ring: off the board", ring(), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SwapBoard(c.rows).neighbours(c.piece), c.beside);
    }
}

TEST(SwapBoard, TheSecondPressSwapsOnlyWhereTheRuleAllows) {
    const struct {
        const char* name;
        SwapBoardRows rows;
        std::vector<int> presses;
        Press last;
        std::optional<int> first, second;
    } cases[] = {
        {"first press selects", grid(), {2}, Press::Selected, 2, std::nullopt},
        {"grid: row neighbours swap", grid(), {1, 2}, Press::Swapping, 1, 2},
        {"grid: column neighbours swap", grid(), {2, 5}, Press::Swapping, 2, 5},
        {"grid: 3 and 4 are no neighbours", grid(), {3, 4}, Press::Dropped, std::nullopt, std::nullopt},
        {"grid: 1 and 6 are no neighbours", grid(), {1, 6}, Press::Dropped, std::nullopt, std::nullopt},
        {"ring: 3 and 4 are neighbours", ring(), {3, 4}, Press::Swapping, 3, 4},
        {"ring: 1 and 6 are neighbours", ring(), {1, 6}, Press::Swapping, 1, 6},
        {"ring: 2 and 5 are no neighbours", ring(), {2, 5}, Press::Dropped, std::nullopt, std::nullopt},
        {"the same piece twice", ring(), {4, 4}, Press::Dropped, std::nullopt, std::nullopt},
        {"a dropped pair lets the next press select", grid(), {1, 6, 3}, Press::Selected, 3, std::nullopt},
        {"a press during a swap is refused", grid(), {1, 2, 3}, Press::Refused, 1, 2},
        {"grid: a piece off the board is refused", grid(), {7}, Press::Refused, std::nullopt, std::nullopt},
        {"ring: a second piece off the board is refused", ring(), {1, 0}, Press::Refused, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwapBoard board(c.rows);
        Press last = Press::Refused;
        for (int piece : c.presses) last = board.press(piece);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(board.first(), c.first);
        EXPECT_EQ(board.second(), c.second);
        EXPECT_EQ(board.faces(), c.rows.start) << "no face changes before a swap ends";
    }
}

TEST(SwapBoard, FacesChangePlacesWhenTheSwapEndsAndTheGoalStopsThePresses) {
    for (SwapBoardRows rows : {grid(), ring()}) {
        SwapBoard board(rows);
        EXPECT_FALSE(board.finishSwap()) << "no swap under way";
        // One swap reaches each board's goal: 1-2 then 5-6 on the grid, 1-6 on the ring.
        const std::vector<std::pair<int, int>> swaps = rows.goal[0] == 2
                                                           ? std::vector<std::pair<int, int>>{{1, 2}, {5, 6}}
                                                           : std::vector<std::pair<int, int>>{{6, 1}};
        for (const auto& [a, b] : swaps) {
            EXPECT_FALSE(board.solved());
            ASSERT_EQ(board.press(a), Press::Selected);
            ASSERT_EQ(board.press(b), Press::Swapping);
            ASSERT_TRUE(board.finishSwap());
            EXPECT_FALSE(board.first());
        }
        EXPECT_TRUE(board.solved());
        EXPECT_EQ(board.faces(), rows.goal);
        EXPECT_EQ(board.press(3), Press::Refused);
        board.reset();
        EXPECT_EQ(board.faces(), rows.start);
        EXPECT_EQ(board.press(3), Press::Selected);
        board.solve();
        EXPECT_TRUE(board.solved());
        EXPECT_FALSE(board.first()) << "a skip drops the selection";
    }
}

}  // namespace
}  // namespace qm
