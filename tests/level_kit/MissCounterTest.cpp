// The miss counter of a hidden-object picture: five misses, the penalty at the fifth, the
// counter waiting at zero until the penalty begins, and every entry counting from five.
#include <gtest/gtest.h>

#include "level_kit/hog/MissCounter.h"

namespace qm {
namespace {

TEST(MissCounter, FiveMissesStartThePenaltyAndTheCounterWaitsAtZeroUntilItBegins) {
    MissCounter misses;
    misses.enter();
    for (int left = 4; left >= 1; --left) {
        EXPECT_EQ(misses.miss(), MissCounter::Miss::Counted);
        EXPECT_EQ(misses.left(), left);
    }
    EXPECT_EQ(misses.miss(), MissCounter::Miss::Penalty);
    EXPECT_EQ(misses.left(), 0);
    EXPECT_EQ(misses.miss(), MissCounter::Miss::Ignored);
    EXPECT_EQ(misses.left(), 0);
    misses.penaltyStarts();
    EXPECT_EQ(misses.left(), 5);
    // A new entry counts from five whatever was left.
    misses.miss();
    misses.enter();
    EXPECT_EQ(misses.left(), 5);
}

}  // namespace
}  // namespace qm
