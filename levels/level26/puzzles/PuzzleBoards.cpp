#include "levels/level26/puzzles/PuzzleBoards.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "level_kit/puzzles/SwapBoard.h"
#include "level_runtime/Art.h"
#include "levels/level26/puzzles/ButtonPairPuzzle.h"
#include "levels/level26/puzzles/RingSwapRows.h"
#include "levels/level26/puzzles/SlidingBoardPuzzle.h"

namespace qm::boards {

namespace {

using Captions = std::shared_ptr<const std::vector<std::string>>;

// The sliding board as its picture lays it out: the lines are the ways a piece can slide
// (two rows of six under one another, the ring's top place under them, the lower ring of
// five places with the four places beside it and the two at its ends). Each "[NN ..]" is place NN; its ".." is filled
// in.
constexpr std::array<const char*, 11> kSlidingLayout{
    "[01 ..]-[02 ..]-[03 ..]   [04 ..]-[05 ..]-[06 ..]",
    "   |       |       |         |       |       |",
    "[07 ..]-[08 ..]-[09 ..]---[10 ..]-[11 ..]-[12 ..]",
    "   |                                         |",
    "   +-------------------------[13 ..]---------+",
    "                                |",
    "                             [15 ..]",
    "                           /         \\",
    "        [19 ..]------[14 ..]         [16 ..]------[22 ..]",
    "           |            |               |            |",
    "[20 ..]-[23 ..]------[17 ..]---------[18 ..]------[24 ..]-[21 ..]",
};

// What a frame of the board's cell art holds: a piece's number, 0 for a blocker, -1 empty,
// -2 a place the selected piece may go.
int pieceOfFrame(int frame) {
    static constexpr std::array<int, 15> pieces{-1, 6, 5, 0, -1, -2, 7, 8, 2, 1, 3, 4, 0, 0, 0};
    return frame >= 1 && frame <= 14 ? pieces[static_cast<std::size_t>(frame)] : -1;
}

std::string slidingToken(const SlidingBoardPuzzle& puzzle, int cell) {
    const int piece = pieceOfFrame(puzzle.frame(cell));
    if (piece > 0) return "P" + std::to_string(piece);
    if (piece == 0) return "XX";
    return piece == -2 ? "->" : "--";
}

std::string slidingWords(int frame) {
    const int piece = pieceOfFrame(frame);
    if (piece > 0) return "piece " + std::to_string(piece);
    if (piece == 0) return "a blocker, it moves by itself after each move";
    return piece == -2 ? "empty, move the selected piece here" : "empty";
}

// Where each blocker goes after the next move, in the order they step: the first of its places
// that is empty then, else it stays.
std::string blockerSteps(const SlidingBoardPuzzle& puzzle) {
    std::string out;
    for (int blocker : SlidingBoardPuzzle::kBlockers)
        for (int cell = 1; cell <= SlidingBoardPuzzle::kCells; ++cell) {
            if (puzzle.frame(cell) != blocker) continue;
            out += out.empty() ? "Blockers, in the order they step after each move: on " : "; on ";
            out += std::to_string(cell);
            const std::vector<int>& path = SlidingBoardPuzzle::blockerPath(cell);
            if (path.empty()) out += " it stays";
            for (std::size_t i = 0; i < path.size(); ++i)
                out += (i == 0 ? " to " : ", else ") + std::to_string(path[i]);
            break;
        }
    return out.empty() ? out : out + " (a blocker whose places are all taken stays).\n";
}

// Ring positions round the toolbox's circle, ring 1 at the top and on clockwise.
constexpr std::array<const char*, 5> kRingLayout{
    "                {1}",    "     {8}           {2}", "{7}                     {3}",
    "     {6}           {4}", "                {5}",
};

}  // namespace

std::string slidingBoard(const SlidingBoardPuzzle& puzzle) {
    // The goal is the same on every board.
    static const std::string heading = [] {
        std::string goal;
        for (int piece = 1; piece <= 8; ++piece)
            for (int cell = 1; cell <= SlidingBoardPuzzle::kCells; ++cell)
                if (pieceOfFrame(SlidingBoardPuzzle::goalFrame(cell)) == piece)
                    goal += (piece > 1 ? ", piece " : "piece ") + std::to_string(piece) + " to place " +
                            std::to_string(cell);
        return "Sliding board of 24 places: bring " + goal + ".\n";
    }();
    std::string out = heading;
    out.reserve(heading.size() + 1024);
    for (const std::string_view row : kSlidingLayout) {
        // Each place's "[NN .." is copied, its ".." written over by what stands there.
        std::size_t from = 0;
        for (std::size_t at = row.find('['); at != std::string_view::npos; at = row.find('[', at + 1)) {
            const int cell = (row[at + 1] - '0') * 10 + (row[at + 2] - '0');
            out.append(row.substr(from, at + 4 - from));
            out += slidingToken(puzzle, cell);
            from = at + 6;
        }
        out.append(row.substr(from));
        out += '\n';
    }
    out += "P1..P8 pieces, XX blockers (after each move every blocker steps by itself), -- empty places.\n";
    out += blockerSteps(puzzle);
    if (puzzle.solved()) return out + "Every piece is on its place: the picture is complete.";
    if (const auto selected = puzzle.selected(); selected && puzzle.moving()) {
        // While it slides the piece is neither on its old place nor yet on the new one.
        return out + "Moving: " + slidingWords(puzzle.frame(*selected)) + " slides from place " +
               std::to_string(*selected) + " to place " + std::to_string(*puzzle.target()) + ".";
    }
    if (const auto selected = puzzle.selected()) {
        std::string ways;
        for (int n : SlidingBoardPuzzle::neighbours(*selected))
            if (puzzle.frame(n) == SlidingBoardPuzzle::kLit) ways += (ways.empty() ? "" : ", ") + std::to_string(n);
        out += "Selected: " + slidingWords(puzzle.frame(*selected)) + " on place " + std::to_string(*selected) + "; ";
        out += ways.empty() ? "it has no empty place beside it." : "it may move to place " + ways + " (marked ->).";
        out += " A tap on anything else drops the selection.";
        return out;
    }
    return out + "Tap a piece, then an empty place joined to it (marked -> once the piece is selected).";
}

Captions slidingBoardCaptions(int cell) {
    auto captions = std::make_shared<std::vector<std::string>>();
    for (int frame = 1; frame <= 14; ++frame)
        captions->push_back("Place " + std::to_string(cell) + ": " + slidingWords(frame));
    return captions;
}

std::string ringSwap(const SwapBoard& puzzle) {
    std::string out =
        "The toolbox's lock: eight rings on a circle, ring 1 at the top and on clockwise; each shows a face 1 to 8. "
        "Tap a ring, then a ring beside it on the circle: the two swap their faces. The faces to reach are in the "
        "help's \"How to solve it\" (and on the solution card, where a hint lays it beside the rings).\n";
    const auto selected = puzzle.first();
    for (const char* line : kRingLayout) {
        std::string row = line;
        const std::size_t at = row.find('{');
        const int ring = row[at + 1] - '0';
        std::string token = "ring " + std::to_string(ring) + ": " + std::to_string(puzzle.face(ring));
        const bool pair = row.find('{', at + 3) != std::string::npos;
        // The mark of a selected ring takes room every ring has, so the circle's columns stay put.
        if (selected == ring)
            token += " *";
        else if (pair)
            token += "  ";
        row.replace(at, 3, token);
        if (const std::size_t second = row.find('{'); second != std::string::npos) {
            const int other = row[second + 1] - '0';
            std::string t = "ring " + std::to_string(other) + ": " + std::to_string(puzzle.face(other));
            if (selected == other) t += " *";
            row.replace(second, 3, t);
        }
        out += row + "\n";
    }
    if (puzzle.solved()) return out + "Every ring shows its face: the toolbox opens.";
    if (selected) {
        const auto beside = puzzle.neighbours(*selected);
        return out + "Ring " + std::to_string(*selected) + " is selected (*): tap ring " + std::to_string(beside[0]) +
               " or ring " + std::to_string(beside[1]) + " to swap with it.";
    }
    return out + "Nothing selected: tap a ring, then a ring beside it.";
}

Captions ringCaptions(int ring, bool selected) {
    auto captions = std::make_shared<std::vector<std::string>>();
    for (int face = 1; face <= ring_swap::kRings; ++face)
        captions->push_back("Ring " + std::to_string(ring) + " shows face " + std::to_string(face) +
                            (selected ? ", selected: tap a ring beside it to swap" : ""));
    return captions;
}

std::string buttonPairs(const ButtonPairPuzzle& puzzle) {
    if (puzzle.solved()) return "Button board of five buttons: solved, it lights up.";
    std::string out = "Button board of five buttons, stage " + std::to_string(puzzle.stage()) +
                      " of 5: light the two correct buttons; a wrong button sends the board back to stage 1.\n";
    for (int b = 1; b <= ButtonPairPuzzle::kButtons; ++b)
        out += std::string(b > 1 ? " " : "") + "[button " + std::to_string(b) + (puzzle.lit(b) ? ": LIT]" : ": unlit]");
    return out;
}

Captions pairButtonCaptions(int button) {
    const std::string n = std::to_string(button);
    return std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"Button " + n + ": press it", "Button " + n + ", lit"});
}

std::string lock(const std::string& heading, const std::string& part, const std::vector<int>& shows) {
    std::string out = heading + "\n";
    for (std::size_t k = 0; k < shows.size(); ++k)
        out += std::string(k ? " " : "") + "[" + part + " " + std::to_string(k + 1) + ": " + std::to_string(shows[k]) +
               "]";
    return out;
}

Captions numbered(const Captions& captions, int k) {
    if (!captions) return captions;
    const std::string n = std::to_string(k);
    auto out = std::make_shared<std::vector<std::string>>();
    for (std::string c : *captions) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"Reel at ", "Reel " + n + " at "},
                                       {"Dial at ", "Dial " + n + " at "},
                                       {"Turn this wheel", "Turn wheel " + n}})
            if (c.rfind(from, 0) == 0) c = to + c.substr(from.size());
        out->push_back(c);
    }
    return out;
}

void write(const std::shared_ptr<DisplayObject>& screen, const std::string& text) {
    auto field = art::at(screen, "board");
    // The board is read, never pressed: a tap on it goes to what lies under it.
    art::noInput(field);
    art::text(field, text);
}

}  // namespace qm::boards
