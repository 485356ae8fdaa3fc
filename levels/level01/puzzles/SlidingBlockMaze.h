#pragma once
// The sliding-block maze of level 1's screen "zoom51": six blocks on fifteen cells, all pushed
// one cell at a time by the four direction buttons, until the middle row is clear and the rod
// can slide through to open the box of inner window iner8.
//
// How the screen uses it: `insect` (the set-up, run again by every entry and every reset)
// calls reset() and draws each cell `a<n>` of `puz59` at cellFrame(n). `clikfn` maps the pressed
// button `R<d>` through directionOfButton(d), plays "metalclickglow", locks input for 50 ms and
// then calls move(); it redraws the cells the returned steps touched. When isSolved() holds it
// unbinds the buttons and 200 ms later `rodfun` asks isSolved() again (a reset in between
// starts the board afresh) before it slides the rod and writes `puzzle48` = 1. A granted skip
// writes `puzzle48` = 2 and leaves the screen; solve() gives the board that skip stands for.
// Nothing here is saved: the board always starts from its start layout.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qm {

class SlidingBlockMaze {
public:
    static constexpr int kCellCount = 15;  // cells a1 to a15
    static constexpr int kBlockCount = 6;
    static constexpr int kEmptyFrame = 2;  // an empty cell shows frame 2
    // Row 3, the rod's path: the maze is solved when all five are empty.
    static constexpr std::array<int, 5> kRodCells{6, 7, 8, 9, 10};

    // The level record's result of the maze: 0 open, 1 solved, 2 solved and applied.
    static constexpr std::string_view kResultVariable = "puzzle48";
    enum Result : int { kOpen = 0, kSolved = 1, kApplied = 2 };

    // The button number is the direction: R1 up, R2 right, R3 down, R4 left.
    enum class Direction : int { Up = 1, Right = 2, Down = 3, Left = 4 };
    // The direction of button R<button>, none for any other number.
    static std::optional<Direction> directionOfButton(int button);

    // One block moved by one press.
    struct Step {
        int block;  // 1 to 6
        int from;   // cell
        int to;     // cell
        friend bool operator==(const Step&, const Step&) = default;
    };
    struct MoveResult {
        bool accepted = false;    // false once solved: the buttons are unbound then
        std::vector<Step> steps;  // in block order; empty when every block is stuck
    };

    // The fewest presses from the start layout to a clear middle row.
    static constexpr std::array<Direction, 6> kShortestSolution{Direction::Left, Direction::Left, Direction::Right,
                                                                Direction::Up,   Direction::Left, Direction::Up};

    SlidingBlockMaze() { reset(); }

    // Back to the start layout; moves are possible again.
    void reset();

    // One press: blocks 1 to 6 in turn each step into the neighbour cell in direction d when
    // that cell is empty at its turn. So a block may follow into a cell that an earlier block
    // just left, but not into one that a later block is about to leave. Refused once solved.
    MoveResult move(Direction d);

    bool isSolved() const;

    // The board a skip stands for: the end of the shortest solution, played from the start.
    void solve();

    // Cell of block 1 to 6.
    int blockCell(int block) const;
    const std::array<int, kBlockCount>& blockCells() const { return blockCell_; }
    // Frame of cell 1 to 15: the picture of the block on it, or kEmptyFrame.
    int cellFrame(int cell) const;
    // The picture frame each block carries from cell to cell.
    static int blockFrame(int block);
    // The cell at row 0 to 4 and column 0 to 4 of the board's grid, 0 where it has no place.
    static int cellAt(int row, int column);
    // The cell next to `cell` in direction d, 0 when there is none that way.
    static int neighbour(int cell, Direction d);

    friend bool operator==(const SlidingBlockMaze&, const SlidingBlockMaze&) = default;

private:
    int blockOn(int cell) const;  // 0 when empty

    std::array<int, kBlockCount> blockCell_{};
};

}  // namespace qm
