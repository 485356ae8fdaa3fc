// The sliding-block maze of "zoom51": the start board, how one press moves the blocks in their
// order, the shortest solution, refusal once solved, the reset and the board of a skip.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levels/level01/puzzles/SlidingBlockMaze.h"

namespace qm {
namespace {

using Direction = SlidingBlockMaze::Direction;
using Step = SlidingBlockMaze::Step;
using Cells = std::array<int, SlidingBlockMaze::kBlockCount>;

// Checks the maze's rules on the model alone, with no screen or clock. A layout is six cell
// numbers, index 0 for block 1, so block 1 starts on 5 and block 6 on 14. Tests bring a board to a
// position with `played`, press once or more, and compare the steps `move` returns and the cells
// the blocks end on. The order of presses matters, since each one works on the layout the last one
// left. Once the board is solved `move` refuses every press until `reset`.
constexpr Cells kStart{5, 8, 10, 12, 13, 14};
// Blocks 1 and 2 end on 2 and 1, so the numbers are not sorted. None lies from 6 to 10, the middle
// row, which is what makes the board solved.
constexpr Cells kAfterShortestSolution{2, 1, 3, 4, 5, 12};

// Drops the result of each press, so one that is refused or moves nothing goes unnoticed here; the
// layout checked afterwards has to show it.
SlidingBlockMaze played(const std::vector<Direction>& presses) {
    SlidingBlockMaze maze;
    for (Direction d : presses) maze.move(d);
    return maze;
}

TEST(SlidingBlockMaze, StartsWithSixBlocksAndTheRodRowBlocked) {
    SlidingBlockMaze maze;
    EXPECT_EQ(maze.blockCells(), kStart);
    // Cells a1 to a15: block 1 on 5 (frame 1), 2 on 8 (3), 3 on 10 (4), 4 on 12 (5), 5 on 13 (6),
    // 6 on 14 (7); the rest empty.
    const std::array<int, 15> frames{2, 2, 2, 2, 1, 2, 2, 3, 2, 4, 2, 5, 6, 7, 2};
    // Cells count from 1 and the array from 0, hence the minus one.
    for (int cell = 1; cell <= 15; ++cell) EXPECT_EQ(maze.cellFrame(cell), frames[cell - 1]) << "cell " << cell;
    EXPECT_FALSE(maze.isSolved());
}

// Read as a drawing, the table gives the rows 1 2 3, then 4 and 5 with a hole between them, 6 to
// 10, then 11 12 and 13 with a hole before 13, and 14 15. Each link holds both ways: down from 1
// is 4, and up from 4 is 1.
TEST(SlidingBlockMaze, NeighboursFollowTheBoard) {
    // Up, right, down, left of every cell; 0 where a hole or the edge is.
    const std::array<std::array<int, 4>, 15> expected{{
        {0, 2, 4, 0},
        {0, 3, 0, 1},
        {0, 0, 5, 2},
        {1, 0, 7, 0},
        {3, 0, 9, 0},
        {0, 7, 0, 0},
        {4, 8, 11, 6},
        {0, 9, 12, 7},
        {5, 10, 0, 8},
        {0, 0, 13, 9},
        {7, 12, 0, 0},
        {8, 0, 14, 11},
        {10, 0, 0, 0},
        {12, 15, 0, 0},
        {0, 0, 0, 14},
    }};
    // Must keep the order of the table's columns, because `w` picks from both.
    const std::array<Direction, 4> ways{Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    for (int cell = 1; cell <= 15; ++cell) {
        for (int w = 0; w < 4; ++w) {
            EXPECT_EQ(SlidingBlockMaze::neighbour(cell, ways[w]), expected[cell - 1][w])
                << "cell " << cell << " way " << w + 1;
        }
    }
}

TEST(SlidingBlockMaze, ButtonsAreDirections) {
    struct Row {
        int button;
        std::optional<Direction> direction;
    };
    // A number that is no button gives an empty result and not an exception, unlike a cell number
    // off the board.
    const Row rows[] = {{1, Direction::Up}, {2, Direction::Right}, {3, Direction::Down}, {4, Direction::Left},
                        {0, std::nullopt},  {5, std::nullopt},     {-1, std::nullopt}};
    for (const Row& row : rows) {
        EXPECT_EQ(SlidingBlockMaze::directionOfButton(row.button), row.direction) << "R" << row.button;
    }
}

TEST(SlidingBlockMaze, OnePressMovesEachBlockInTurnAtMostOneCell) {
    struct Row {
        std::string name;
        std::vector<Direction> before;
        Direction press;
        std::vector<Step> steps;
        Cells after;
    };
    // A step reads block, from, to. In the second row block 1 stands on 9 and wants 8, which block
    // 2 still holds. Block 2 then goes on to 7, but block 1 has had its turn and stays, although 8
    // is now free.
    const Row rows[] = {
        {"down from the start moves only block 1", {}, Direction::Down, {{1, 5, 9}}, {9, 8, 10, 12, 13, 14}},
        // Block 1 has its turn while block 2 still stands on cell 8.
        {"block 1 cannot follow a later block",
         {Direction::Down},
         Direction::Left,
         {{2, 8, 7}, {4, 12, 11}},
         {9, 7, 10, 11, 13, 14}},
        {"up from the start moves only block 1", {}, Direction::Up, {{1, 5, 3}}, {3, 8, 10, 12, 13, 14}},
        // Blocks 3, 4 and 5 step into the cells that blocks 1, 2 and 3 left in this press.
        {"a block follows an earlier one",
         {Direction::Left, Direction::Left, Direction::Right},
         Direction::Up,
         {{1, 5, 3}, {2, 7, 4}, {3, 9, 5}, {4, 12, 8}, {5, 13, 10}},
         {3, 4, 5, 8, 10, 15}},
        {"a press that moves nothing", {Direction::Up}, Direction::Up, {}, {3, 8, 10, 12, 13, 14}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SlidingBlockMaze maze = played(row.before);
        const auto result = maze.move(row.press);
        // Accepted means that the board still takes presses, not that something moved: the last
        // row is accepted with no steps.
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(result.steps, row.steps);
        EXPECT_EQ(maze.blockCells(), row.after);
    }
}

TEST(SlidingBlockMaze, EachBlockCarriesItsOwnPicture) {
    SlidingBlockMaze maze = played({Direction::Down, Direction::Left});
    EXPECT_EQ(maze.cellFrame(9), 1);   // block 1
    EXPECT_EQ(maze.cellFrame(7), 3);   // block 2
    EXPECT_EQ(maze.cellFrame(11), 5);  // block 4
    // The cells the three blocks came from; a move has to clear the old cell as well as fill the
    // new one.
    for (int left : {5, 8, 12}) EXPECT_EQ(maze.cellFrame(left), SlidingBlockMaze::kEmptyFrame);
}

TEST(SlidingBlockMaze, ShortestSolutionClearsTheRodRowOnItsLastPress) {
    SlidingBlockMaze maze;
    const auto& presses = SlidingBlockMaze::kShortestSolution;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        // Asked before every press, so a board that counted as solved too early would fail, not
        // just one that never gets there.
        EXPECT_FALSE(maze.isSolved()) << "before press " << i + 1;
        EXPECT_TRUE(maze.move(presses[i]).accepted);
    }
    EXPECT_TRUE(maze.isSolved());
    EXPECT_EQ(maze.blockCells(), kAfterShortestSolution);
    for (int cell : SlidingBlockMaze::kRodCells) EXPECT_EQ(maze.cellFrame(cell), SlidingBlockMaze::kEmptyFrame);
}

TEST(SlidingBlockMaze, NoFewerThanSixPressesSolveIt) {
    // Every board reachable in up to six presses; at most 4^6 boards, so the search is bounded.
    std::set<Cells> seen{kStart};
    // Starts from the same layout as `seen`: a new board stands on `kStart`.
    std::vector<SlidingBlockMaze> frontier{SlidingBlockMaze{}};
    const std::array<Direction, 4> ways{Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    int solvedAt = 0;
    // Goes through the boards level by level: `frontier` holds the layouts first reached with one
    // press fewer, so the first level with a solved board gives the least number of presses.
    for (int presses = 1; presses <= 6 && solvedAt == 0; ++presses) {
        std::vector<SlidingBlockMaze> next;
        for (const SlidingBlockMaze& board : frontier) {
            for (Direction d : ways) {
                // A copy, because `move` changes the board and the other directions must start
                // from the same layout.
                SlidingBlockMaze moved = board;
                moved.move(d);
                if (moved.isSolved()) solvedAt = presses;
                // Only layouts not met before go on. One met again was reached with as few presses
                // or fewer, so dropping it cannot hide a shorter way.
                if (seen.insert(moved.blockCells()).second) next.push_back(moved);
            }
        }
        frontier = std::move(next);
    }
    // Says two things: five presses are not enough, and six are. With no solution within six it
    // would still be 0.
    EXPECT_EQ(solvedAt, 6);
}

TEST(SlidingBlockMaze, OnceSolvedThePressesAreRefused) {
    SlidingBlockMaze maze;
    // Solved without a single press, so the refusal hangs on the solved board and not on how it
    // came about.
    maze.solve();
    for (Direction d : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
        const auto result = maze.move(d);
        EXPECT_FALSE(result.accepted);
        // The layout alone would not stop them: a press down could take block 4 from 4 to 7.
        EXPECT_TRUE(result.steps.empty());
    }
    EXPECT_EQ(maze.blockCells(), kAfterShortestSolution);
}

TEST(SlidingBlockMaze, ResetBringsBackTheStartLayout) {
    struct Row {
        std::string name;
        std::vector<Direction> before;
    };
    const Row rows[] = {
        {"part way", {Direction::Down, Direction::Left, Direction::Left}},
        {"after the solution",
         {SlidingBlockMaze::kShortestSolution.begin(), SlidingBlockMaze::kShortestSolution.end()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SlidingBlockMaze maze = played(row.before);
        // In the second row the board is solved and refuses presses, so the reset has to lift that
        // as well as put the blocks back.
        maze.reset();
        EXPECT_EQ(maze, SlidingBlockMaze{});
        EXPECT_EQ(maze.blockCells(), kStart);
        // Playable again: the solution works a second time.
        for (Direction d : SlidingBlockMaze::kShortestSolution) EXPECT_TRUE(maze.move(d).accepted);
        EXPECT_TRUE(maze.isSolved());
    }
}

TEST(SlidingBlockMaze, SkipSetsTheSolvedBoardFromAnyBoard) {
    // Blocks on 9, 7, 10, 11, 13, 14: neither the start nor near the end. `solve` sets the final
    // cells outright, without playing moves.
    SlidingBlockMaze maze = played({Direction::Down, Direction::Left});
    maze.solve();
    EXPECT_TRUE(maze.isSolved());
    EXPECT_EQ(maze.blockCells(), kAfterShortestSolution);
}

TEST(SlidingBlockMaze, NumbersOffTheBoardAreRefusedWithAClearError) {
    SlidingBlockMaze maze;
    // Cells run from 1 to 15 and blocks from 1 to 6, so 0, 16 and 7 are the first numbers outside.
    // They throw and are not clamped to the nearest valid one.
    EXPECT_THROW(maze.cellFrame(0), std::out_of_range);
    EXPECT_THROW(maze.cellFrame(16), std::out_of_range);
    EXPECT_THROW(maze.blockCell(7), std::out_of_range);
    EXPECT_THROW(SlidingBlockMaze::blockFrame(0), std::out_of_range);
    EXPECT_THROW(SlidingBlockMaze::neighbour(0, Direction::Up), std::out_of_range);
    // Cell 1 is valid, so the throw here can only come from a direction that is none of the four.
    EXPECT_THROW(SlidingBlockMaze::neighbour(1, static_cast<Direction>(5)), std::out_of_range);
}

}  // namespace
}  // namespace qm
