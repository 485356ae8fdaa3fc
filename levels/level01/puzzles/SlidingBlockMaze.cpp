/*
 * Keeps the board as one cell number per block and works the rest out from it: a search of those
 * numbers tells what stands on a cell, and the grid tells which cell lies beside it. A move
 * changes the numbers block by block. The rod's row is tested before each move, so a solved board
 * stays as it is until reset() or solve().
 */
#include "levels/level01/puzzles/SlidingBlockMaze.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qm {
namespace {

// The cells on their five-by-five grid, 0 where the board has a hole; a block slides only
// between cells that touch on this grid.
constexpr std::array<std::array<int, 5>, 5> kGrid{{
    {0, 1, 2, 3, 0},
    {0, 4, 0, 5, 0},
    {6, 7, 8, 9, 10},
    {0, 11, 12, 0, 13},
    {0, 0, 14, 15, 0},
}};

struct GridPlace {
    int row;
    int column;
};

// Asking for 0 would find the first hole, {0, 0}, and not give {-1, -1}, so neighbour() checks the
// range before it comes here.
constexpr GridPlace placeOf(int cell) {
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (kGrid[r][c] == cell) return {r, c};
        }
    }
    return {-1, -1};
}

constexpr std::array<int, SlidingBlockMaze::kBlockCount> kStartCells{5, 8, 10, 12, 13, 14};
// No block has frame 2, since that is how an empty cell looks.
constexpr std::array<int, SlidingBlockMaze::kBlockCount> kBlockFrames{1, 3, 4, 5, 6, 7};

void checkRange(int value, int last, const char* what) {
    if (value < 1 || value > last) {
        throw std::out_of_range(std::string("maze ") + what + " " + std::to_string(value) + " is not 1 to " +
                                std::to_string(last));
    }
}

}  // namespace

std::optional<SlidingBlockMaze::Direction> SlidingBlockMaze::directionOfButton(int button) {
    if (button < 1 || button > 4) return std::nullopt;
    return static_cast<Direction>(button);
}

void SlidingBlockMaze::reset() {
    blockCell_ = kStartCells;
}

// The first Left from the start gives the steps {2, 8, 7}, {3, 10, 9} and {4, 12, 11}; blocks 1, 5
// and 6 have a hole on their left and stay.
SlidingBlockMaze::MoveResult SlidingBlockMaze::move(Direction d) {
    MoveResult result;
    if (isSolved()) return result;
    result.accepted = true;
    for (int block = 1; block <= kBlockCount; ++block) {
        int& cell = blockCell_[block - 1];
        const int target = neighbour(cell, d);
        if (target != 0 && blockOn(target) == 0) {
            // Recorded before cell, a reference into blockCell_, is overwritten; after that
            // blockOn() sees the block at its new place.
            result.steps.push_back({block, cell, target});
            cell = target;
        }
    }
    return result;
}

bool SlidingBlockMaze::isSolved() const {
    return std::ranges::all_of(kRodCells, [this](int cell) { return blockOn(cell) == 0; });
}

void SlidingBlockMaze::solve() {
    // move() refuses a solved board, and the presses fit the start layout; they leave blocks 1 to
    // 6 on cells 2, 1, 3, 4, 5 and 12.
    reset();
    for (Direction d : kShortestSolution) move(d);
}

int SlidingBlockMaze::blockCell(int block) const {
    checkRange(block, kBlockCount, "block");
    return blockCell_[block - 1];
}

int SlidingBlockMaze::cellFrame(int cell) const {
    checkRange(cell, kCellCount, "cell");
    const int block = blockOn(cell);
    return block == 0 ? kEmptyFrame : kBlockFrames[block - 1];
}

int SlidingBlockMaze::blockFrame(int block) {
    checkRange(block, kBlockCount, "block");
    return kBlockFrames[block - 1];
}

int SlidingBlockMaze::cellAt(int row, int column) {
    if (row < 0 || row >= 5 || column < 0 || column >= 5) return 0;
    return kGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int SlidingBlockMaze::neighbour(int cell, Direction d) {
    checkRange(cell, kCellCount, "cell");
    const int way = static_cast<int>(d);
    checkRange(way, 4, "direction");
    // Up, right, down, left, in button order.
    constexpr std::array<GridPlace, 4> kOffsets{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    // Left of cell 5, at row 1 and column 3, lies the hole at row 1 and column 2, so the result is
    // 0, the same as past the edge.
    const GridPlace at = placeOf(cell);
    const int r = at.row + kOffsets[way - 1].row;
    const int c = at.column + kOffsets[way - 1].column;
    if (r < 0 || r >= 5 || c < 0 || c >= 5) return 0;
    return kGrid[r][c];
}

int SlidingBlockMaze::blockOn(int cell) const {
    const auto* it = std::ranges::find(blockCell_, cell);
    return it == blockCell_.end() ? 0 : static_cast<int>(it - blockCell_.begin()) + 1;
}

}  // namespace qm
