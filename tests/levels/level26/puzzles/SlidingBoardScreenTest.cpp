// The sliding board of "zoom52" on its art through the real loop: the entry, a selection and
// a move with the blockers' steps, the board's own reset and the bar's, the 52-move solution
// to close-up 29, a skip, leaving during a move and during the solved animation, and the
// entry after the solve.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "level_kit/puzzles/PuzzleFrame.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "tests/levels/level26/puzzles/PuzzleScreenFixture.h"
#include "tests/levels/level26/puzzles/SlidingBoardSolution.h"

namespace qm::shell_test {
namespace {

using P = SlidingBoardPuzzle;

const std::vector<std::pair<int, int>>& kSolution52 = slidingBoardSolution52();

class SlidingBoardScreenTest : public PuzzleScreenFixture {
protected:
    static constexpr double kMove = P::kMoveMs;
    std::string cell(int c) const { return "zm52.a" + std::to_string(c); }
    void press(int c) { tap(cell(c)); }
    int shows(int c) const { return frameOf(cell(c)); }
    bool glows(int c) const { return !gameAt(cell(c))->filters().empty(); }
    bool atStart() const {
        for (int c = 1; c <= P::kCells; ++c)
            if (shows(c) != P::startFrame(c)) return false;
        return true;
    }
    // A move as a player makes it: the piece tapped (unless it is still selected), then the
    // lit place, then the slide played out.
    void move(int from, int to) {
        if (screens().board().puzzle().selected() != from) {
            if (screens().board().puzzle().presses() == 1) press(from);
            press(from);
        }
        ASSERT_EQ(shows(to), P::kLit) << from << " -> " << to;
        press(to);
        // The slides start at the next redraw and end at the first redraw after 0.5 s.
        loop.runFor(kMove + 3 * kRedrawMs);
    }
    void solveAllBut(std::size_t last) {
        for (std::size_t i = 0; i + last < kSolution52.size(); ++i) {
            move(kSolution52[i].first, kSolution52[i].second);
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(SlidingBoardScreenTest, TheEntryLaysOutTheStartBoardUnderThePuzzleBar) {
    enter("zoom52");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom52");
    EXPECT_EQ(level->navigation().backFrame, "main3");
    EXPECT_EQ(level->progress().videoID1, 2);
    EXPECT_EQ(level->hints().zoomID, 20068);
    EXPECT_TRUE(level->panels().puzzle_design->visible());
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible());
    EXPECT_TRUE(atStart());
    EXPECT_TRUE(inputOn());
}

TEST_F(SlidingBoardScreenTest, AMoveSlidesThePieceThenTheBlockersStepAndThePieceStaysSelected) {
    enter("zoom52");
    press(2);
    ASSERT_TRUE(glows(2));
    const GlowFilter glow = gameAt(cell(2))->filters().front();
    EXPECT_EQ(glow.color, 0x00FFFFu);
    EXPECT_EQ(glow.alpha, 1);
    EXPECT_EQ(glow.blurX, 20);
    EXPECT_EQ(glow.blurY, 20);
    EXPECT_FALSE(glow.inner);
    EXPECT_EQ(shows(1), P::kLit);
    EXPECT_EQ(shows(8), P::kLit);
    EXPECT_EQ(shows(3), 7);
    const int moves = plays("puzzle2");
    press(1);
    EXPECT_EQ(plays("puzzle2"), moves + 1);
    EXPECT_FALSE(inputOn()) << "locked while the pieces slide";
    EXPECT_FALSE(glows(2) || glows(1));
    loop.runFor(kMove - 50);
    EXPECT_EQ(shows(1), P::kEmpty) << "the move is not made before the slides end";
    loop.runFor(50 + kRedrawMs);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(shows(1), 2);
    EXPECT_EQ(shows(2), P::kLit) << "the piece stays selected";
    EXPECT_EQ(shows(8), 3);
    EXPECT_EQ(shows(7), 13);
    EXPECT_EQ(shows(14), 12);
    EXPECT_EQ(shows(18), 14);
    // The cells are back on their own places.
    EXPECT_EQ(gameAt(cell(1))->x(), 120);
    EXPECT_EQ(gameAt(cell(2))->x(), 240);
    press(2);
    loop.runFor(kMove + kRedrawMs);
    EXPECT_EQ(shows(2), 2) << "the next press on a lit cell moves it on";
}

// Whatever the step, the cells show the board as it stands and the field `board` says so,
// on the first board and on the fresh one of every later entry.
TEST_F(SlidingBoardScreenTest, TheCellsAndTheBoardsWordsFollowEveryStep) {
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the entry", [&] { enter("zoom52"); }},
        {"a selection", [&] { press(2); }},
        {"the selection dropped", [&] { press(7); }},
        {"selected again", [&] { press(2); }},
        {"a move under way", [&] { press(1), loop.runFor(100); }},
        {"the move made", [&] { loop.runFor(kMove); }},
        {"the board's own reset", [&] { tap("zm52.rst"); }},
        {"a move made", [&] { move(2, 1); }},
        {"left for the scene and entered again",
         [&] {
             level->gameMc->gotoAndStop("main3");
             loop.runFor(kRedrawMs);
             enter("zoom52");
         }},
        {"a selection on the fresh board", [&] { press(2); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        const SlidingBoardPuzzle& puzzle = screens().board().puzzle();
        for (int c = 1; c <= P::kCells; ++c) EXPECT_EQ(shows(c), puzzle.frame(c)) << "cell " << c;
        EXPECT_EQ(art::textOf(gameAt("zm52.board")), boards::slidingBoard(puzzle));
    }
}

TEST_F(SlidingBoardScreenTest, APressThatIsNoMoveClearsTheSelection) {
    enter("zoom52");
    press(2);
    press(7);  // a blocker
    EXPECT_EQ(shows(1), P::kEmpty);
    EXPECT_EQ(shows(8), P::kEmpty);
    EXPECT_FALSE(glows(2));
    EXPECT_TRUE(inputOn());
}

TEST_F(SlidingBoardScreenTest, BothResetsBringBackTheStartLayout) {
    enter("zoom52");
    move(2, 1);
    press(1);
    press(1);
    press(4);
    ASSERT_FALSE(atStart());
    tap("zm52.rst");
    EXPECT_TRUE(atStart());
    move(2, 1);
    tapBar("resetbtn");
    EXPECT_EQ(label(), "zoom52");
    EXPECT_TRUE(atStart());
    EXPECT_EQ(saved("puzzle52"), 0);
    move(2, 1);
    EXPECT_EQ(shows(1), 2) << "the fresh board plays";
}

TEST_F(SlidingBoardScreenTest, TheHelpShowsPage15WithItsText) {
    addText("L26_free_hint_2", "Slide them home");
    enter("zoom52");
    tapBar("identy");
    EXPECT_TRUE(shownIn("mcHintContainer"));
    EXPECT_EQ(frameOf("mcHintContainer"), 15);
    EXPECT_EQ(art::textOf(gameAt("mcHintContainer.lang_box.Txtbox1")), "Slide them home");
}

TEST_F(SlidingBoardScreenTest, TheKnownSolutionSolvesTheBoardAndCloseUp29OpensOverSceneThree) {
    enter("zoom52");
    solveAllBut(0);
    if (HasFatalFailure()) return;
    // Solved: saved at once, the solved animation plays with input off.
    EXPECT_EQ(saved("puzzle52"), 1);
    EXPECT_EQ(label(), "zoom52");
    EXPECT_FALSE(inputOn());
    loop.runFor(1000);
    EXPECT_EQ(label(), "main3");
    EXPECT_EQ(saved("puzzle52"), 2);
    EXPECT_TRUE(closeUpOpen(29));
    EXPECT_TRUE(inputOn());
}

TEST_F(SlidingBoardScreenTest, LeavingDuringTheSolvedAnimationAppliesTheResultAtTheNextEntry) {
    enter("zoom52");
    solveAllBut(0);
    if (HasFatalFailure()) return;
    loop.runFor(100);
    ASSERT_EQ(label(), "zoom52");
    level->removel();
    level->gameMc->gotoAndStop("main3");  // the way out the host takes
    loop.runFor(1000);
    EXPECT_EQ(label(), "main3");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(saved("puzzle52"), 1);
    enter("zoom52");
    EXPECT_EQ(label(), "main3");
    EXPECT_EQ(saved("puzzle52"), 2);
    EXPECT_TRUE(closeUpOpen(29));
}

TEST_F(SlidingBoardScreenTest, LeavingDuringAMoveGivesInputBackAndTheNextEntryStartsAfresh) {
    enter("zoom52");
    press(2);
    press(1);
    loop.runFor(100);
    ASSERT_FALSE(inputOn());
    // A skip declined meanwhile leaves the move running and its lock held.
    screens().frame().funskip1Puzzle(false);
    EXPECT_FALSE(inputOn());
    loop.runFor(kMove + kRedrawMs);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(shows(1), 2);
    press(2);
    loop.runFor(100);
    ASSERT_FALSE(inputOn());
    level->gameMc->gotoAndStop("main3");
    EXPECT_TRUE(inputOn()) << "the slide's lock went with the board";
    loop.runFor(kMove + kRedrawMs);
    EXPECT_EQ(label(), "main3");
    enter("zoom52");
    EXPECT_TRUE(atStart());
    EXPECT_TRUE(inputOn());
}

TEST_F(SlidingBoardScreenTest, ASkipGrantedDuringAMoveLeavesForCloseUp29AndTheSlideEndsInNothing) {
    enter("zoom52");
    press(2);
    press(1);
    loop.runFor(100);
    screens().frame().funskip1Puzzle(true);
    EXPECT_EQ(label(), "main3");
    EXPECT_TRUE(closeUpOpen(29));
    loop.runFor(kMove + kRedrawMs);
    EXPECT_EQ(label(), "main3");
    EXPECT_TRUE(closeUpOpen(29));
    EXPECT_TRUE(inputOn());
}

TEST_F(SlidingBoardScreenTest, AGrantedSkipOpensCloseUp29AndTheSolvedScreenStaysSolved) {
    enter("zoom52");
    move(2, 1);
    screens().frame().funskip1Puzzle(true);
    EXPECT_EQ(label(), "main3");
    EXPECT_EQ(saved("puzzle52"), 2);
    EXPECT_TRUE(closeUpOpen(29));
    loop.runFor(kRedrawMs);  // the close-up's first step gives input back
    EXPECT_TRUE(inputOn());
    script().closezoom();
    enter("zoom52");
    EXPECT_EQ(label(), "zoom52");
    EXPECT_EQ(labelOf("zm52"), "a2");
    EXPECT_FALSE(gameAt(cell(1)));
    tap("butt");
    EXPECT_EQ(label(), "main3");
}

}  // namespace
}  // namespace qm::shell_test
