// The congratulation screen's numbers: the score by the level's rating, the stars by play
// time around each bound, the play time as text, the refund of a first completion.
#include <gtest/gtest.h>

#include "catalogue/congratulation/CongratulationRules.h"

namespace qm::congratulation {
namespace {

TEST(CongratulationRules, DisplayScoreByRating) {
    struct Row {
        double rating;
        double score;
        bool skipped;
        const char* shown;
    };
    const Row rows[] = {
        {5, 4000, false, "10723"},                               // 600 s: the level's top rating
        {4, 3999, false, "10722"},                               // 601 s
        {3, 2800, false, "9523"},                                // 1200 s
        {0, 2799, false, "7138"},                                // 1201 s: no band of the level
        {2, 4999, false, "5345"},                                // a rating of 2 below 5000 shows a fixed score
        {2, 5000, false, "9339"},    {0, -1000, false, "3339"},  // long past the par time: the score goes on falling
        {5, 4000.5, false, "10724"}, {5, 4000, true, "0"},       // skipped
    };
    for (const Row& row : rows)
        EXPECT_EQ(displayScore(row.rating, row.score, row.skipped), row.shown) << row.rating << " " << row.score;
}

TEST(CongratulationRules, StarsEarnedAroundEachBound) {
    const std::pair<int, int> rows[] = {{0, 3}, {2400, 3}, {2401, 2}, {3600, 2}, {3601, 1}, {100000, 1}};
    for (auto [seconds, stars] : rows) EXPECT_EQ(earnedStars(seconds), stars) << seconds;
}

TEST(CongratulationRules, PlayTimeText) {
    const std::pair<int, const char*> rows[] = {{0, "00 : 00 : 00"}, {-3, "00 : 00 : 00"}, {59, "00:00:59"},
                                                {600, "00:10:00"},   {3600, "01:00:00"},   {3661, "01:01:01"},
                                                {3725, "01:02:05"},  {360000, "100:00:00"}};
    for (auto [seconds, text] : rows) EXPECT_EQ(playTimeText(seconds), text) << seconds;
}

TEST(CongratulationRules, RefundIsATenthAtLeastOne) {
    const std::pair<int, int> rows[] = {{0, 1}, {5, 1}, {10, 1}, {19, 1}, {20, 2}, {25, 2}, {230, 23}};
    for (auto [spent, refunded] : rows)
        for (int level : {1, 7, 25, 26, 50}) {
            EXPECT_EQ(NumofHintRewardsGiven(spent, level), refunded) << spent << " hints on level " << level;
            EXPECT_EQ(NumofSkipRewardsGiven(spent, level), refunded) << spent << " skips on level " << level;
        }
}

TEST(CongratulationRules, ChapterNumbering) {
    const std::pair<int, int> rows[] = {{1, 1}, {25, 25}, {26, 1}, {50, 25}};
    for (auto [level, shown] : rows) EXPECT_EQ(levelInChapter(level), shown) << level;
    EXPECT_TRUE(lastOfChapter(25));
    EXPECT_TRUE(lastOfChapter(50));
    EXPECT_FALSE(lastOfChapter(24));
    EXPECT_FALSE(lastOfChapter(26));
}

}  // namespace
}  // namespace qm::congratulation
