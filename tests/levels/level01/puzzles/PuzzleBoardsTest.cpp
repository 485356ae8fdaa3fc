// Level 1's puzzle screens solved from their boards alone: a small solver reads the text of
// the field `board`, plans with the rule the board's first line states, and taps the controls
// by the captions the board's places are named with. A board that leaves out a block, a
// picture or a place fails here.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "levels/level01/puzzles/TileSwapRows.h"
#include "tests/levels/level01/puzzles/PlayHostFixture.h"

namespace qm::shell_test {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The control under root whose caption is `caption`, as look lists it.
std::shared_ptr<DisplayObject> captioned(const std::shared_ptr<DisplayObject>& root, const std::string& caption) {
    if (!root) return nullptr;
    if (root->caption() == caption) return root;
    for (const auto& child : root->children())
        if (auto found = captioned(child, caption)) return found;
    return nullptr;
}

class PuzzleBoards : public PlayHostFixture {
protected:
    void SetUp() override {
        PlayHostFixture::SetUp();
        attachPlaying("main2");
    }
    std::string board(const std::string& screen) const { return art::textOf(at(screen + ".board")); }
    void tapCaption(const std::string& screen, const std::string& caption) {
        auto control = captioned(at(screen), caption);
        ASSERT_TRUE(control) << "nothing on the screen reads \"" << caption << "\"";
        tap(control);
    }
};

// The blocks board: rows A to E of five places, "." free, "#k" block k, blank no place.
struct Blocks {
    std::map<std::pair<int, int>, int> places;  // (row, column) -> block, 0 free
    bool operator<(const Blocks& o) const { return places < o.places; }
    bool clear() const {
        for (const auto& [at, block] : places)
            if (at.first == 2 && block != 0) return false;
        return true;
    }
    // The push as the board's first line says it: block 1 first, each into a free place.
    Blocks pushed(int dr, int dc) const {
        Blocks next = *this;
        for (int block = 1; block <= 6; ++block)
            for (auto& [at, b] : next.places)
                if (b == block) {
                    auto to = next.places.find({at.first + dr, at.second + dc});
                    if (to != next.places.end() && to->second == 0) {
                        to->second = block;
                        b = 0;
                    }
                    break;
                }
        return next;
    }
};

Blocks readBlocks(const std::string& text) {
    Blocks out;
    for (const std::string& line : linesOf(text)) {
        if (line.size() < 3 || line[0] < 'A' || line[0] > 'E' || line[1] != ' ') continue;
        const int row = line[0] - 'A';
        for (int c = 0; c < 5; ++c) {
            const std::string cell = line.substr(3 + 4 * static_cast<std::size_t>(c), 4);
            if (cell == "   .")
                out.places[{row, c}] = 0;
            else if (cell.rfind("  #", 0) == 0)
                out.places[{row, c}] = cell[3] - '0';
        }
    }
    return out;
}

TEST_F(PuzzleBoards, TheSlidingBlocksAreSolvedFromTheirBoard) {
    go("zoom51");
    const std::vector<std::pair<std::string, std::pair<int, int>>> pushes{
        {"up", {-1, 0}}, {"right", {0, 1}}, {"down", {1, 0}}, {"left", {0, -1}}};
    ASSERT_NE(board("puz59").find("clear row C"), std::string::npos) << board("puz59");
    for (int step = 0; step < 20 && level->var("puzzle48") == 0; ++step) {
        const Blocks now = readBlocks(board("puz59"));
        ASSERT_EQ(now.places.size(), 15u) << board("puz59");
        if (now.clear()) break;
        // The fewest pushes from here, by the board's rule.
        std::map<Blocks, std::string> first;
        std::deque<Blocks> todo{now};
        first[now] = "";
        std::string way;
        while (!todo.empty() && way.empty()) {
            const Blocks b = todo.front();
            todo.pop_front();
            for (const auto& [name, d] : pushes) {
                const Blocks n = b.pushed(d.first, d.second);
                if (first.count(n)) continue;
                first[n] = first[b].empty() ? name : first[b];
                if (n.clear()) {
                    way = first[n];
                    break;
                }
                todo.push_back(n);
            }
        }
        ASSERT_FALSE(way.empty()) << "no way out on\n" << board("puz59");
        tapCaption("puz59", "Push the blocks " + way);
        loop.runFor(MazeScreen::kPressMs + 10);
    }
    EXPECT_NE(board("puz59").find("Row C is clear"), std::string::npos) << board("puz59");
    loop.runFor(MazeScreen::kFinishMs + 10);
    EXPECT_EQ(level->var("puzzle48"), 1);
}

TEST_F(PuzzleBoards, TheBlocksBoardSaysWhatEachPushMovesNow) {
    go("zoom51");
    const std::string before = board("puz59");
    // On the start layout a push left moves blocks; the board says which, and the push does it.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(before, m, std::regex("Push left: #(\\d) ([A-E]\\d) to ([A-E]\\d)"))) << before;
    tapCaption("puz59", "Push the blocks left");
    loop.runFor(MazeScreen::kPressMs + 10);
    const Blocks after = readBlocks(board("puz59"));
    const std::string to = m[3];
    EXPECT_EQ(after.places.at({to[0] - 'A', to[1] - '1'}), std::stoi(m[1])) << board("puz59");
}

// The tiles board: the pictures now and the pictures wanted, rows A to D of three.
std::vector<int> readGrid(const std::string& text, const std::string& title) {
    std::vector<int> out;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(title, 0) != 0) continue;
        for (std::size_t r = i + 2; r < i + 6 && r < lines.size(); ++r) {
            std::istringstream row(lines[r].substr(1));
            for (std::string cell; row >> cell;) out.push_back(std::stoi(cell));
        }
    }
    return out;
}

std::string tileName(int index) {
    return "Tile " + std::string(1, static_cast<char>('A' + index / 3)) + std::to_string(index % 3 + 1);
}

TEST_F(PuzzleBoards, ThePictureTilesAreSolvedFromTheirBoard) {
    go("zoom52");
    for (int step = 0; step < 60 && level->gameMc->currentLabel() == "zoom52"; ++step) {
        std::vector<int> now = readGrid(board("puz44"), "Now");
        const std::vector<int> wanted = readGrid(board("puz44"), "Wanted");
        ASSERT_EQ(now.size(), 12u) << board("puz44");
        ASSERT_EQ(wanted.size(), 12u) << board("puz44");
        if (now == wanted) break;
        // The first place that shows the wrong picture takes the nearest right one from later
        // places: along its row to the column, then up the column; places before it stay.
        std::size_t i = 0;
        while (now[i] == wanted[i]) ++i;
        std::size_t j = i + 1;
        while (now[j] != wanted[i]) ++j;
        const int col = static_cast<int>(i % 3);
        const int jc = static_cast<int>(j % 3);
        const std::size_t next = jc != col ? (jc > col ? j - 1 : j + 1) : j - 3;
        tapCaption("puz44", tileName(static_cast<int>(j)));
        tapCaption("puz44", tileName(static_cast<int>(next)));
        loop.runFor(tile_swap::play().swapMs() + 100);
    }
    EXPECT_NE(board("puz44").find("Every tile shows its own picture"), std::string::npos) << board("puz44");
    loop.runFor(tile_swap::play().solvedMs + 10);
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom58");
}

TEST_F(PuzzleBoards, TheTilesBoardMarksTheChosenTileAndWhereItMaySwap) {
    go("zoom52");
    tapCaption("puz44", "Tile B2");
    EXPECT_NE(board("puz44").find("Chosen (*): B2; it swaps with A2, B1, B3 or C2"), std::string::npos)
        << board("puz44");
}

}  // namespace
}  // namespace qm::shell_test
