// The paid skip of level 1's puzzle screens through the host's charge: granted later or at
// once inside the request, declined, never answered, and answered after the level has gone.
#include <gtest/gtest.h>

#include "tests/levels/level01/puzzles/PlayHostFixture.h"

namespace qm::shell_test {
namespace {

class PuzzleSkip : public PlayHostFixture {
protected:
    std::vector<std::string> views;

    void SetUp() override {
        PlayHostFixture::SetUp();
        attachPlaying("main2");
        puzzles().hooks().setUpView = [this](const std::string& view) { views.push_back(view); };
        go("zoom51");
        // One press so the board is no longer the start layout.
        tapAt("puz59.R1");
        loop.runFor(MazeScreen::kPressMs + 10);
    }
    void askSkip() { tap(bar("skipbtn")); }
    bool inputOn() const { return level->gameMc->mouseEnabled(); }
};

TEST_F(PuzzleSkip, AGrantedSkipSolvesTheMazeAndOpensIner8InMain2) {
    askSkip();
    ASSERT_EQ(play.skips.size(), 1u);
    EXPECT_EQ(level->progress().videoID1, 1);  // the host prices and remembers it under this number
    play.skips[0](true);
    EXPECT_EQ(level->var("puzzle48"), 2);
    EXPECT_EQ(level->stateRecord().get("puzzle48").asInt(), 2);
    EXPECT_FALSE(bar("skipbtn.txt")->visible());
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(label(), "zoom51");
    loop.runFor(PuzzleFrame::kSkipContinueMs + 10);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(art::clip(at("panell"))->currentLabel(), "iner8");
    EXPECT_TRUE(at("panell")->visible());
    EXPECT_EQ(views, std::vector<std::string>{"iner8"});
    // The price tag shows again the next time a puzzle screen sets the bar up.
    go("zoom51");
    EXPECT_TRUE(bar("skipbtn.txt")->visible());
}

TEST_F(PuzzleSkip, AHostThatGrantsInsideTheRequestIsHandledTheSameWay) {
    play.answerSkipAtOnce = true;
    askSkip();
    EXPECT_EQ(level->var("puzzle48"), 2);
    loop.runFor(PuzzleFrame::kSkipContinueMs + 10);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(views, std::vector<std::string>{"iner8"});
}

TEST_F(PuzzleSkip, ADeclinedOrUnansweredSkipLeavesTheMazeAsItWas) {
    const auto blocks = puzzles().maze().board().blockCells();
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "never answered" : "declined");
        askSkip();
        ASSERT_FALSE(play.skips.empty());
        if (!answer) play.skips.back()(false);
        loop.runFor(1000);
        EXPECT_EQ(label(), "zoom51");
        EXPECT_EQ(level->var("puzzle48"), 0);
        EXPECT_EQ(puzzles().maze().board().blockCells(), blocks);
        EXPECT_TRUE(bar("skipbtn.txt")->visible());
        EXPECT_TRUE(inputOn());
        EXPECT_TRUE(views.empty());
    }
    // Under the host's panel the maze stays playable.
    tapAt("puz59.R3");
    loop.runFor(MazeScreen::kPressMs + 10);
    EXPECT_NE(puzzles().maze().board().blockCells(), blocks);
}

// The maze stays playable under the host's panel, its close and down buttons too, and the
// bar's other buttons (a new start, the menu, a hint): a skip granted after any of them, the
// maze left or not, still solves it, so one skip is paid for once.
TEST_F(PuzzleSkip, ASkipGrantedAfterAnyPressUnderThePanelStillSolvesTheMaze) {
    for (const char* press : {"butt", "downbtn", "resetbtn", "Menu", "hint_btn"}) {
        SCOPED_TRACE(press);
        views.clear();
        go("zoom51");
        level->setVar("puzzle48", 0);
        askSkip();
        ASSERT_FALSE(play.skips.empty());
        const bool leaves = std::string(press) == "butt" || std::string(press) == "downbtn";
        tap(std::string(press) == "butt" ? at("butt") : bar(press));
        loop.runFor(50);
        EXPECT_EQ(label() != "zoom51", leaves);
        play.skips.back()(true);
        EXPECT_EQ(level->var("puzzle48"), 2);
        loop.runFor(PuzzleFrame::kSkipContinueMs + 10);
        EXPECT_EQ(label(), "main2");
        EXPECT_EQ(art::clip(at("panell"))->currentLabel(), "iner8");
        EXPECT_EQ(views, std::vector<std::string>{"iner8"});
    }
}

TEST_F(PuzzleSkip, AnAnswerAfterTheLevelHasGoneIsDropped) {
    askSkip();
    ASSERT_EQ(play.skips.size(), 1u);
    level->removel();
    level->release();
    play.skips[0](true);
    loop.runFor(1000);
    EXPECT_EQ(level->var("puzzle48"), 0);
    EXPECT_EQ(label(), "zoom51");
}

TEST_F(PuzzleSkip, ASkipOfTheTileSwapOpensPanel6InMain2) {
    go("zoom52");
    askSkip();
    ASSERT_FALSE(play.skips.empty());
    EXPECT_EQ(level->progress().videoID1, 2);
    play.skips.back()(true);
    EXPECT_EQ(level->var("puzzle52"), 1);
    loop.runFor(PuzzleFrame::kSkipContinueMs + 10);
    EXPECT_EQ(label(), "main2");
    EXPECT_EQ(art::clip(at("panell"))->currentLabel(), "a6");
    EXPECT_EQ(views, std::vector<std::string>{"a6"});
}

TEST_F(PuzzleSkip, ASkipOfTheHiddenObjectGameCountsItFoundAndShowsItsReward) {
    int rewards = 0;
    puzzles().hooks().hogSkipGranted = [&rewards] { ++rewards; };
    go("zoom4");
    const int before = level->progress().procount;
    puzzles().frame().add_skipfun();  // the screen's own skip button asks the frame
    ASSERT_FALSE(play.skips.empty());
    play.skips.back()(true);
    EXPECT_EQ(level->var("HidPuzvar"), 1);
    EXPECT_GT(level->progress().procount, before);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(label(), "zoom4");
}

}  // namespace
}  // namespace qm::shell_test
