/*
 * Holds the rules of the sliding board without any drawing: a fixed table gives each cell's start
 * content, neighbours, blocker path and goal, and frame_ holds the current contents. A move takes
 * two calls, press to choose it and finishMove to carry it out, so a caller can animate in
 * between. While target_ is set the contents stay as they were and presses are refused. Lit cells
 * are empty cells under another number, so they must be unlit before the blockers look for room.
 */
#include "levels/level26/puzzles/SlidingBoardPuzzle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qm {

namespace {

struct CellRow {
    // Row order is start, neighbours, path, goal. Cell 12, for example, starts with piece 8,
    // touches 6, 11 and 13, sends a blocker to 11 or else 13, and has no goal.
    int start;
    std::vector<int> neighbours;
    std::vector<int> path;  // where a blocker on this cell goes, first empty one first
    int goal;               // 0: any content
};

// Cells 1 to 24. The neighbour relation is symmetric; the paths of cells 1 to 6 are never
// used (no blocker leaves its ring) and cells 19 to 24 have none.
const std::array<CellRow, SlidingBoardPuzzle::kCells>& cells() {
    static const std::array<CellRow, SlidingBoardPuzzle::kCells> rows{{
        {4, {2, 7}, {7}, 9},
        {2, {1, 8, 3}, {8}, 0},
        {7, {2, 9}, {9}, 8},
        {6, {5, 10}, {10}, 10},
        {4, {4, 6, 11}, {11}, 0},
        {4, {5, 12}, {12}, 11},
        {3, {1, 8, 13}, {8, 13}, 0},
        {4, {2, 7, 9}, {7, 9}, 0},
        {4, {3, 8, 10}, {8, 10}, 0},
        {4, {4, 9, 11}, {9, 11}, 0},
        {4, {5, 10, 12}, {10, 12}, 0},
        {8, {6, 11, 13}, {11, 13}, 0},
        {13, {7, 12, 15}, {7, 12}, 0},
        {4, {19, 17, 15}, {17, 15}, 0},
        {12, {14, 16, 13}, {14, 16}, 0},
        {10, {15, 18, 22}, {15, 18}, 0},
        {14, {14, 18, 23}, {14, 18}, 0},
        {4, {16, 24, 17}, {16, 17}, 0},
        {11, {14, 23}, {}, 2},
        {9, {23}, {}, 1},
        {4, {24}, {}, 6},
        {1, {16, 24}, {}, 7},
        {4, {17, 19, 20}, {}, 0},
        {4, {21, 18, 22}, {}, 0},
    }};
    return rows;
}

const CellRow& row(int cell) {
    if (cell < 1 || cell > SlidingBoardPuzzle::kCells)
        throw std::out_of_range("cell " + std::to_string(cell) + " is not 1 to 24");
    return cells()[static_cast<std::size_t>(cell - 1)];
}

}  // namespace

bool SlidingBoardPuzzle::isPiece(int frame) {
    return frame == 1 || frame == 2 || (frame >= 6 && frame <= 11);
}

bool SlidingBoardPuzzle::isBlocker(int frame) {
    return std::find(kBlockers.begin(), kBlockers.end(), frame) != kBlockers.end();
}

int SlidingBoardPuzzle::startFrame(int cell) {
    return row(cell).start;
}
int SlidingBoardPuzzle::goalFrame(int cell) {
    return row(cell).goal;
}
const std::vector<int>& SlidingBoardPuzzle::neighbours(int cell) {
    return row(cell).neighbours;
}
const std::vector<int>& SlidingBoardPuzzle::blockerPath(int cell) {
    return row(cell).path;
}

int& SlidingBoardPuzzle::at(int cell) {
    // Called only for its range check, which throws before the array is indexed.
    row(cell);
    return frame_[static_cast<std::size_t>(cell - 1)];
}

int SlidingBoardPuzzle::frame(int cell) const {
    row(cell);
    return frame_[static_cast<std::size_t>(cell - 1)];
}

void SlidingBoardPuzzle::reset() {
    for (int c = 1; c <= kCells; ++c) at(c) = startFrame(c);
    selected_.reset();
    target_.reset();
    presses_ = 0;
}

void SlidingBoardPuzzle::unlight() {
    for (int& f : frame_)
        if (f == kLit) f = kEmpty;
}

void SlidingBoardPuzzle::lightAround(int cell) {
    for (int n : neighbours(cell))
        if (at(n) == kEmpty) at(n) = kLit;
}

SlidingBoardPuzzle::Press SlidingBoardPuzzle::press(int cell) {
    const int content = frame(cell);
    if (moving() || solved()) return Press::Refused;
    ++presses_;
    // After finishMove presses_ is already 1, so the next press counts as the second: a lit cell
    // moves the same piece on, while pressing another piece cancels and does not select it.
    if (presses_ == 1 && isPiece(content)) {
        selected_ = cell;
        lightAround(cell);
        return Press::Selected;
    }
    if (presses_ == 2 && content == kLit && selected_) {
        target_ = cell;
        // target_ keeps the chosen cell, so the lights can go out now; finishMove then finds the
        // free neighbours as kEmpty again.
        unlight();
        return Press::Moving;
    }
    unlight();
    presses_ = 0;
    selected_.reset();
    return Press::Cancelled;
}

// The blockers step before the new neighbours are lit, because they enter only kEmpty cells. From
// the start layout, moving piece 8 from 12 to 6 sends blocker 3 from 7 to 8, 12 from 15 to 14, 13
// from 13 to the 7 just left, and 14 from 17 to 18, as 14 is now taken. Cells 5 and 12 are then
// lit.
bool SlidingBoardPuzzle::finishMove() {
    if (!moving() || !selected_) return false;
    const int from = *selected_, to = *target_;
    at(to) = at(from);
    at(from) = kEmpty;
    target_.reset();
    selected_ = to;
    presses_ = 1;
    for (int blocker : kBlockers) stepBlocker(blocker);
    lightAround(to);
    return true;
}

// Takes at most one step and then returns; scanning on would meet the same blocker again in a
// higher cell. With every cell of its path occupied, the blocker stays where it is.
void SlidingBoardPuzzle::stepBlocker(int blocker) {
    for (int c = 1; c <= kCells; ++c) {
        if (at(c) != blocker) continue;
        for (int next : blockerPath(c))
            if (at(next) == kEmpty) {
                at(next) = blocker;
                at(c) = kEmpty;
                return;
            }
        return;
    }
}

bool SlidingBoardPuzzle::solved() const {
    for (int c = 1; c <= kCells; ++c)
        if (const int goal = goalFrame(c); goal && frame(c) != goal) return false;
    return true;
}

}  // namespace qm
