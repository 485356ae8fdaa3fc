/*
 * Takes the tile board through a swap in two halves: press() collects a pair, and finishSwap()
 * exchanges the pictures and frees the selection. In between, the pictures are still the old ones
 * and further presses are refused, so after Swapping the board waits for finishSwap(), or for
 * reset() or solve() to drop the swap.
 */
#include "levels/level01/puzzles/TileSwapPuzzle.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace qm {
namespace {

constexpr std::array<int, TileSwapPuzzle::kTileCount> kStartPictures{1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11};
// Holds the same pictures as the start, 3 twice and no 9. Swaps just reorder them, so a goal with
// a different set could not be reached.
constexpr std::array<int, TileSwapPuzzle::kTileCount> kGoalPictures{3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4};

void checkTile(int tile) {
    if (tile < 1 || tile > TileSwapPuzzle::kTileCount) {
        throw std::out_of_range("tile " + std::to_string(tile) + " is not 1 to " +
                                std::to_string(TileSwapPuzzle::kTileCount));
    }
}

// Tiles 3 and 4 are no pair: row 0, column 2 against row 1, column 0 gives 1 + 2 = 3. A tile
// against itself gives 0.
bool areNeighbours(int a, int b) {
    const int rowA = (a - 1) / TileSwapPuzzle::kColumns, colA = (a - 1) % TileSwapPuzzle::kColumns;
    const int rowB = (b - 1) / TileSwapPuzzle::kColumns, colB = (b - 1) % TileSwapPuzzle::kColumns;
    return std::abs(rowA - rowB) + std::abs(colA - colB) == 1;
}

}  // namespace

void TileSwapPuzzle::reset() {
    picture_ = kStartPictures;
    first_.reset();
    second_.reset();
}

TileSwapPuzzle::Press TileSwapPuzzle::press(int tile) {
    checkTile(tile);
    if (swapping() || isSolved()) return Press::Refused;
    if (!first_) {
        first_ = tile;
        return Press::Selected;
    }
    if (!areNeighbours(*first_, tile)) {
        first_.reset();
        return Press::Cleared;
    }
    second_ = tile;
    return Press::Swapping;
}

bool TileSwapPuzzle::finishSwap() {
    if (!swapping()) return false;
    std::swap(picture_[*first_ - 1], picture_[*second_ - 1]);
    first_.reset();
    second_.reset();
    return true;
}

bool TileSwapPuzzle::isSolved() const {
    return picture_ == kGoalPictures;
}

void TileSwapPuzzle::solve() {
    // Drops a swap under way, which finishSwap() would otherwise carry out on the goal board.
    reset();
    picture_ = kGoalPictures;
}

int TileSwapPuzzle::picture(int tile) const {
    checkTile(tile);
    return picture_[tile - 1];
}

int TileSwapPuzzle::startPicture(int tile) {
    checkTile(tile);
    return kStartPictures[tile - 1];
}

int TileSwapPuzzle::goalPicture(int tile) {
    checkTile(tile);
    return kGoalPictures[tile - 1];
}

std::vector<int> TileSwapPuzzle::neighbours(int tile) {
    checkTile(tile);
    std::vector<int> result;
    for (int other = 1; other <= kTileCount; ++other) {
        if (areNeighbours(tile, other)) result.push_back(other);
    }
    return result;
}

}  // namespace qm
