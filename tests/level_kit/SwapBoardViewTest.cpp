// The swap board's view on a small board clip of its own: four pieces in two rows of two,
// armed, chosen, slid and settled as a level's screen drives them.
#include <gtest/gtest.h>

#include <vector>

#include "level_kit/puzzles/SwapBoardView.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

class SwapBoardViewTest : public KitFixture {
public:
    std::shared_ptr<Clip> clip;
    SwapBoard board{SwapBoardRows{{1, 2, 3, 4}, {2, 1, 3, 4}, gridNeighbours(4, 2)}};
    std::unique_ptr<SwapBoardView> view;
    std::vector<int> pressed;

    void SetUp() override {
        KitFixture::SetUp();
        clip = makeFourPieceBoard();
        gameMc->addChild(clip);
        GlowFilter chosen;
        chosen.color = 0x00FF00;
        view = std::make_unique<SwapBoardView>(*level, board, SwapBoardLook{"p", "pieceKey", chosen, 200, Ease::Linear},
                                               [this] { return clip; });
        view->arm([this](int n) { pressed.push_back(n); });
    }
    std::shared_ptr<DisplayObject> piece(int n) const { return clip->find("p" + std::to_string(n)); }
    std::vector<int> frames() const {
        std::vector<int> f;
        for (int n = 1; n <= 4; ++n) f.push_back(art::currentFrame(piece(n)));
        return f;
    }
};

TEST_F(SwapBoardViewTest, ArmedPiecesShowTheirFacesAndReportTheirPresses) {
    EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3, 4}));
    press(piece(3));
    press(piece(1));
    EXPECT_EQ(pressed, (std::vector<int>{3, 1}));
    view->glow(3, true);
    ASSERT_EQ(piece(3)->filters().size(), 1u);
    EXPECT_EQ(piece(3)->filters()[0].color, 0x00FF00u);
    view->glowOff();
    EXPECT_TRUE(piece(3)->filters().empty());
    view->disarm();
    press(piece(2));
    EXPECT_EQ(pressed, (std::vector<int>{3, 1})) << "a disarmed board takes no presses";
}

TEST_F(SwapBoardViewTest, ThePairSlidesToEachOthersPlaceAndSettlesHomeWithFacesExchanged) {
    ASSERT_EQ(board.press(1), SwapBoard::Press::Selected);
    ASSERT_EQ(board.press(2), SwapBoard::Press::Swapping);
    view->glow(1, true);
    int done = 0;
    view->slide([] { return true; }, [&] { ++done; });
    loop.runFor(250);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(piece(1)->x(), 100) << "slid to the other's place";
    EXPECT_DOUBLE_EQ(piece(2)->x(), 0);
    EXPECT_TRUE(view->settle());
    EXPECT_DOUBLE_EQ(piece(1)->x(), 0) << "home again";
    EXPECT_DOUBLE_EQ(piece(2)->x(), 100);
    EXPECT_EQ(frames(), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_TRUE(piece(1)->filters().empty());
    EXPECT_TRUE(board.solved());
    EXPECT_FALSE(view->settle()) << "no swap under way";
}

TEST_F(SwapBoardViewTest, ASlideThatEndsAfterItsScreenMovedOnDoesNothing) {
    board.press(3);
    board.press(4);
    bool current = true;
    int done = 0;
    view->slide([&] { return current; }, [&] { ++done; });
    current = false;
    loop.runFor(250);
    EXPECT_EQ(done, 0);
    // Stopped slides never complete either.
    current = true;
    board.reset();
    view->arm([](int) {});
    board.press(3);
    board.press(4);
    view->slide([&] { return current; }, [&] { ++done; });
    view->stopSlides();
    loop.runFor(250);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace qm::kit_test
