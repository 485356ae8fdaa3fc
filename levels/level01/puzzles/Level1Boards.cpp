/*
 * Turns the state of each puzzle into a plain text board, which show() then writes into a screen's
 * text field. The builders only read what they are given and return a string, so they can be
 * called after every change. Places are named by one shared helper, which keeps the grids, the
 * lists of moves and the chosen tiles in the same words.
 */
#include "levels/level01/puzzles/Level1Boards.h"

#include <array>
#include <sstream>

#include "level_runtime/Art.h"
#include "levels/level01/puzzles/TileSwapRows.h"

namespace qm::level1_boards {

namespace {

constexpr std::array<const char*, 4> kWays{"up", "right", "down", "left"};

int cellAt(int row, int column) {
    return SlidingBlockMaze::cellAt(row, column);
}

// Searches the grid for the cell number, the reverse of cellAt. The loops count columns from 0 and
// place() from 1, hence c + 1; a number that is nowhere in the grid gives "?".
std::string placeOfCell(int cell) {
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (cellAt(r, c) == cell) return place(r, c + 1);
    return "?";
}

}  // namespace

// The row counts from 0 and the column from 1: place(2, 3) is 'A' + 2 and "3", so "C3".
std::string place(int row, int column) {
    return std::string(1, static_cast<char>('A' + row)) + std::to_string(column);
}

std::string maze(const SlidingBlockMaze& m) {
    std::ostringstream out;
    out << "The sliding blocks of the old map case: clear row C of blocks so the rod slides through. "
           "A push moves the blocks one place that way in turn, block 1 first, each where that place is free.\n";
    out << "      1   2   3   4   5\n";
    for (int r = 0; r < 5; ++r) {
        out << static_cast<char>('A' + r) << "  ";
        for (int c = 0; c < 5; ++c) {
            const int cell = cellAt(r, c);
            // 0 stands for no block here, as blocks are numbered from 1.
            int block = 0;
            for (int b = 1; b <= SlidingBlockMaze::kBlockCount; ++b)
                if (m.blockCell(b) == cell) block = b;
            // Cell 0 is tested first, so a gap in the grid prints blank. Each of the three forms
            // is four characters wide, which keeps the places under the column numbers of the
            // heading.
            out << (cell == 0 ? "    " : block ? "  #" + std::to_string(block) : "   .");
        }
        if (r == 2) out << "   <- the rod's row";
        out << "\n";
    }
    out << "(. a free place, #1 to #6 the blocks, blank no place)\n";
    // A solved board ends here, without the list of pushes.
    if (m.isSolved()) {
        out << "Row C is clear: the rod slides through.";
        return out.str();
    }
    for (int way = 1; way <= 4; ++way) {
        // Each push is tried on a copy, so the four previews all start from the board as it stands
        // and the real one never moves.
        SlidingBlockMaze next = m;
        const SlidingBlockMaze::MoveResult moved = next.move(static_cast<SlidingBlockMaze::Direction>(way));
        out << "Push " << kWays[static_cast<std::size_t>(way - 1)] << ": ";
        if (moved.steps.empty()) out << "nothing moves";
        // Steps are listed in the order the move made them, as in "#1 B2 to A2, #3 C2 to B2": a
        // block may enter a place that an earlier one has just left.
        for (std::size_t i = 0; i < moved.steps.size(); ++i)
            out << (i ? ", " : "") << "#" << moved.steps[i].block << " " << placeOfCell(moved.steps[i].from) << " to "
                << placeOfCell(moved.steps[i].to);
        out << (way < 4 ? "\n" : "");
    }
    return out.str();
}

std::string tiles(const SwapBoard& p) {
    using namespace tile_swap;
    std::ostringstream out;
    out << "The picture tiles: tap a tile, then one beside it in its row or column, and the two swap "
           "pictures. Every tile must show its own picture.\n";
    // Draws one grid; pictureOf gives the picture for a tile number, so the same code serves the
    // present and the wanted layout.
    auto grid = [&](const char* title, auto pictureOf) {
        out << title << "\n      1    2    3\n";
        for (int r = 0; r < kRows; ++r) {
            out << static_cast<char>('A' + r) << "  ";
            for (int c = 0; c < kColumns; ++c) {
                // Tiles are numbered from 1 along the rows: with three columns, row B column 2 is
                // 1 * 3 + 1 + 1 = 5.
                const int tile = r * kColumns + c + 1;
                const std::string pic = std::to_string(pictureOf(tile));
                const bool chosen = p.first() == tile || p.second() == tile;
                // Padding, number and mark together take five characters for one or two digits, so
                // a "*" does not shift the columns.
                out << std::string(pic.size() < 2 ? 3 : 2, ' ') << pic << (chosen ? "*" : " ");
            }
            out << "\n";
        }
    };
    grid("Now (the picture on each tile):", [&](int tile) { return p.face(tile); });
    grid("Wanted:", [&](int tile) { return p.goalFace(tile); });
    // Undoes the numbering above: tile 8 gives row 7 / 3 = 2 and column 7 % 3 + 1 = 2, so "C2".
    auto tilePlace = [](int tile) { return place((tile - 1) / kColumns, (tile - 1) % kColumns + 1); };
    // The order of the cases matters: a swap under way has a first tile too, and would read as a
    // lone choice if first() were asked before swapping().
    if (p.solved())
        out << "Every tile shows its own picture.";
    else if (p.swapping())
        out << "Swapping " << tilePlace(*p.first()) << " and " << tilePlace(*p.second());
    else if (p.first()) {
        out << "Chosen (*): " << tilePlace(*p.first()) << "; it swaps with ";
        const std::vector<int> next = p.neighbours(*p.first());
        // Commas between the places and "or" before the last: three neighbours read "A1, B2 or
        // C1".
        for (std::size_t i = 0; i < next.size(); ++i)
            out << (i ? (i + 1 == next.size() ? " or " : ", ") : "") << tilePlace(next[i]);
    } else
        out << "Nothing chosen.";
    return out.str();
}

// The number of dials comes from the size of shown; faces goes into the sentence only and the
// values are not checked against it.
std::string dials(const std::string& what, const std::vector<int>& shown, int faces) {
    std::ostringstream out;
    out << "The " << shown.size() << " dials of " << what << ", numbered from the left: set each to its number of the "
        << "code, then try the lock. A tap turns a dial one on, from " << faces << " back to 1.\n";
    out << "Dial: ";
    // Each dial number takes three characters, two spaces falling to one from 10 on, to stand over
    // the values below, which line up while they have one digit.
    for (std::size_t k = 1; k <= shown.size(); ++k) out << (k < 10 ? "  " : " ") << k;
    out << "\nShows:";
    for (int v : shown) out << "  " << v;
    return out.str();
}

std::string buttons(const std::vector<bool>& in) {
    std::ostringstream out;
    // The lit count is worked out from the buttons that are in, not read from the bar's own
    // picture.
    int lit = 0;
    for (bool b : in) lit += b ? 1 : 0;
    out << "The box with five buttons, numbered from the left: press all five in their one order. A button "
           "out of order lets every button up again.\n";
    out << "Button: ";
    for (std::size_t k = 1; k <= in.size(); ++k) out << "   " << k;
    out << "\nNow:    ";
    for (bool b : in) out << (b ? "  in" : "  up");
    out << "\nThe bar under the buttons: " << lit << " of " << in.size() << " lit";
    return out.str();
}

// Expects six entries in found: the list stops at the shorter of found and the names, while the
// closing line always says "of 6".
std::string shelves(const std::vector<bool>& found, bool boxOpen, bool skipped) {
    static constexpr std::array<const char*, 6> kFinds{"a thimble",      "a spool of thread", "a pair of glasses",
                                                       "a pocket watch", "a feather",         "a teacup"};
    std::ostringstream out;
    int left = 0;
    for (bool f : found) left += f ? 0 : 1;
    out << "The shelves: find the six hidden objects. A tap that finds nothing counts down the number at the top; "
           "at none the search pauses a while.\n";
    for (std::size_t k = 0; k < found.size() && k < kFinds.size(); ++k) {
        // A find made before the skip still reads "found"; only the rest turn to "skipped".
        out << (found[k] ? "found: " : skipped ? "skipped: " : "to find: ") << kFinds[k];
        // Index 1 is the second find, the one in the sewing box; its remark goes once it is found
        // or the search is skipped.
        if (k == 1 && !found[k] && !skipped)
            out << (boxOpen ? " (in the sewing box, open)" : " (in the sewing box: open it first)");
        out << "\n";
    }
    if (skipped)
        out << "The search is skipped: nothing is left to find; collect the reward";
    else
        out << left << " of 6 still to find";
    return out.str();
}

void show(const std::shared_ptr<DisplayObject>& root, const std::string& text) {
    if (auto field = art::at(root, "board")) art::text(field, text);
}

}  // namespace qm::level1_boards
