// Level 1's last screen "cong": stars and score by play time against the par of 600 s, the
// report to the host, and the level's record cleared only after the report has returned.
#include <gtest/gtest.h>

#include "tests/levels/LevelEndBands.h"
#include "tests/levels/level01/puzzles/PlayHostFixture.h"

namespace qm::shell_test {
namespace {

class LevelEnd : public PlayHostFixture {};

class LevelEndByPlayTime : public PlayHostFixture, public ::testing::WithParamInterface<PlayTime> {};

TEST_P(LevelEndByPlayTime, StarsAndScoreFollowThePlayTime) {
    const PlayTime c = GetParam();
    attachPlaying("main4");
    level->setVar("puzzle28", 3);
    level->presetTimeCount(c.seconds);
    go("cong");
    ASSERT_EQ(play.reports.size(), 1u);
    EXPECT_EQ(play.reports[0].timeCount, c.seconds);
    expectEndOf(play.reports[0], 1, c, *level, at("congUI"));
}

// No band gives 1 or 2 stars, and a time far beyond the par gives a negative score, reported
// as it is.
INSTANTIATE_TEST_SUITE_P(Level1, LevelEndByPlayTime, ::testing::ValuesIn(bandEdgesAnd({{0, 5, 4600}, {4601, 0, -1}})),
                         playTimeName);

TEST_F(LevelEnd, TheRecordIsClearedOnlyAfterTheReportReturns) {
    attachPlaying("main4");
    level->setVar("puzzle28", 3);
    level->presetBranch(true);
    level->presetTimeCount(700);
    play.stored.clear();
    go("cong");
    ASSERT_EQ(play.reports.size(), 1u);
    // During the call the host still saw the level's progress.
    EXPECT_TRUE(play.reports[0].recordHadProgress);
    EXPECT_EQ(play.reports[0].timeCount, 700);
    // Afterwards the level starts anew: an empty record went to the host.
    ASSERT_FALSE(play.stored.empty());
    EXPECT_TRUE(play.stored.back().isObject());
    EXPECT_TRUE(play.stored.back().get("saved").isUndefined());
    EXPECT_EQ(play.stored.back().get("puzzle28").asInt(), 0);
    EXPECT_EQ(level->var("puzzle28"), 0);
    EXPECT_EQ(level->progress().timeCount, 0);
    EXPECT_TRUE(play.fields.dynamicgame5);
    EXPECT_EQ(label(), "cong");
}

}  // namespace
}  // namespace qm::shell_test
