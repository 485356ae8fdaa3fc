// Level 26 is winnable by its hints alone. A player who follows only the hints, and presses
// only what look lists, goes from a new install's first start through the title and the second
// chapter's level page into level 26 and on to its congratulation screen: on either answer at
// the gate, and whether the story's dialogues are read or skipped. Its mini-games are passed as
// their hints lead: solved where the hint shows how, skipped through the puzzle bar where the
// hint is a text.
//
// And it stays winnable from wherever the player left it: from the folder each command of
// both plays (examples/level26-yes.qms and level26-no.qms) left behind, in both ways an app
// ends (tests/app/WalkStops.h). A stop costs a follower's whole run, so the suite plays every
// 9th of them (every 201st under the sanitizers), spread over both plays;
// QM_FOLLOW_SPREAD=1 plays every one.
//
// The follower is tests/app/HintFollower.h. QM_WRITE_FOLLOWED_SCRIPT=DIR writes each run's
// commands to DIR/<case>.qms, with a comment at each change of screen: the raw play the
// examples level26-yes and level26-no were made from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/app/HintFollower.h"
#include "tests/app/WalkStops.h"
#include "tests/support/TempFolder.h"

using namespace qm;
using qm::test::HintFollower;

namespace {

namespace fs = std::filesystem;

std::string caseName(HintFollower::Answer answer, HintFollower::Dialogues habit) {
    return std::string(answer == HintFollower::Answer::First ? "Yes" : "No") +
           (habit == HintFollower::Dialogues::Skipped ? "SkippingTheStory" : "ReadingTheStory");
}

class Level26HintFollowNew
    : public ::testing::TestWithParam<std::tuple<HintFollower::Answer, HintFollower::Dialogues>> {};

TEST_P(Level26HintFollowNew, FromAFirstStartTheHintsLeadToTheEnd) {
    const auto [answer, habit] = GetParam();
    const test::TempFolder data;
    HintFollower player(data.path(), answer, habit, test::followedLevel26());
    const bool entered = player.enterLevel();
    const std::string why = entered ? player.followToTheEnd() : "level 26 does not start:\n" + player.driver().screen();
    if (const char* dir = std::getenv("QM_WRITE_FOLLOWED_SCRIPT")) {
        std::ofstream out(fs::path(dir) / (caseName(answer, habit) + ".qms"));
        // A comment wherever the level's screen changes, for a reader of the play.
        std::string shown;
        for (std::size_t i = 0; i < player.commands().size(); ++i) {
            out << player.commands()[i] << "\n";
            if (player.screensAfter()[i] != shown) out << "# " << (shown = player.screensAfter()[i]) << "\n";
        }
    }
    EXPECT_EQ(why, "");
}

INSTANTIATE_TEST_SUITE_P(
    AnswersAndHabits, Level26HintFollowNew,
    ::testing::Values(std::make_tuple(HintFollower::Answer::First, HintFollower::Dialogues::ReadThrough),
                      std::make_tuple(HintFollower::Answer::Second, HintFollower::Dialogues::ReadThrough),
                      std::make_tuple(HintFollower::Answer::Second, HintFollower::Dialogues::Skipped)),
    [](const auto& info) { return caseName(std::get<0>(info.param), std::get<1>(info.param)); });

constexpr int kLevel26Spread = qm::test::kUnderSanitizers ? 201 : 9;
constexpr int kLevel26Shards = 20;

int spread() {
    const char* wanted = std::getenv("QM_FOLLOW_SPREAD");
    return wanted && std::atoi(wanted) > 0 ? std::atoi(wanted) : kLevel26Spread;
}

class Level26HintFollowStops : public ::testing::TestWithParam<test::WalkShard> {};

TEST_P(Level26HintFollowStops, FromTheStoppingPointsOfBothPlaysTheHintsLeadToTheEnd) {
    test::followFromEveryStop(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothPlays, Level26HintFollowStops, ::testing::ValuesIn([] {
                             std::vector<test::WalkShard> shards;
                             for (int k = 0; k < kLevel26Shards; ++k) {
                                 shards.push_back({"level26-yes.qms", HintFollower::Answer::First,
                                                   &test::followedLevel26(), k, kLevel26Shards, spread()});
                                 shards.push_back({"level26-no.qms", HintFollower::Answer::Second,
                                                   &test::followedLevel26(), k, kLevel26Shards, spread()});
                             }
                             return shards;
                         }()),
                         [](const auto& info) {
                             const bool yes = std::string(info.param.script).find("yes") != std::string::npos;
                             return std::string(yes ? "Yes" : "No") + "Shard" + std::to_string(info.param.shard);
                         });

}  // namespace
