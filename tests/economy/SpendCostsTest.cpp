// The prices of help by how far the player has come: the bands at their edges, on a puzzle
// screen and elsewhere (the level's price labels show whatever these give).
#include <gtest/gtest.h>

#include "economy/SpendCosts.h"

namespace qm {
namespace {

struct BandCase {
    int completed;
    int walkthrough;  // elsewhere
    int puzzleSkip;
    int puzzleHint;
    int puzzleVideo;
    int helpSkip;  // a skip elsewhere
};

class SpendCostBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(SpendCostBands, GiveEachHelpItsPriceOnAndOffAPuzzleScreen) {
    const BandCase& c = GetParam();
    const SpendCosts onPuzzle = spendCosts(c.completed, true);
    const SpendCosts elsewhere = spendCosts(c.completed, false);
    EXPECT_EQ(elsewhere.walkthrough, c.walkthrough);
    EXPECT_EQ(onPuzzle.skipPuzzle, c.puzzleSkip);
    EXPECT_EQ(onPuzzle.hint, c.puzzleHint);
    EXPECT_EQ(onPuzzle.videoPuzzle, c.puzzleVideo);
    EXPECT_EQ(elsewhere.skipPuzzle, c.helpSkip);
    EXPECT_EQ(onPuzzle.walkthrough, elsewhere.walkthrough);
}

INSTANTIATE_TEST_SUITE_P(Bands, SpendCostBands,
                         ::testing::Values(BandCase{9, 2, 2, 1, 1, 1}, BandCase{10, 4, 4, 1, 2, 2},
                                           BandCase{24, 4, 4, 1, 2, 2}, BandCase{25, 8, 8, 2, 4, 4}),
                         [](const auto& info) { return "Completed" + std::to_string(info.param.completed); });

}  // namespace
}  // namespace qm
