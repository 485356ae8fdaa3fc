// Level 26's puzzles played from their text boards alone, as a player at the terminal plays
// them: the player reads the visible field `board`, decides, and taps the control whose
// caption names the place the board names. A board that leaves out what the player needs
// (where a piece stands, where it may go, which ring is which, which buttons are lit) makes
// its solver stall here.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "level_runtime/LevelTexts.h"
#include "levels/level26/objects/Level26Windows.h"
#include "levels/level26/puzzles/RingSwapRows.h"
#include "tests/levels/level26/Level26CloseUpsFixture.h"
#include "tests/levels/level26/puzzles/PuzzleScreenFixture.h"
#include "tests/levels/level26/puzzles/SlidingBoardSolution.h"

namespace qm::shell_test {
namespace {

bool seen(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible() || p->alpha() <= 0) return false;
    return true;
}

void walk(const std::shared_ptr<DisplayObject>& o,
          const std::function<void(const std::shared_ptr<DisplayObject>&)>& f) {
    f(o);
    for (const auto& c : o->children()) walk(c, f);
}

// The one visible board under root, as look shows it ("" when none shows).
std::string boardUnder(const std::shared_ptr<DisplayObject>& root, bool required) {
    std::vector<std::string> found;
    walk(root, [&](const std::shared_ptr<DisplayObject>& o) {
        if (auto* t = dynamic_cast<TextField*>(o.get()); t && o->name() == "board" && seen(*o) && !t->text().empty())
            found.push_back(t->text());
    });
    if (required || found.size() > 1) {
        EXPECT_EQ(found.size(), 1u) << "one board shows";
    }
    return found.empty() ? std::string() : found.front();
}

// The visible controls under root whose caption starts with `caption`.
std::vector<std::shared_ptr<DisplayObject>> captionedUnder(const std::shared_ptr<DisplayObject>& root,
                                                           const std::string& caption) {
    std::vector<std::shared_ptr<DisplayObject>> found;
    walk(root, [&](const std::shared_ptr<DisplayObject>& o) {
        const bool control = o->buttonMode() || o->hasEventListener(EventType::PointerDown);
        if (control && seen(*o) && std::string(o->caption()).rfind(caption, 0) == 0) found.push_back(o);
    });
    return found;
}

// The last visible caption under root that begins with the words.
std::string shownUnder(const std::shared_ptr<DisplayObject>& root, const std::string& start) {
    std::string out;
    walk(root, [&](const std::shared_ptr<DisplayObject>& o) {
        if (seen(*o) && std::string(o->caption()).rfind(start, 0) == 0) out = std::string(o->caption());
    });
    return out;
}

// The numbers of a text, commas or not: "4, 3, 2, 5" and "4 3 2 5".
std::vector<int> numbersIn(std::string text) {
    for (char& c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) c = ' ';
    std::istringstream in(text);
    std::vector<int> out;
    for (int d; in >> d;) out.push_back(d);
    return out;
}

class PuzzleBoards : public PuzzleScreenFixture {
protected:
    std::string board(bool required = true) { return boardUnder(level->gameMc, required); }
    // A tap on the one visible control whose caption starts with `caption`.
    void tapCaptioned(const std::string& caption) {
        const auto found = captionedUnder(level->gameMc, caption);
        ASSERT_EQ(found.size(), 1u) << "controls captioned \"" << caption << "\"\n" << board(false);
        tapAt(found.front());
    }
    std::string shownText(const std::string& start) { return shownUnder(level->gameMc, start); }
};

// ---- the sliding board

// The places of the drawing: "[07 P5]" is place 7 holding piece 5.
std::map<int, std::string> places(const std::string& board) {
    std::map<int, std::string> out;
    static const std::regex place(R"(\[(\d\d) (..)\])");
    for (std::sregex_iterator it(board.begin(), board.end(), place), end; it != end; ++it)
        out[std::stoi((*it)[1])] = (*it)[2];
    return out;
}

int selectedPlace(const std::string& board) {
    static const std::regex selected(R"(Selected: [^\n]* on place (\d+))");
    std::smatch m;
    return std::regex_search(board, m, selected) ? std::stoi(m[1]) : 0;
}

// The blockers' line, in its order: each blocker's place and the places it tries after a move.
std::vector<std::vector<int>> blockerSteps(const std::string& board) {
    std::vector<std::vector<int>> out;
    const std::string head = "Blockers, in the order they step after each move: ";
    const std::size_t at = board.find(head);
    if (at == std::string::npos) return out;
    std::string line = board.substr(at + head.size(), board.find('\n', at) - at - head.size());
    line = line.substr(0, line.find(" ("));
    std::stringstream parts(line);
    static const std::regex number(R"(\d+)");
    for (std::string part; std::getline(parts, part, ';');) {
        std::vector<int>& cells = out.emplace_back();
        for (std::sregex_iterator it(part.begin(), part.end(), number), end; it != end; ++it)
            cells.push_back(std::stoi(it->str()));
    }
    return out;
}

// Where the board's own words say the blockers stand once the piece on `from` has moved to
// `to`: each in turn takes the first of its places empty by then.
std::map<int, bool> blockersAfter(const std::string& board, int from, int to) {
    std::map<int, std::string> at = places(board);
    at[to] = at[from];
    at[from] = "--";
    for (const std::vector<int>& step : blockerSteps(board))
        for (std::size_t i = 1; i < step.size(); ++i)
            if (at[step[i]] == "--" || at[step[i]] == "->") {
                at[step[i]] = "XX";
                at[step[0]] = "--";
                break;
            }
    std::map<int, bool> blocked;
    for (const auto& [place, token] : at) blocked[place] = token == "XX";
    return blocked;
}

TEST_F(PuzzleBoards, TheSlidingBoardIsSolvedFromItsDrawing) {
    enter("zoom52");
    std::string now = board();
    ASSERT_EQ(places(now).size(), 24u) << now;
    // The goal, read from the first line.
    std::map<int, int> goal;  // piece -> place
    static const std::regex want(R"(piece (\d) to place (\d+))");
    const std::string first = now.substr(0, now.find('\n'));
    for (std::sregex_iterator it(first.begin(), first.end(), want), end; it != end; ++it)
        goal[std::stoi((*it)[1])] = std::stoi((*it)[2]);
    ASSERT_EQ(goal.size(), 8u) << first;

    // A known plan in the board's places: move the piece on place `from` to place `to`.
    for (const auto& [from, to] : slidingBoardSolution52()) {
        now = board();
        ASSERT_EQ(places(now)[from][0], 'P') << "no piece on place " << from << "\n" << now;
        // A tap while another piece is selected only drops that selection, as the board says.
        for (int tries = 0; tries < 2 && selectedPlace(now) != from; ++tries) {
            tapCaptioned("Place " + std::to_string(from) + ": piece");
            now = board();
        }
        ASSERT_EQ(selectedPlace(now), from) << now;
        ASSERT_EQ(places(now)[to], "->") << "place " << to << " is not offered\n" << now;
        const std::string piece = places(now)[from];
        // The line names every blocker on the board, and where it goes comes true.
        std::size_t blockers = 0;
        for (const auto& [place, token] : places(now)) blockers += token == "XX";
        ASSERT_EQ(blockerSteps(now).size(), blockers) << now;
        const std::map<int, bool> foretold = blockersAfter(now, from, to);
        tapCaptioned("Place " + std::to_string(to) + ": empty, move");
        // While the piece slides the board names the move, not the old place as selected.
        now = board();
        EXPECT_EQ(selectedPlace(now), 0) << now;
        EXPECT_NE(now.find("slides from place " + std::to_string(from) + " to place " + std::to_string(to)),
                  std::string::npos)
            << now;
        loop.runFor(SlidingBoardPuzzle::kMoveMs + 3 * kRedrawMs);
        ASSERT_EQ(places(board())[to], piece) << board();
        for (const auto& [place, token] : places(board()))
            EXPECT_EQ(token == "XX", foretold.at(place)) << "place " << place << " after " << from << " -> " << to;
    }
    now = board();
    for (const auto& [piece, place] : goal) EXPECT_EQ(places(now)[place], "P" + std::to_string(piece)) << now;
    EXPECT_NE(now.find("the picture is complete"), std::string::npos) << now;
    EXPECT_EQ(saved("puzzle52"), 1);
}

TEST_F(PuzzleBoards, TheSlidingBoardShowsItsStartLayoutBeforeAnyTap) {
    // Before the screen's first redraw: what look shows right after the tap that opened it.
    level->gameMc->gotoAndStop("zoom52");
    loop.runFor(0);
    const std::map<int, std::string> at = places(board());
    for (int c = 1; c <= SlidingBoardPuzzle::kCells; ++c) {
        const int f = SlidingBoardPuzzle::startFrame(c);
        EXPECT_EQ(at.at(c) == "XX", SlidingBoardPuzzle::isBlocker(f)) << c;
        EXPECT_EQ(at.at(c)[0] == 'P', SlidingBoardPuzzle::isPiece(f)) << c;
    }
    EXPECT_EQ(std::string(gameAt("zm52.a20")->caption()), "Place 20: piece 1");
}

// ---- the button board

int stageOf(const std::string& board) {
    static const std::regex stage(R"(stage (\d) of 5)");
    std::smatch m;
    return std::regex_search(board, m, stage) ? std::stoi(m[1]) : 0;
}
bool litOn(const std::string& board, int b) {
    return board.find("[button " + std::to_string(b) + ": LIT]") != std::string::npos;
}

// The player knows nothing of the pairs: a button that goes dark again was wrong and sent the
// board back to stage 1; one that stays lit is half of the stage's pair.
TEST_F(PuzzleBoards, TheButtonBoardIsSolvedByTryingButtonsAndReadingWhatStaysLit) {
    given({{"puzzle16", 1}});
    enter("zoom51");
    std::vector<std::pair<int, int>> known;  // the pairs of the stages passed
    auto press = [&](int b) {
        tapCaptioned("Button " + std::to_string(b) + ": press it");
        loop.runFor(ButtonPairPuzzle::kStepMs + kRedrawMs);
    };
    auto replay = [&] {
        for (const auto& [a, b] : known) {
            press(a);
            press(b);
        }
    };
    // The board goes with its screen once the last pair lights it up.
    auto done = [&] { return board(false).empty() || board().find("solved") != std::string::npos; };
    while (!done() && known.size() < 5) {
        const int stage = stageOf(board());
        ASSERT_EQ(stage, static_cast<int>(known.size()) + 1) << board();
        std::vector<int> half;
        for (int b = 1; b <= 5 && half.size() < 2; ++b) {
            press(b);
            if (done() || stageOf(board()) == stage + 1) {
                half.push_back(b);
                break;
            }
            if (stageOf(board()) == stage && litOn(board(), b)) {
                half.push_back(b);
                continue;
            }
            // Dark again and back on stage 1: a wrong button. The way back is known.
            ASSERT_EQ(stageOf(board()), 1) << board();
            replay();
            if (!half.empty()) press(half.front());
        }
        ASSERT_EQ(half.size(), 2u) << board(false);
        known.emplace_back(half[0], half[1]);
    }
    EXPECT_EQ(known.size(), 5u);
    EXPECT_GE(saved("puzzle51"), 1);
}

// ---- the toolbox's rings

std::map<int, int> faces(const std::string& board) {
    std::map<int, int> out;
    static const std::regex ring(R"(ring (\d): (\d))");
    for (std::sregex_iterator it(board.begin(), board.end(), ring), end; it != end; ++it)
        out[std::stoi((*it)[1])] = std::stoi((*it)[2]);
    return out;
}

TEST_F(PuzzleBoards, TheToolboxRingsAreSolvedFromTheBoardAndTheSolutionCard) {
    loop.runFor(LevelTexts::kMessageMs + 100);
    visit("main1");
    objects().bar().visibletrue(1);
    pressItem(1);
    // The board says where the goal is: in the free help, and on the card a hint lays out.
    ASSERT_TRUE(shownText("Solution card:").empty());
    ASSERT_NE(board().find("in the help's \"How to solve it\" (and on the solution card, where a hint lays it"),
              std::string::npos)
        << board();
    tapCaptioned("Hint for this puzzle");
    ASSERT_FALSE(host.hintCharges.empty()) << "the hint is paid for";
    host.hintCharges.back().answer(true);
    loop.runFor(kRedrawMs);
    tap("mcHintContainer.but");
    loop.runFor(kRedrawMs);
    const std::map<int, int> card = faces(shownText("Solution card:"));
    ASSERT_EQ(card.size(), 8u) << shownText("Solution card:");
    std::vector<int> goal;
    for (const auto& [ring, face] : card) goal.push_back(face);
    // Each place in turn gets its face, carried there from further round by swaps with the
    // ring beside it (ring k touches k - 1 and k + 1).
    for (int place = 1; place <= 8; ++place) {
        std::map<int, int> now = faces(board());
        ASSERT_EQ(now.size(), 8u) << board();
        int from = place;
        while (from < 8 && now[from] != goal[static_cast<std::size_t>(place - 1)]) ++from;
        for (; from > place; --from) {
            const std::string before = board();
            tapCaptioned("Ring " + std::to_string(from) + " shows");
            ASSERT_NE(board().find("Ring " + std::to_string(from) + " is selected"), std::string::npos) << board();
            // The selection's mark moves nothing on the circle: every ring keeps its column.
            for (int ring = 1; ring <= 8; ++ring) {
                const std::string name = "ring " + std::to_string(ring) + ":";
                const auto column = [&](const std::string& b) { return b.find(name) - b.rfind('\n', b.find(name)); };
                EXPECT_EQ(column(board()), column(before)) << board();
            }
            tapCaptioned("Ring " + std::to_string(from - 1) + " shows");
            loop.runFor(ring_swap::play().swapMs() + 100);
            now = faces(board());
            ASSERT_EQ(now[from - 1], goal[static_cast<std::size_t>(place - 1)]) << board();
        }
    }
    EXPECT_NE(board().find("Every ring shows its face"), std::string::npos) << board();
    loop.runFor(ring_swap::play().solvedMs + RingSwapWindow::kRewardMs + 100);
    EXPECT_EQ(saved("ipuzzle1"), 1);
}

// ---- the frog pond

TEST_F(PuzzleBoards, TheFrogPondIsCrossedByJumpingWhenTheBoardSaysTheGaugeIsInTheWindow) {
    visit("main1");
    tap("zoom7");
    loop.runFor(kRedrawMs);
    static const std::regex window(R"(its window is gauge (\d+) to (\d+)\. Gauge now at (\d+) of 110)");
    int jumps = 0;
    for (int redraw = 0; redraw < 3000; ++redraw) {
        const std::string now = board();
        if (now.find("reached the last stone") != std::string::npos) break;
        ASSERT_EQ(now.find("fell"), std::string::npos) << now;
        std::smatch m;
        if (std::regex_search(now, m, window)) {
            const int gauge = std::stoi(m[3]);
            // What the board says is what the gauge shows now.
            ASSERT_EQ(gauge, art::currentFrame(gameAt("mini2.loaderz"))) << now;
            if (gauge >= std::stoi(m[1]) && gauge <= std::stoi(m[2])) {
                tapCaptioned("Jump: press");
                ++jumps;
            }
        }
        loop.runFor(kRedrawMs);
    }
    EXPECT_EQ(jumps, 5);
    EXPECT_NE(board().find("tap the flower"), std::string::npos) << board();
    // Across, the frog is said to be across: on the board and in what the pond shows.
    EXPECT_NE(board().find("[stone 5: frog]"), std::string::npos) << board();
    EXPECT_EQ(shownText("The frog on the bank"), "");
    EXPECT_EQ(shownText("The frog has crossed"), "The frog has crossed the pond");
}

// ---- the garden plots

TEST_F(PuzzleBoards, TheGardenPlotsAreWorkedStageByStageFromTheBoard) {
    given({{"puzzle5f", 1}, {"ipuzzle3", 2}});
    visit("main1");
    tap("zoom6");
    loop.runFor(LevelTexts::kMessageMs + 100);
    static const std::regex toDo(R"(\[plot (\d): to do\])");
    for (int step = 0; step < 60; ++step) {
        const std::string now = board();
        if (now.find("the garden grows") != std::string::npos) break;
        if (now.find(", on the ground.") != std::string::npos) {
            tapCaptioned("Take the ");
            ASSERT_TRUE(loop.runUntil([&] { return board().find(", in hand.") != std::string::npos; }, 3000))
                << board();
            continue;
        }
        std::smatch m;
        ASSERT_TRUE(std::regex_search(now, m, toDo)) << now;
        const std::string plot = m[1];
        const std::string stage = now.substr(0, now.find(':'));
        tapCaptioned("Work plot " + plot + ":");
        // Worked: done on the board, or the stage it ended gave way to the next.
        ASSERT_TRUE(loop.runUntil(
            [&] {
                const std::string after = board();
                return after.find("[plot " + plot + ": done]") != std::string::npos ||
                       after.substr(0, after.find(':')) != stage;
            },
            3000))
            << board();
        loop.runFor(kRedrawMs);
    }
    ASSERT_TRUE(loop.runUntil([&] { return saved("HidPuzvar") >= 1; }, 3000)) << board();
    EXPECT_NE(board().find("the garden grows"), std::string::npos) << board();
}

// ---- the drawer's clutter

TEST_F(PuzzleBoards, TheDrawersClutterIsSearchedRoundByRoundFromTheStrip) {
    given({{"puzzle4d", 1}});
    visit("main2");
    tap("mc1.zoom3");
    loop.runFor(kRedrawMs);
    static const std::regex toFind(R"(\[([a-z ]+): to find\])");
    for (int step = 0; step < 30; ++step) {
        const std::string now = board();
        if (now.find("everything is found") != std::string::npos) break;
        if (now.find("tap the small knife") != std::string::npos) {
            tapCaptioned("A small knife");
        } else {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(now, m, toFind)) << now;
            tapCaptioned("A " + std::string(m[1]));
        }
        loop.runFor(2000);
    }
    EXPECT_NE(board().find("everything is found"), std::string::npos) << board();
    EXPECT_EQ(saved("HidPuzvar2"), 1);
}

// ---- the reel and dial locks

struct BoardLock {
    int panel;
    std::string scene;
    std::vector<std::pair<std::string, int>> shown;  // the lock shows, its clue seen and its card earned
    std::string part;                                // "reel" or "dial"
    std::string turn;                                // the caption that turns part k: turn + k
    std::string variable;
    int openAt;
};

class LockBoards : public Level26CloseUpsFixture, public ::testing::WithParamInterface<BoardLock> {};

TEST_P(LockBoards, TheLockIsOpenedFromItsBoardAndItsClueCard) {
    const BoardLock& c = GetParam();
    loop.runFor(LevelTexts::kMessageMs + 100);
    given(c.shown);
    open(c.scene, c.panel);
    const std::string card = shownUnder(level->gameMc, "Clue card:");
    const std::vector<int> code = numbersIn(card);
    ASSERT_FALSE(code.empty()) << card;
    static const std::regex shows(R"(\[(?:reel|dial) (\d): (\d+)\])");
    for (std::size_t k = 1; k <= code.size(); ++k) {
        for (int turns = 0;; ++turns) {
            const std::string now = boardUnder(level->gameMc, true);
            ASSERT_NE(now.find(c.part + "s, each 1 to"), std::string::npos) << now;
            std::map<int, int> at;
            for (std::sregex_iterator it(now.begin(), now.end(), shows), end; it != end; ++it)
                at[std::stoi((*it)[1])] = std::stoi((*it)[2]);
            ASSERT_EQ(at.size(), code.size()) << now;
            if (at[static_cast<int>(k)] == code[k - 1]) break;
            ASSERT_LT(turns, 12) << now;
            const auto turner = captionedUnder(level->gameMc, c.turn + std::to_string(k));
            ASSERT_EQ(turner.size(), 1u) << c.turn << k;
            tapAt(turner.front());
            loop.runFor(150);
        }
    }
    const auto tryIt = captionedUnder(level->gameMc, "Try the");
    ASSERT_EQ(tryIt.size(), 1u);
    tapAt(tryIt.front());
    EXPECT_EQ(saved(c.variable), c.openAt);
}

INSTANTIATE_TEST_SUITE_P(
    Level26, LockBoards,
    ::testing::Values(
        BoardLock{9, "main1", {{"puzzle11a", 1}, {"slide1", 1}}, "reel", "Turn reel ", "puzzle9", 1},
        BoardLock{19,
                  "main2",
                  {{"puzzle19", 1}, {"puzzle17a", 1}, {"puzzle18", 1}, {"slide3", 1}},
                  "dial",
                  "Dial ",
                  "puzzle19",
                  2},
        BoardLock{37, "main4", {{"puzzle37", 1}, {"puzzle36", 3}, {"slide6", 1}}, "dial", "Dial ", "puzzle37", 2}),
    [](const ::testing::TestParamInfo<BoardLock>& info) { return "CloseUp" + std::to_string(info.param.panel); });

// ---- the row of wooden blocks

class CloseUpBoards : public Level26CloseUpsFixture {};

TEST_F(CloseUpBoards, TheWoodenBlocksArePressedInTheTurnTheBoardNames) {
    given({{"puzzle38", 2}});
    open("main4", 38);
    static const std::regex next(R"(Next: the (blue|green) block\.)");
    for (int press = 0; press < 10; ++press) {
        const std::string now = boardUnder(level->gameMc, false);
        if (now.empty() || now.find("Solved") != std::string::npos) break;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(now, m, next)) << now;
        const auto block = captionedUnder(level->gameMc, "Press the " + std::string(m[1]) + " block");
        ASSERT_EQ(block.size(), 1u) << now;
        tapAt(block.front());
    }
    EXPECT_EQ(saved("puzzle38"), 3);
}

// ---- the postbox's wheels

TEST_F(CloseUpBoards, ThePostboxIsOpenedFromItsBoardWithTheCodeOnTheWall) {
    loop.runFor(LevelTexts::kMessageMs + 100);
    given({{"puzzle26b", 1}, {"puzzle26c", 1}, {"puzzle28", 1}, {"slide4", 1}, {"bird2", 1}});
    // The answer no at the gate: the wall and the postbox are this branch's.
    level->presetBranch(false);
    level->store("dynamicgame", Value(false));
    // Where the card sends the player: the writing on the yard's wall.
    open("main3", 27);
    const std::vector<int> code = numbersIn(shownUnder(level->gameMc, "Scratched on the wall:"));
    ASSERT_EQ(code.size(), 5u);
    close();
    open("main3", 28);
    static const std::regex shows(R"(\[wheel (\d): (\d+)\])");
    for (std::size_t k = 1; k <= code.size(); ++k) {
        for (int turns = 0;; ++turns) {
            const std::string now = boardUnder(level->gameMc, false);
            if (now.empty()) break;  // open: the lock has gone with its last turn
            std::map<int, int> at;
            for (std::sregex_iterator it(now.begin(), now.end(), shows), end; it != end; ++it)
                at[std::stoi((*it)[1])] = std::stoi((*it)[2]);
            ASSERT_EQ(at.size(), code.size()) << now;
            if (at[static_cast<int>(k)] == code[k - 1]) break;
            ASSERT_LT(turns, 12) << now;
            const auto wheel = captionedUnder(level->gameMc, "Turn wheel " + std::to_string(k));
            ASSERT_EQ(wheel.size(), 1u) << now;
            tapAt(wheel.front());
        }
    }
    EXPECT_EQ(saved("puzzle28"), 2);
}

}  // namespace
}  // namespace qm::shell_test
