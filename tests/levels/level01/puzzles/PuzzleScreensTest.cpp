// Level 1's puzzle screens played through the real loop in virtual time on the shipped art:
// the maze of "zoom51" and the tile swap of "zoom52" inside the puzzle frame, its bar, reset,
// help, close and down buttons, and the puzzle-complete screen.
#include <gtest/gtest.h>

#include "level_runtime/PlayClock.h"
#include "levels/level01/puzzles/TileSwapRows.h"
#include "tests/levels/level01/puzzles/PlayHostFixture.h"

namespace qm::shell_test {
namespace {

// Plays the maze and the tile swap as a player would: a test goes to a screen by its label, taps
// controls by their path, runs the loop by a number of virtual milliseconds and then reads both
// the puzzle's model and the clips on the stage. `SetUp` starts the level on "main2" and replaces
// two hooks with recorders, so `views` and `boxOpened` show what the puzzles asked of the level.
// Nothing delayed happens until the loop runs, so the wait after a tap is part of the step. `push`
// and `swap` bundle tap and wait for the two puzzles.
class PuzzleScreens : public PlayHostFixture {
protected:
    std::vector<std::string> views;
    int boxOpened = 0;

    void SetUp() override {
        PlayHostFixture::SetUp();
        attachPlaying("main2");
        puzzles().hooks().setUpView = [this](const std::string& view) { views.push_back(view); };
        puzzles().hooks().openMazeBox = [this] { ++boxOpened; };
    }
    // A press on a maze button and the 50 ms it holds input.
    void push(int button) {
        tapAt("puz59.R" + std::to_string(button));
        // The 10 ms on top carry the clock past the end of the lock, so that pushes made one after
        // another all count.
        loop.runFor(MazeScreen::kPressMs + 10);
    }
    // The frames the art shows, in cell order: index 0 is cell a1, index 14 is a15.
    std::vector<int> cellFrames() const {
        std::vector<int> frames;
        for (int cell = 1; cell <= 15; ++cell) frames.push_back(frameOf("puz59.a" + std::to_string(cell)));
        return frames;
    }
    // The cell frames of the start layout.
    static std::vector<int> startFrames() {
        // Taken from a fresh model, so comparing it with `cellFrames` checks that the stage shows
        // what the model holds.
        SlidingBlockMaze maze;
        std::vector<int> frames;
        for (int cell = 1; cell <= 15; ++cell) frames.push_back(maze.cellFrame(cell));
        return frames;
    }
    // Taps tile a, then b, and waits out a whole exchange. A pair that is refused starts no slide,
    // and the wait just passes.
    void swap(int a, int b) {
        tapAt("puz44.q" + std::to_string(a));
        tapAt("puz44.q" + std::to_string(b));
        loop.runFor(tile_swap::play().swapMs() + 100);
    }
};

TEST_F(PuzzleScreens, TheMazeOpensOnItsStartLayoutInsideTheFrame) {
    go("zoom51");
    EXPECT_EQ(cellFrames(), startFrames());
    EXPECT_EQ(level->progress().videoID1, 1);
    EXPECT_EQ(level->hints().zoomID, 20067);
    EXPECT_EQ(level->navigation().backFrame, "main1");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom51");
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible());
    EXPECT_FALSE(at("mcContent")->visible());
    EXPECT_TRUE(level->panels().puzzle_design->visible());
    EXPECT_TRUE(bar("skipbtn.txt")->visible());
    EXPECT_TRUE(bar("hint_btn.txt")->visible());
    EXPECT_EQ(art::currentFrame(at("puz59.rod")), 1);
    // The level's solution videos are the host's for level 1, by puzzle number.
    const Value videos = play.fields.arrskipvideoUrl.at(1).at(1);
    ASSERT_EQ(videos.size(), 4u);
    EXPECT_EQ(videos.at(1).asText(), "https://video.example.invalid/quellmere/solution/level-1-puzzle-1");
}

TEST_F(PuzzleScreens, TheShortestSolutionSlidesTheRodAndOpensTheBoxOfIner8) {
    go("zoom51");
    // Left, left, right, up, left takes the blocks from 5, 8, 10, 12, 13, 14 to 2, 4, 5, 7, 9, 14.
    // Cells 7 and 9 of the rod's row are still taken, so the result stays 0.
    for (int button : {4, 4, 2, 1, 4}) push(button);
    EXPECT_EQ(level->var("puzzle48"), 0);
    // Up moves block 2 from 4 to 1 and block 3 from 5 to 3, which lets blocks 4 and 5 leave the
    // row for 4 and 5.
    push(1);
    EXPECT_TRUE(puzzles().maze().board().isSolved());
    // The model is solved as soon as the press is taken, but the result is written in two later
    // stages: 1 after the finish time, then 2 together with the move to "main2".
    loop.runFor(MazeScreen::kFinishMs);
    EXPECT_EQ(level->var("puzzle48"), 1);
    EXPECT_EQ(level->stateRecord().get("puzzle48").asInt(), 1);
    // The buttons answer no more.
    const auto before = cellFrames();
    // On an open board this press down would take block 4 from 4 back to 7, so unchanged frames
    // mean a refusal and not a press with nothing to move.
    push(3);
    EXPECT_EQ(cellFrames(), before);
    loop.runFor(MazeScreen::kCompleteMs);
    EXPECT_EQ(level->var("puzzle48"), 2);
    EXPECT_EQ(label(), "main2");
    EXPECT_TRUE(at("panell")->visible());
    EXPECT_EQ(art::clip(at("panell"))->currentLabel(), "iner8");
    EXPECT_EQ(views, std::vector<std::string>{"iner8"});
    EXPECT_EQ(boxOpened, 1);
    EXPECT_DOUBLE_EQ(level->panels().mcGamePlayUI->find("s_hint")->alpha(), 0.5);
}

TEST_F(PuzzleScreens, BlocksMoveInTheirOrderAndAPressDuringTheLockIsLost) {
    go("zoom51");
    push(3);  // down: only block 1 can go, 5 to 9
    EXPECT_EQ(frameOf("puz59.a9"), 1);
    EXPECT_EQ(frameOf("puz59.a5"), 2);
    // Left: block 2 from 8 to 7, block 4 from 12 to 11; block 1 stays, 8 was still taken.
    tapAt("puz59.R4");
    tapAt("puz59.R1");  // lost: input is locked for 50 ms
    loop.runFor(MazeScreen::kPressMs + 10);
    // Had the press up counted, block 1 would have gone from 9 back to 5.
    EXPECT_EQ(puzzles().maze().board().blockCells(), (std::array<int, 6>{9, 7, 10, 11, 13, 14}));
    // Frame 2 is the empty cell, so block 1 has frame 1 and each later block its number plus one:
    // block 2 shows 3, block 4 shows 5.
    EXPECT_EQ(frameOf("puz59.a7"), 3);
    EXPECT_EQ(frameOf("puz59.a11"), 5);
    EXPECT_EQ(frameOf("puz59.R4"), 1);
}

TEST_F(PuzzleScreens, ResetBuildsTheBoardAfreshAndKeepsTheResultAndTheSavedScreen) {
    // The result is set before the screen opens: an earlier finish must neither stop the board
    // from being played nor be wiped by the reset.
    level->setVar("puzzle48", 2);
    go("zoom51");
    push(1);
    // Without a changed board here, the comparison after the reset would prove nothing.
    ASSERT_NE(cellFrames(), startFrames());
    tap(bar("resetbtn"));
    loop.runFor(50);
    EXPECT_EQ(label(), "zoom51");
    EXPECT_EQ(cellFrames(), startFrames());
    EXPECT_EQ(level->var("puzzle48"), 2);
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom51");
    push(1);  // the fresh buttons answer
    EXPECT_EQ(puzzles().maze().board().blockCell(1), 3);
}

TEST_F(PuzzleScreens, TheDownButtonLeadsToMain1AndTheCloseButtonToMain2) {
    go("zoom51");
    tap(bar("downbtn"));
    loop.runFor(50);
    EXPECT_EQ(label(), "main1");
    EXPECT_FALSE(level->panels().puzzle_design->visible());
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    // The down button has left the maze, so it is entered again before the close button is tried.
    go("zoom51");
    tapAt("butt");
    loop.runFor(50);
    EXPECT_EQ(label(), "main2");
    EXPECT_FALSE(level->panels().puzzle_design->visible());
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
}

TEST_F(PuzzleScreens, HelpShowsTheMazeTextOnEachLanguagesFrame) {
    // The frames don't follow the order of the rows: French is on frame 1 and English on frame 2.
    // The text is the same in each row, so only the frame tells the languages apart.
    const struct {
        const char* language;
        int langBoxFrame;
        const char* text;
    } cases[] = {{"english", 2, "L1_paid_hint_1"},
                 {"french", 1, "L1_paid_hint_1"},
                 {"arabic", 3, "L1_paid_hint_1"},
                 {"hebrew", 4, "L1_paid_hint_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        play.language = c.language;
        go("zoom51");
        // Emptied first, because the text is the same on every pass and one left over from the
        // pass before would satisfy the check below.
        art::text(at("mcHintContainer.lang_box.Txtbox1"), "");
        tap(bar("identy"));
        EXPECT_TRUE(at("mcHintContainer")->visible());
        EXPECT_EQ(frameOf("mcHintContainer"), 13);
        EXPECT_EQ(frameOf("mcHintContainer.lang_box"), c.langBoxFrame);
        EXPECT_EQ(art::textOf(at("mcHintContainer.lang_box.Txtbox1")), c.text);
        // Leaves the maze so that the next pass enters it anew under its own language.
        go("main2");
    }
}

TEST_F(PuzzleScreens, TwoNeighbouringTilesExchangeTheirPicturesAndStayInPlace) {
    go("zoom52");
    EXPECT_EQ(level->hints().hintId, 13);
    EXPECT_EQ(level->progress().videoID1, 2);
    const double x1 = at("puz44.q1")->x(), x2 = at("puz44.q2")->x();
    tapAt("puz44.q1");
    EXPECT_EQ(at("puz44.q1")->filters(), std::vector<GlowFilter>{TileSwapScreen::selectionGlow()});
    tapAt("puz44.q2");
    // Stops the clock in the middle of the slide: the delay before it, then half its length.
    loop.runFor(tile_swap::play().swapDelayMs + tile_swap::play().look.slideMs / 2);
    // Half way the tiles are between their places.
    EXPECT_GT(at("puz44.q1")->x(), x1);
    EXPECT_LT(at("puz44.q2")->x(), x2);
    loop.runFor(tile_swap::play().look.slideMs / 2 + 100);
    // The pictures change hands, not the tiles: q1 now shows picture 2 and, as the next checks
    // say, stands at its old x again.
    EXPECT_EQ(frameOf("puz44.q1"), 2);
    EXPECT_EQ(frameOf("puz44.q2"), 1);
    EXPECT_DOUBLE_EQ(at("puz44.q1")->x(), x1);
    EXPECT_DOUBLE_EQ(at("puz44.q2")->x(), x2);
    EXPECT_TRUE(at("puz44.q1")->filters().empty());
    // The slide is over but input is still held; it comes back only after the release time.
    EXPECT_FALSE(level->gameMc->mouseEnabled());
    loop.runFor(tile_swap::play().releaseMs);
    EXPECT_TRUE(level->gameMc->mouseEnabled());
}

TEST_F(PuzzleScreens, TheSameTileTwiceOrATileFarAwayDropsTheSelection) {
    go("zoom52");
    // The tiles lie three to a row. 1 and 5 touch only at a corner, and 1 and 3 have tile 2
    // between them, so neither pair are neighbours.
    for (auto [a, b] : {std::pair{1, 1}, std::pair{1, 5}, std::pair{1, 3}}) {
        SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
        swap(a, b);
        // The start layout, unchanged. Picture 3 is there twice and 9 not at all, so a picture's
        // number does not name one single tile.
        EXPECT_EQ(puzzles().tiles().board().faces(), (std::vector<int>{1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11}));
        EXPECT_TRUE(at("puz44.q" + std::to_string(a))->filters().empty());
        EXPECT_TRUE(level->gameMc->mouseEnabled());
    }
}

TEST_F(PuzzleScreens, TheSolvedTileBoardPlaysThePuzzleCompleteScreenAndStaysThere) {
    go("zoom52");
    // Sixteen swaps of neighbours, valid only from the start layout and in this order. They end on
    // 3, 8, 3 / 10, 7, 2 / 1, 6, 12 / 11, 5, 4, so the finished board is not in rising order.
    const std::vector<std::pair<int, int>> solution{{1, 4}, {5, 8}, {7, 8},   {7, 10}, {4, 7}, {1, 4},
                                                    {4, 5}, {8, 9}, {5, 8},   {2, 5},  {5, 6}, {8, 11},
                                                    {5, 8}, {4, 5}, {11, 12}, {10, 11}};
    for (auto [a, b] : solution) swap(a, b);
    loop.runFor(tile_swap::play().solvedMs);
    ASSERT_EQ(label(), "zoom58");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom58");
    EXPECT_FALSE(level->panels().puzzle_design->visible());
    auto holder = at("puzzlecompleted");
    ASSERT_EQ(holder->numChildren(), 1u);
    loop.runFor(100);
    EXPECT_FALSE(level->gameMc->mouseEnabled());  // the animation plays with input locked
    loop.runFor(2000);
    EXPECT_TRUE(level->gameMc->mouseEnabled());
    EXPECT_EQ(label(), "zoom58");
    // Playing the board to its end leaves this variable at 0; the complete screen is the only
    // result seen here.
    EXPECT_EQ(level->var("puzzle52"), 0);
}

// The puzzle-complete animation holds input for as long as it plays, however it ends: stopped
// before its last step, or taken off the screen.
TEST_F(PuzzleScreens, ThePuzzleCompleteAnimationGivesInputBackHoweverItEnds) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "taken off the screen" : "stopped");
        // Goes elsewhere first, so that the second pass enters "zoom58" anew and gets a fresh
        // animation.
        go("zoom53");
        go("zoom58");
        auto holder = at("puzzlecompleted");
        ASSERT_EQ(holder->numChildren(), 1u);
        loop.runFor(100);
        // The lock has to be on at this point, or the last check would pass without anything
        // having been given back.
        ASSERT_FALSE(level->gameMc->mouseEnabled());
        auto clip = holder->getChildAt(0);
        if (removed)
            clip->removeFromParent();
        else
            clip->asClip()->stop();
        loop.runFor(100);
        EXPECT_TRUE(level->gameMc->mouseEnabled());
    }
}

}  // namespace
}  // namespace qm::shell_test
