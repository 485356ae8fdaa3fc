// The hidden-object round's rules on its saved integers alone: which taps start a flight and
// when the reward waits.
#include <gtest/gtest.h>

#include "levels/level01/puzzles/HiddenObjectRound.h"
#include "tests/support/MapInts.h"

namespace qm {
namespace {

TEST(HiddenObjectRound, AFindFliesOnceAndTheCoveredOneOnlyAfterItsCoverOpened) {
    MapInts vars;
    HiddenObjectRound round(vars);
    EXPECT_TRUE(round.pressFind(1));
    round.landed(1);
    EXPECT_EQ(vars.get("puzzle61"), 1);
    EXPECT_FALSE(round.pressFind(1));

    EXPECT_FALSE(round.pressFind(2));
    EXPECT_TRUE(round.pressCover());
    round.coverOpened();
    EXPECT_EQ(vars.get("puzzle62"), 1);
    EXPECT_FALSE(round.pressCover());
    EXPECT_FALSE(round.found(2));
    EXPECT_TRUE(round.pressFind(2));
    round.landed(2);
    EXPECT_EQ(vars.get("puzzle62"), 2);
    // Opening again after the find keeps it found.
    round.coverOpened();
    EXPECT_EQ(vars.get("puzzle62"), 2);
    EXPECT_FALSE(round.pressFind(2));
    EXPECT_FALSE(round.pressFind(7));
}

TEST(HiddenObjectRound, TheRewardWaitsOnlyWhenAllSixAreFound) {
    MapInts vars;
    HiddenObjectRound round(vars);
    for (int find : {1, 3, 4, 5, 6}) {
        round.landed(find);
        EXPECT_FALSE(round.checkCompletion()) << "after find " << find;
    }
    round.coverOpened();
    EXPECT_FALSE(round.checkCompletion()) << "the covered object is not found by opening its cover";
    EXPECT_EQ(round.reward(), 0);
    round.landed(2);
    EXPECT_TRUE(round.checkCompletion());
    EXPECT_EQ(vars.get("puzzle60"), 1);
    EXPECT_EQ(round.reward(), 1);
    round.collect();
    EXPECT_EQ(round.reward(), 2);
}

}  // namespace
}  // namespace qm
