// The hidden-object rounds of "zoom3" on their saved integers alone: which taps fly in which
// round, finds in any order within a round, the cut of round 2, the reward, the skip, and an
// entry after leaving mid-round.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "levels/level26/puzzles/HiddenObjectRounds.h"
#include "tests/support/MapInts.h"

namespace qm {
namespace {

using Check = HiddenObjectRounds::Check;

// A find tapped, flown and checked as the screen does it; the check's answer.
Check findOne(HiddenObjectRounds& rounds, int n) {
    EXPECT_TRUE(rounds.pressFind(n)) << "find " << n;
    rounds.landed(n);
    return rounds.checkRound();
}

void cut(HiddenObjectRounds& rounds) {
    ASSERT_TRUE(rounds.pressCut());
    rounds.cutDone();
}

TEST(HiddenObjectRounds, TheTenFindsAreInThreeRoundsOfThreeThreeAndFour) {
    std::vector<int> sizes(4, 0);
    for (const HiddenObjectRounds::Find& f : HiddenObjectRounds::finds()) {
        ++sizes[static_cast<std::size_t>(f.round)];
        const std::string k = std::to_string(f.number);
        EXPECT_EQ(f.clip, "q" + k);
        EXPECT_EQ(f.icon, "i" + k);
        EXPECT_EQ(f.marker, "k" + k);
        EXPECT_EQ(f.variable, "puzzle" + std::to_string(60 + f.number));
    }
    EXPECT_EQ(sizes, (std::vector<int>{0, 3, 3, 4}));
    EXPECT_EQ(HiddenObjectRounds::find(0), nullptr);
    EXPECT_EQ(HiddenObjectRounds::find(11), nullptr);
}

// Any order within a round: each order below plays the whole game to the reward.
TEST(HiddenObjectRounds, FindsInAnyOrderMoveTheStripOnAndTheLastRoundMakesTheRewardWait) {
    const std::vector<std::vector<int>> orders = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {3, 1, 2, 6, 4, 5, 10, 8, 7, 9},
        {2, 3, 1, 5, 6, 4, 9, 10, 8, 7},
    };
    for (const std::vector<int>& order : orders) {
        MapInts vars;
        HiddenObjectRounds rounds(vars);
        rounds.enter();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int n = order[i];
            const int round = HiddenObjectRounds::find(n)->round;
            EXPECT_EQ(rounds.stripRound(), round);
            if (n == HiddenObjectRounds::kCoveredFind) cut(rounds);
            const bool lastOfRound = i + 1 == order.size() || HiddenObjectRounds::find(order[i + 1])->round != round;
            const Check want = !lastOfRound ? Check::Nothing : round < 3 ? Check::NextRound : Check::Reward;
            EXPECT_EQ(findOne(rounds, n), want) << "find " << n;
            EXPECT_EQ(vars.get("scountf1"), lastOfRound ? round : round - 1);
        }
        EXPECT_EQ(vars.get("HidPuzvar2"), 1);
        EXPECT_EQ(vars.get("scountf1"), 3);
        // The same check again (a second flight's end) changes nothing.
        EXPECT_EQ(rounds.checkRound(), Check::Nothing);
        EXPECT_TRUE(rounds.collect());
        EXPECT_EQ(rounds.reward(), 2);
    }
}

TEST(HiddenObjectRounds, TapsOnFindsOfALaterRoundOrOnMadeFindsDoNothing) {
    MapInts vars;
    HiddenObjectRounds rounds(vars);
    rounds.enter();
    for (int n = 4; n <= 10; ++n) EXPECT_FALSE(rounds.pressFind(n)) << n;
    EXPECT_EQ(findOne(rounds, 1), Check::Nothing);
    EXPECT_FALSE(rounds.pressFind(1));
    findOne(rounds, 2);
    EXPECT_EQ(findOne(rounds, 3), Check::NextRound);
    // Round 1's finds stay armed on this visit but are made; round 3's wait.
    EXPECT_TRUE(rounds.armed(1));
    EXPECT_FALSE(rounds.pressFind(1));
    EXPECT_TRUE(rounds.pressFind(4));
    EXPECT_FALSE(rounds.pressFind(7));
    EXPECT_FALSE(rounds.armed(7));
}

TEST(HiddenObjectRounds, TheKnifeCutsOnlyWhileRoundTwoShowsAndOncePerVisit) {
    MapInts vars;
    HiddenObjectRounds rounds(vars);
    rounds.enter();
    EXPECT_FALSE(rounds.pressCut()) << "round 1";
    for (int n : {1, 2, 3}) findOne(rounds, n);
    ASSERT_EQ(rounds.stripRound(), 2);
    EXPECT_TRUE(rounds.cutArmed());
    EXPECT_TRUE(rounds.pressCut());
    EXPECT_FALSE(rounds.pressCut()) << "while it cuts";
    EXPECT_FALSE(rounds.cutMade());
    rounds.cutDone();
    EXPECT_TRUE(rounds.cutMade());
    EXPECT_FALSE(rounds.cutArmed());
    EXPECT_FALSE(rounds.pressCut());
    // Left before the sixth find: the next visit cuts again.
    for (int n : {4, 5}) findOne(rounds, n);
    rounds.enter();
    EXPECT_FALSE(rounds.cutMade());
    EXPECT_TRUE(rounds.pressCut());
    rounds.cutDone();
    EXPECT_EQ(findOne(rounds, 6), Check::NextRound);
    // In round 3 the knife is a find like the others.
    EXPECT_FALSE(rounds.pressCut());
    EXPECT_TRUE(rounds.pressFind(HiddenObjectRounds::kKnife));
}

// An entry after leaving: the strip shows the round after the rounds done, finds keep their
// values, and only the strip's round is armed.
TEST(HiddenObjectRounds, AnEntryResumesOnTheRoundAfterTheRoundsDone) {
    struct Case {
        int roundsDone;
        int strip;
        std::vector<int> armed;
    };
    const std::vector<Case> cases = {
        {0, 1, {1, 2, 3}},
        {1, 2, {4, 5, 6}},
        {2, 3, {7, 8, 9, 10}},
        {3, 1, {}},
    };
    for (const Case& c : cases) {
        MapInts vars;
        vars.set("scountf1", c.roundsDone);
        vars.set("puzzle61", 1);
        HiddenObjectRounds rounds(vars);
        rounds.enter();
        EXPECT_EQ(rounds.stripRound(), c.strip) << c.roundsDone;
        for (int n = 1; n <= HiddenObjectRounds::kFinds; ++n) {
            const bool want = std::find(c.armed.begin(), c.armed.end(), n) != c.armed.end();
            EXPECT_EQ(rounds.armed(n), want) << c.roundsDone << ": find " << n;
        }
        EXPECT_TRUE(rounds.found(1));
    }
}

TEST(HiddenObjectRounds, ASkipMakesTheRewardWaitOnceAndNeverUndoesACollection) {
    MapInts vars;
    HiddenObjectRounds rounds(vars);
    rounds.enter();
    findOne(rounds, 2);
    EXPECT_TRUE(rounds.skip());
    EXPECT_EQ(vars.get("scountf1"), 3);
    EXPECT_EQ(vars.get("HidPuzvar2"), 1);
    // The finds keep their values.
    EXPECT_EQ(vars.get("puzzle62"), 1);
    EXPECT_EQ(vars.get("puzzle61"), 0);
    // Round 1 is still armed under the reward panel; a flight that lands now ends nothing.
    EXPECT_TRUE(rounds.pressFind(1));
    rounds.landed(1);
    EXPECT_EQ(findOne(rounds, 3), Check::Nothing);
    EXPECT_EQ(vars.get("scountf1"), 3);
    EXPECT_FALSE(rounds.skip()) << "a second skip";
    EXPECT_TRUE(rounds.collect());
    EXPECT_FALSE(rounds.skip());
    EXPECT_EQ(rounds.reward(), 2);
    // A record saved during the reward's animation collects again on its next entry.
    rounds.enter();
    EXPECT_TRUE(rounds.collect());
    EXPECT_EQ(rounds.reward(), 2);
}

TEST(HiddenObjectRounds, NothingToCollectBeforeTheRewardWaits) {
    MapInts vars;
    HiddenObjectRounds rounds(vars);
    rounds.enter();
    EXPECT_FALSE(rounds.collect());
    EXPECT_EQ(rounds.reward(), 0);
}

}  // namespace
}  // namespace qm
