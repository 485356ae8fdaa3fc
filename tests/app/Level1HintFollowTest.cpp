// Level 1 stays winnable from wherever the player left it. A player who follows only the
// hints, and presses only what look lists, reaches the congratulation screen: from a new
// level, and from the folder each command of both walks (examples/level1-hot.qms and
// level1-cold.qms) left behind (tests/app/WalkStops.h). The follower is
// tests/app/HintFollower.h; the answer at the cage is its own.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/app/HintFollower.h"
#include "tests/app/WalkStops.h"
#include "tests/support/TempFolder.h"

using qm::test::HintFollower;

namespace {

// Under the sanitizers a follower's run from a stop takes up to a minute, so there every
// 75th stopping point is played, one a shard, spread over the whole walk; odd, so that the
// ends after the background and without take turns.
constexpr int kLevel1Spread = qm::test::kUnderSanitizers ? 75 : 1;

constexpr int kLevel1Shards = 20;

class Level1HintFollowTest : public ::testing::TestWithParam<qm::test::WalkShard> {};

TEST_P(Level1HintFollowTest, FromEveryStoppingPointTheHintsLeadToTheEnd) {
    qm::test::followFromEveryStop(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothWalks, Level1HintFollowTest, ::testing::ValuesIn([] {
                             std::vector<qm::test::WalkShard> shards;
                             for (int k = 0; k < kLevel1Shards; ++k) {
                                 shards.push_back({"level1-hot.qms", HintFollower::Hot, &qm::test::followedLevel1(), k,
                                                   kLevel1Shards, kLevel1Spread});
                                 shards.push_back({"level1-cold.qms", HintFollower::Cold, &qm::test::followedLevel1(),
                                                   k, kLevel1Shards, kLevel1Spread});
                             }
                             return shards;
                         }()),
                         [](const auto& info) {
                             const bool hot = std::string(info.param.script).find("hot") != std::string::npos;
                             return std::string(hot ? "Hot" : "Cold") + "Shard" + std::to_string(info.param.shard);
                         });

// A new level, whichever the answer at the cage and whether the player reads the story or
// skips it: one test each, so that each fits its time under the sanitizers too.
class Level1HintFollowNew : public ::testing::TestWithParam<std::tuple<HintFollower::Answer, HintFollower::Dialogues>> {
};

TEST_P(Level1HintFollowNew, FromANewLevelTheHintsLeadToTheEnd) {
    const auto [answer, habit] = GetParam();
    const qm::test::TempFolder data;
    HintFollower player(data.path(), answer, habit);
    ASSERT_TRUE(player.enterLevel()) << player.driver().screen();
    EXPECT_EQ(player.followToTheEnd(), "");
}

INSTANTIATE_TEST_SUITE_P(AnswersAndHabits, Level1HintFollowNew,
                         ::testing::Combine(::testing::Values(HintFollower::Hot, HintFollower::Cold),
                                            ::testing::Values(HintFollower::Dialogues::ReadThrough,
                                                              HintFollower::Dialogues::Skipped)),
                         [](const auto& info) {
                             const bool hot = std::get<0>(info.param) == HintFollower::Hot;
                             const bool skips = std::get<1>(info.param) == HintFollower::Dialogues::Skipped;
                             return std::string(hot ? "Hot" : "Cold") +
                                    (skips ? "SkippingTheStory" : "ReadingTheStory");
                         });

}  // namespace
