/*
 * Holds the faces of a swap puzzle and judges presses on it, without drawing or timing anything.
 * press() collects a pair in two steps and asks the neighbour rule about the second piece. Faces
 * change places only in finishSwap(), so a caller can animate the pair in between; further presses
 * are refused until then or until a reset.
 */
#include "level_kit/puzzles/SwapBoard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qm {

NeighbourRule gridNeighbours(int pieces, int columns) {
    return [pieces, columns](int piece) {
        std::vector<int> beside;
        if (piece < 1 || piece > pieces || columns < 1) return beside;
        const int row = (piece - 1) / columns, column = (piece - 1) % columns;
        for (int other = 1; other <= pieces; ++other) {
            const int r = (other - 1) / columns, c = (other - 1) % columns;
            // One step along a row or column counts, diagonals do not. With 9 pieces in 3 columns,
            // piece 4 gets 1, 5 and 7; piece 3 is at distance 1 + 2 = 3.
            if (std::abs(r - row) + std::abs(c - column) == 1) beside.push_back(other);
        }
        return beside;
    };
}

NeighbourRule ringNeighbours(int pieces) {
    return [pieces](int piece) -> std::vector<int> {
        // With two pieces both sides would name the same piece, and a single piece would neighbour
        // itself.
        if (piece < 1 || piece > pieces || pieces < 3) return {};
        return {piece == 1 ? pieces : piece - 1, piece == pieces ? 1 : piece + 1};
    };
}

SwapBoard::SwapBoard(SwapBoardRows rows) : rows_(std::move(rows)) {
    // A goal of another length is cut or filled with 0, so one range check serves both lists.
    rows_.goal.resize(rows_.start.size());
    reset();
}

void SwapBoard::reset() {
    faces_ = rows_.start;
    first_.reset();
    second_.reset();
}

void SwapBoard::solve() {
    reset();
    faces_ = rows_.goal;
}

int SwapBoard::face(int piece) const {
    return onBoard(piece) ? faces_[static_cast<std::size_t>(piece - 1)] : 0;
}

int SwapBoard::startFace(int piece) const {
    return onBoard(piece) ? rows_.start[static_cast<std::size_t>(piece - 1)] : 0;
}

int SwapBoard::goalFace(int piece) const {
    return onBoard(piece) ? rows_.goal[static_cast<std::size_t>(piece - 1)] : 0;
}

std::vector<int> SwapBoard::neighbours(int piece) const {
    if (!onBoard(piece) || !rows_.neighbours) return {};
    return rows_.neighbours(piece);
}

SwapBoard::Press SwapBoard::press(int piece) {
    // A board that starts on its goal refuses from the first press.
    if (!onBoard(piece) || swapping() || solved()) return Press::Refused;
    if (!first_) {
        first_ = piece;
        return Press::Selected;
    }
    const std::vector<int> beside = neighbours(*first_);
    // The dropped second piece does not become a new first one.
    if (std::find(beside.begin(), beside.end(), piece) == beside.end()) {
        first_.reset();
        return Press::Dropped;
    }
    second_ = piece;
    return Press::Swapping;
}

bool SwapBoard::finishSwap() {
    if (!swapping()) return false;
    std::swap(faces_[static_cast<std::size_t>(*first_ - 1)], faces_[static_cast<std::size_t>(*second_ - 1)]);
    first_.reset();
    second_.reset();
    return true;
}

}  // namespace qm
