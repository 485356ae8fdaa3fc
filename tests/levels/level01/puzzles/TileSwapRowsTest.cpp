// The picture tiles of "zoom52" on the kit's swap board: neighbours, the selection, swaps that
// change pictures only when the animation ends, a full solution, refusal once solved, the reset
// and the skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/level01/puzzles/TileSwapRows.h"

namespace qm {
namespace {

using Press = SwapBoard::Press;
using Pictures = std::vector<int>;

const Pictures kStartPictures{1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11};
const Pictures kGoalPictures{3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4};

// The board as the screen holds it.
struct TileSwapPuzzle : SwapBoard {
    TileSwapPuzzle() : SwapBoard(tile_swap::rows()) {}
};

// One whole swap as the screen drives it: two presses, then the end of the tweens.
void swapTiles(TileSwapPuzzle& puzzle, int a, int b) {
    ASSERT_EQ(puzzle.press(a), Press::Selected) << a;
    ASSERT_EQ(puzzle.press(b), Press::Swapping) << a << "-" << b;
    ASSERT_TRUE(puzzle.finishSwap());
}

// A shortest way from the start pictures to the goal.
const std::vector<std::pair<int, int>> kSolution{
    {1, 4}, {5, 8}, {7, 8}, {7, 10}, {4, 7}, {1, 4}, {4, 5},   {8, 9},
    {5, 8}, {2, 5}, {5, 6}, {8, 11}, {5, 8}, {4, 5}, {11, 12}, {10, 11},
};

TEST(TileSwapPuzzle, StartsOnTheStartPictures) {
    TileSwapPuzzle puzzle;
    EXPECT_EQ(puzzle.faces(), kStartPictures);
    for (int tile = 1; tile <= 12; ++tile) {
        EXPECT_EQ(puzzle.startFace(tile), kStartPictures[tile - 1]);
        EXPECT_EQ(puzzle.goalFace(tile), kGoalPictures[tile - 1]);
    }
    EXPECT_FALSE(puzzle.solved());
    EXPECT_FALSE(puzzle.first());
}

TEST(TileSwapPuzzle, NeighboursShareARowOrAColumn) {
    struct Row {
        int tile;
        std::vector<int> neighbours;
    };
    const Row rows[] = {{1, {2, 4}}, {3, {2, 6}}, {5, {2, 4, 6, 8}}, {7, {4, 8, 10}}, {10, {7, 11}}, {12, {9, 11}}};
    for (const Row& row : rows) EXPECT_EQ(TileSwapPuzzle{}.neighbours(row.tile), row.neighbours) << "q" << row.tile;
}

TEST(TileSwapPuzzle, TheSecondPressSwapsOnlyWithANeighbour) {
    struct Row {
        std::string name;
        std::vector<int> presses;
        Press last;
        std::optional<int> first;
        std::optional<int> second;
    };
    const Row rows[] = {
        {"first press selects", {5}, Press::Selected, 5, std::nullopt},
        {"the same tile twice", {5, 5}, Press::Dropped, std::nullopt, std::nullopt},
        {"two apart in a row", {1, 3}, Press::Dropped, std::nullopt, std::nullopt},
        {"two apart in a column", {2, 8}, Press::Dropped, std::nullopt, std::nullopt},
        {"diagonal", {1, 5}, Press::Dropped, std::nullopt, std::nullopt},
        {"diagonal the other way", {6, 8}, Press::Dropped, std::nullopt, std::nullopt},
        // Tiles 3 and 4 follow each other in number but not on the board.
        {"end of one row and start of the next", {3, 4}, Press::Dropped, std::nullopt, std::nullopt},
        {"row neighbour", {5, 6}, Press::Swapping, 5, 6},
        {"column neighbour", {5, 2}, Press::Swapping, 5, 2},
        {"a dropped pair lets the next press select", {1, 5, 9}, Press::Selected, 9, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TileSwapPuzzle puzzle;
        Press last = Press::Refused;
        for (int tile : row.presses) last = puzzle.press(tile);
        EXPECT_EQ(last, row.last);
        EXPECT_EQ(puzzle.first(), row.first);
        EXPECT_EQ(puzzle.second(), row.second);
        EXPECT_EQ(puzzle.faces(), kStartPictures);  // no picture changes before a swap ends
    }
}

TEST(TileSwapPuzzle, PicturesChangePlacesWhenTheSwapEnds) {
    TileSwapPuzzle puzzle;
    puzzle.press(5);
    puzzle.press(8);
    EXPECT_TRUE(puzzle.swapping());
    EXPECT_TRUE(puzzle.finishSwap());
    Pictures expected = kStartPictures;
    std::swap(expected[4], expected[7]);
    EXPECT_EQ(puzzle.faces(), expected);
    EXPECT_FALSE(puzzle.swapping());
    EXPECT_FALSE(puzzle.first());
    EXPECT_FALSE(puzzle.finishSwap());  // a second tween end changes nothing
    EXPECT_EQ(puzzle.faces(), expected);
}

TEST(TileSwapPuzzle, PressesDuringASwapAreRefused) {
    TileSwapPuzzle puzzle;
    puzzle.press(5);
    puzzle.press(8);
    for (int tile : {1, 5, 8, 9}) EXPECT_EQ(puzzle.press(tile), Press::Refused) << tile;
    EXPECT_EQ(puzzle.first(), 5);
    EXPECT_EQ(puzzle.second(), 8);
}

TEST(TileSwapPuzzle, TilesShowingTheSamePictureMaySwap) {
    TileSwapPuzzle puzzle;
    // Bring both tiles showing picture 3 side by side on q8 and q9.
    swapTiles(puzzle, 3, 6);
    swapTiles(puzzle, 10, 7);
    swapTiles(puzzle, 7, 8);
    swapTiles(puzzle, 6, 9);
    ASSERT_EQ(puzzle.face(8), 3);
    ASSERT_EQ(puzzle.face(9), 3);
    const Pictures before = puzzle.faces();
    swapTiles(puzzle, 8, 9);
    EXPECT_EQ(puzzle.faces(), before);
}

TEST(TileSwapPuzzle, TheSolutionSolvesItOnlyAtItsLastSwap) {
    TileSwapPuzzle puzzle;
    for (const auto& [a, b] : kSolution) {
        EXPECT_FALSE(puzzle.solved());
        swapTiles(puzzle, a, b);
    }
    EXPECT_TRUE(puzzle.solved());
    EXPECT_EQ(puzzle.faces(), kGoalPictures);
    EXPECT_EQ(puzzle.face(1), 3);
    EXPECT_EQ(puzzle.face(3), 3);
    // The tiles are unbound once solved.
    for (int tile = 1; tile <= 12; ++tile) EXPECT_EQ(puzzle.press(tile), Press::Refused);
}

// Iterative deepening over whole swaps, driven through the puzzle itself. Two swaps of
// disjoint pairs give the same board in either order, so only one order is tried; a tile
// moves one step per swap, so half the summed distance to the nearest goal place of its
// picture is a lower bound.
class FewestSwaps {
public:
    FewestSwaps() {
        for (int a = 1; a <= tile_swap::kTiles; ++a) {
            for (int b : TileSwapPuzzle{}.neighbours(a)) {
                if (b > a) pairs_.emplace_back(a, b);
            }
            for (int home = 1; home <= tile_swap::kTiles; ++home) {
                int& d = nearest_[a - 1][TileSwapPuzzle{}.goalFace(home)];
                d = std::min(d, distance(a, home));
            }
        }
    }

    bool solvableWithin(int swaps) {
        const TileSwapPuzzle start;
        return search(start, swaps, -1);
    }
    long nodes() const { return nodes_; }

private:
    static constexpr long kNodeLimit = 5'000'000;

    static int distance(int a, int b) {
        return std::abs((a - 1) / 3 - (b - 1) / 3) + std::abs((a - 1) % 3 - (b - 1) % 3);
    }
    int lowerBound(const TileSwapPuzzle& p) const {
        int sum = 0;
        for (int tile = 1; tile <= tile_swap::kTiles; ++tile) sum += nearest_[tile - 1][p.face(tile)];
        return (sum + 1) / 2;
    }
    bool disjoint(int i, int j) const {
        const auto [a, b] = pairs_[i];
        const auto [c, d] = pairs_[j];
        return a != c && a != d && b != c && b != d;
    }
    bool search(const TileSwapPuzzle& p, int left, int last) {
        if (++nodes_ > kNodeLimit) return false;
        if (p.solved()) return true;
        if (lowerBound(p) > left) return false;
        for (int i = 0; i < static_cast<int>(pairs_.size()); ++i) {
            if (i == last || (last >= 0 && i < last && disjoint(i, last))) continue;
            const auto [a, b] = pairs_[i];
            if (p.face(a) == p.face(b)) continue;
            TileSwapPuzzle next = p;
            next.press(a);
            next.press(b);
            next.finishSwap();
            if (search(next, left - 1, i)) return true;
        }
        return false;
    }

    std::vector<std::pair<int, int>> pairs_;
    // Steps from a tile to the nearest tile whose goal is the picture; pictures are 1 to 12.
    std::array<std::array<int, 13>, tile_swap::kTiles> nearest_ = [] {
        std::array<std::array<int, 13>, tile_swap::kTiles> far{};
        for (auto& row : far) row.fill(99);
        return far;
    }();
    long nodes_ = 0;
};

TEST(TileSwapPuzzle, NoFewerThanSixteenSwapsSolveIt) {
    FewestSwaps search;
    EXPECT_FALSE(search.solvableWithin(15));
    ASSERT_LT(search.nodes(), 5'000'000) << "search stopped at its bound, so 15 proves nothing";
    EXPECT_EQ(kSolution.size(), 16u);
}

TEST(TileSwapPuzzle, ResetBringsBackTheStartAndDropsAnySelection) {
    struct Row {
        std::string name;
        std::vector<int> presses;  // after two whole swaps
    };
    const Row rows[] = {{"nothing selected", {}}, {"one tile selected", {5}}, {"a swap under way", {5, 8}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TileSwapPuzzle puzzle;
        swapTiles(puzzle, 1, 2);
        swapTiles(puzzle, 11, 12);
        for (int tile : row.presses) puzzle.press(tile);
        puzzle.reset();
        EXPECT_EQ(puzzle.faces(), TileSwapPuzzle{}.faces());
        EXPECT_FALSE(puzzle.first());
        EXPECT_EQ(puzzle.faces(), kStartPictures);
        EXPECT_FALSE(puzzle.finishSwap());  // a tween that ends after the reset changes nothing
        EXPECT_EQ(puzzle.press(4), Press::Selected);
    }
}

TEST(TileSwapPuzzle, ResetAfterTheGoalMakesItPlayableAgain) {
    TileSwapPuzzle puzzle;
    puzzle.solve();
    puzzle.reset();
    EXPECT_EQ(puzzle.faces(), kStartPictures);
    for (const auto& [a, b] : kSolution) swapTiles(puzzle, a, b);
    EXPECT_TRUE(puzzle.solved());
}

TEST(TileSwapPuzzle, SkipSetsEveryGoalPictureEvenDuringASwap) {
    TileSwapPuzzle puzzle;
    swapTiles(puzzle, 1, 2);
    puzzle.press(5);
    puzzle.press(8);
    puzzle.solve();
    EXPECT_TRUE(puzzle.solved());
    EXPECT_EQ(puzzle.faces(), kGoalPictures);
    EXPECT_FALSE(puzzle.swapping());
    EXPECT_FALSE(puzzle.finishSwap());
    EXPECT_EQ(puzzle.press(1), Press::Refused);
}

TEST(TileSwapPuzzle, TileNumbersOffTheBoardAreRefused) {
    TileSwapPuzzle puzzle;
    for (int tile : {0, 13, -1}) {
        EXPECT_EQ(puzzle.press(tile), Press::Refused) << tile;
        EXPECT_EQ(puzzle.face(tile), 0) << tile;
        EXPECT_TRUE(puzzle.neighbours(tile).empty()) << tile;
    }
    EXPECT_EQ(puzzle.faces(), kStartPictures);
    EXPECT_FALSE(puzzle.first());
}

}  // namespace
}  // namespace qm
