#pragma once
// The sliding board of level 26's screen "zoom52": 24 fixed cells a1..a24 whose frame is
// their content: eight different pieces (frames 1, 2, 6 to 11), four blockers (3, 12, 13,
// 14) and twelve empty places (4; 5 while lit as a place the selected piece can go). The
// player selects a piece and moves it one cell into an empty neighbour; after every move
// each blocker steps by itself along its own path (blockers 3 and 13 round the ring of
// cells 7 to 13, 12 and 14 round the ring 14 to 18). The board is solved when the eight
// pieces stand on their goal cells 1, 3, 4, 6, 19, 20, 21 and 22, wherever the blockers and
// the empty places are.
//
//   press(c)      Selected  - a piece, first press of a selection: its empty neighbours lit
//                 Moving    - second press on a lit cell: the move runs (the screen's tweens)
//                 Cancelled - any other press: nothing lit, nothing selected
//                 Refused   - a move is under way, or the board is solved
//   finishMove()  the piece stands in its new cell, the blockers step in the order 3, 12,
//                 13, 14, and the piece stays selected with its new empty neighbours lit
//
// Nothing here is saved: every entry of the screen starts from the start layout.
#include <array>
#include <optional>
#include <vector>

namespace qm {

class SlidingBoardPuzzle {
public:
    static constexpr int kCells = 24;
    static constexpr int kEmpty = 4;
    static constexpr int kLit = 5;
    static constexpr double kMoveMs = 500;

    enum class Press { Refused, Selected, Moving, Cancelled };

    SlidingBoardPuzzle() { reset(); }

    // The start layout, nothing selected, no move under way.
    void reset();
    Press press(int cell);
    // False, and nothing changes, when no move is under way.
    bool finishMove();
    bool solved() const;

    // What cell shows: a piece, a blocker, kEmpty or kLit.
    int frame(int cell) const;
    std::optional<int> selected() const { return selected_; }
    std::optional<int> target() const { return target_; }
    bool moving() const { return target_.has_value(); }
    // Presses in the current selection (symclickcount52): 0 none, 1 a piece selected.
    int presses() const { return presses_; }

    static bool isPiece(int frame);
    static bool isBlocker(int frame);
    static int startFrame(int cell);
    // The piece a goal cell wants; 0 for the cells the goal leaves free.
    static int goalFrame(int cell);
    static const std::vector<int>& neighbours(int cell);
    // The cells a blocker standing on cell steps to, tried in order (none on cells 19 to 24).
    static const std::vector<int>& blockerPath(int cell);
    // The blockers in the order they step.
    static constexpr std::array<int, 4> kBlockers{3, 12, 13, 14};

    // Two boards alike in every cell, selection, move and press count.
    friend bool operator==(const SlidingBoardPuzzle&, const SlidingBoardPuzzle&) = default;

private:
    int& at(int cell);
    void unlight();
    void lightAround(int cell);
    void stepBlocker(int blocker);

    std::array<int, kCells> frame_{};
    std::optional<int> selected_;
    std::optional<int> target_;  // only while a move is under way
    int presses_ = 0;
};

}  // namespace qm
