#pragma once
// A swap board: N pieces, each showing a face; the player picks a piece, then one the
// neighbour rule allows beside it, and the two exchange faces, until every piece shows its goal
// face. Pieces never move; only faces change. Level 1's picture tiles (a grid) and level 26's
// toolbox rings (a circle) are this board with rows of their own.
//
//   press(n)      Selected  - the first piece of a pair
//                 Dropped   - the second press was the same piece or no neighbour: nothing swaps
//                 Swapping  - a neighbour: the view slides the pair, then finishSwap()
//                 Refused   - a piece off the board, a swap under way, or the board solved
//   finishSwap()  the faces change places and the selection clears
//
// A piece number off the board is refused everywhere: press() answers Refused, face() and
// the start and goal faces answer 0, neighbours() is empty. Nothing here is saved.
#include <functional>
#include <optional>
#include <vector>

namespace qm {

// The pieces a piece may swap with, in the order the level's board names them.
using NeighbourRule = std::function<std::vector<int>(int piece)>;

// Pieces numbered row by row on a grid of `columns`: the pieces beside one in its row or column.
NeighbourRule gridNeighbours(int pieces, int columns);
// Pieces on a circle, 1 beside `pieces`: the one before and the one after.
NeighbourRule ringNeighbours(int pieces);

struct SwapBoardRows {
    std::vector<int> start{};  // face of piece n at every reset, piece 1 first
    std::vector<int> goal{};   // face piece n must show
    NeighbourRule neighbours{};

    int pieces() const { return static_cast<int>(start.size()); }
};

class SwapBoard {
public:
    enum class Press { Refused, Selected, Dropped, Swapping };

    explicit SwapBoard(SwapBoardRows rows);

    // Start faces, nothing selected, no swap under way.
    void reset();
    Press press(int piece);
    // False, and nothing changes, when no swap is under way.
    bool finishSwap();
    // Every piece shows its own goal face (a face may be on two pieces, so this is per piece).
    bool solved() const { return faces_ == rows_.goal; }
    // The board a skip stands for: every piece on its goal face, nothing selected.
    void solve();

    int pieces() const { return rows_.pieces(); }
    int face(int piece) const;
    const std::vector<int>& faces() const { return faces_; }
    int startFace(int piece) const;
    int goalFace(int piece) const;
    std::vector<int> neighbours(int piece) const;

    std::optional<int> first() const { return first_; }
    std::optional<int> second() const { return second_; }
    bool swapping() const { return second_.has_value(); }

private:
    bool onBoard(int piece) const { return piece >= 1 && piece <= pieces(); }

    SwapBoardRows rows_;
    std::vector<int> faces_;
    std::optional<int> first_;
    std::optional<int> second_;  // only while a swap is under way
};

}  // namespace qm
