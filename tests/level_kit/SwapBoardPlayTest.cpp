// A swap board's round on the kit's small level: four pieces in two rows of two, played with
// two sets of rows of their own, one whose pair waits before it slides and sounds every press,
// one whose pair slides at once and sounds only the first piece of a pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/puzzles/SwapBoardPlay.h"
#include "level_kit/visits/ScreenVisit.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

SwapBoardPlayRows waitingRows() {
    return {.look = {"p", "pieceKey", chosenPieceGlow(0x00FF00), 300, Ease::Linear},
            .swapDelayMs = 200,
            .releaseMs = 100,
            .solvedMs = 150,
            .pressSound = "press",
            .swapSound = "slide",
            .lockReason = "the pieces swap"};
}

SwapBoardPlayRows atOnceRows() {
    return {.look = {"p", "pieceKey", chosenPieceGlow(0x00FFFF), 500, Ease::QuadOut},
            .releaseMs = 200,
            .solvedMs = 300,
            .chosenSound = "chosen",
            .swapSound = "slide",
            .lockReason = "the pieces swap"};
}

class SwapBoardPlayTest : public KitFixture {
public:
    std::shared_ptr<Clip> clip;
    std::unique_ptr<ScreenVisit> visit;
    std::unique_ptr<SwapBoardPlay> play;
    int draws = 0;
    int endings = 0;

    void SetUp() override {
        KitFixture::SetUp();
        host.sounds = {"press_1", "chosen_1", "slide_1"};
        clip = makeFourPieceBoard();
        gameMc->addChild(clip);
    }
    // goal: the faces that solve the board (start 1 2 3 4).
    void make(const SwapBoardPlayRows& rows, std::vector<int> goal = {2, 1, 4, 3}) {
        play.reset();
        draws = endings = 0;
        visit = std::make_unique<ScreenVisit>(*level);
        play = std::make_unique<SwapBoardPlay>(
            *level, *visit, SwapBoardRows{{1, 2, 3, 4}, goal, gridNeighbours(4, 2)}, rows, [this] { return clip; },
            SwapBoardPlay::Hooks{[this] { ++draws; }, [this] { ++endings; }});
        visit->enter();
        play->start([this](int n) { play->press(n); });
    }
    std::shared_ptr<DisplayObject> piece(int n) const { return clip->find("p" + std::to_string(n)); }
    std::vector<int> frames() const {
        std::vector<int> f;
        for (int n = 1; n <= 4; ++n) f.push_back(art::currentFrame(piece(n)));
        return f;
    }
    bool glows(int n) const { return !piece(n)->filters().empty(); }
    int plays(const std::string& name) const {
        return static_cast<int>(std::count(host.played.begin(), host.played.end(), name + "_1"));
    }
    void tap(int n) { press(piece(n)); }
    // Slides end at the first redraw after their time: this much later the pair has settled.
    static constexpr double kRedrawMs = 50;
};

TEST_F(SwapBoardPlayTest, ANeighbourSwapsFacesUnderALockThatTheReleaseGivesBack) {
    struct Case {
        const char* name;
        SwapBoardPlayRows rows;
        int pressSounds, chosenSounds;
    };
    for (const Case& c : {Case{"the pair waits, every press sounds", waitingRows(), 2, 0},
                          Case{"the pair slides at once, the first press sounds", atOnceRows(), 0, 1}}) {
        SCOPED_TRACE(c.name);
        host.played.clear();
        make(c.rows);
        const SwapBoardPlayRows& r = play->rows();
        EXPECT_EQ(draws, 1) << "drawn at the start";
        tap(1);
        EXPECT_TRUE(glows(1));
        EXPECT_FALSE(inputLocked());
        tap(2);
        EXPECT_TRUE(inputLocked()) << "locked from the second press";
        EXPECT_TRUE(glows(1) && glows(2));
        EXPECT_EQ(plays("slide"), r.swapDelayMs > 0 ? 0 : 1);
        loop.runFor(r.swapDelayMs + r.look.slideMs / 2);
        EXPECT_EQ(plays("slide"), 1);
        EXPECT_GT(piece(1)->x(), 0) << "half way to the other's place";
        loop.runFor(r.look.slideMs / 2 + kRedrawMs);
        EXPECT_EQ(frames(), (std::vector<int>{2, 1, 3, 4})) << "faces exchanged";
        EXPECT_DOUBLE_EQ(piece(1)->x(), 0) << "home again";
        EXPECT_FALSE(glows(1) || glows(2));
        EXPECT_TRUE(inputLocked()) << "still locked until the release";
        loop.runFor(r.releaseMs);
        EXPECT_FALSE(inputLocked());
        EXPECT_EQ(plays("press"), c.pressSounds);
        EXPECT_EQ(plays("chosen"), c.chosenSounds);
        EXPECT_EQ(draws, 4) << "after each press and after the settle";
        EXPECT_EQ(endings, 0) << "not solved";
    }
}

TEST_F(SwapBoardPlayTest, ASecondPressThatIsNoNeighbourDropsThePair) {
    for (int second : {1, 4}) {
        SCOPED_TRACE(second);
        make(atOnceRows());
        tap(1);
        tap(second);
        EXPECT_FALSE(glows(1));
        EXPECT_FALSE(inputLocked());
        loop.runFor(1000);
        EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(plays("slide"), 0);
    }
}

TEST_F(SwapBoardPlayTest, ASolvedBoardGoesDeafAndEndsOnceAfterItsDelay) {
    make(waitingRows(), {2, 1, 3, 4});
    const SwapBoardPlayRows& r = play->rows();
    tap(1);
    tap(2);
    loop.runFor(r.swapMs() + kRedrawMs);
    EXPECT_TRUE(play->board().solved());
    EXPECT_TRUE(play->solveDue());
    tap(3);
    EXPECT_FALSE(glows(3)) << "the pieces take no more presses";
    EXPECT_EQ(endings, 0) << "the ending waits for its delay";
    loop.runFor(r.solvedMs);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(play->solveDue());
    loop.runFor(1000);
    EXPECT_EQ(endings, 1);
}

TEST_F(SwapBoardPlayTest, AScreenClosedMidRoundGivesInputBackAndEndsNothing) {
    struct Case {
        const char* name;
        double closeAtMs;  // after the second press
    };
    const SwapBoardPlayRows rows = waitingRows();
    for (const Case& c : {Case{"in the wait", 100}, Case{"in the slide", 350}, Case{"in the release", 580}}) {
        SCOPED_TRACE(c.name);
        make(rows, {2, 1, 3, 4});
        tap(1);
        tap(2);
        loop.runFor(c.closeAtMs);
        ASSERT_TRUE(inputLocked());
        visit->leave();
        play->stop();
        EXPECT_FALSE(inputLocked()) << "the lock ends with the round";
        loop.runFor(2000);
        EXPECT_EQ(endings, 0);
        EXPECT_FALSE(play->solveDue());
        EXPECT_EQ(play->board().faces(), (std::vector<int>{1, 2, 3, 4})) << "the board is back at its start";
    }
    // Closed while the solve waits for its ending: the screen may still keep it; stop forgets it.
    make(rows, {2, 1, 3, 4});
    tap(1);
    tap(2);
    loop.runFor(rows.swapMs() + kRedrawMs);
    ASSERT_TRUE(play->solveDue());
    visit->leave();
    loop.runFor(1000);
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(play->solveDue());
    play->stop();
    EXPECT_FALSE(play->solveDue());
}

}  // namespace
}  // namespace qm::kit_test
