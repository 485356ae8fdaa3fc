// The timing jump game's rules without its screen: the gauge's bands, what a press does on
// each stone in each band, the five-press sequence, the flower flag, the restart and the skip.
#include <gtest/gtest.h>

#include "levels/level26/puzzles/TimingJumpGame.h"

namespace qm {
namespace {

using Kind = TimingJumpGame::Press::Kind;

// Gauge frames that put the frog on the wanted stone: a window frame per stone.
constexpr int kWindow[] = {20, 50, 80, 80, 80};

TimingJumpGame onStone(int stone) {
    TimingJumpGame g;
    g.setUp();
    for (int s = 0; s < stone; ++s) {
        EXPECT_EQ(g.press(kWindow[s]).kind, Kind::Jump);
        g.arrived();
    }
    EXPECT_EQ(g.stone(), stone);
    return g;
}

TEST(TimingJumpGame, TheGaugeBandsAndTheFramesBetweenThem) {
    const std::vector<std::pair<int, int>> frames = {{1, 0},  {2, 1},  {39, 1}, {40, 0}, {41, 0},  {42, 2}, {69, 2},
                                                     {70, 0}, {71, 0}, {72, 3}, {99, 3}, {100, 0}, {110, 0}};
    for (const auto& [frame, zone] : frames) EXPECT_EQ(TimingJumpGame::zone(frame), zone) << frame;
}

struct PressCase {
    int stone;
    int gauge;
    Kind kind;
    std::string fall;
};

TEST(TimingJumpGame, APressInSequenceJumpsInTheStonesWindowAndFallsByStoneAndBand) {
    const std::vector<PressCase> cases = {
        {0, 12, Kind::Jump, ""},   {0, 39, Kind::Jump, ""},   {0, 11, Kind::Fall, "a1"},    {0, 1, Kind::Fall, "a1"},
        {0, 50, Kind::Fall, "a1"}, {0, 80, Kind::Fall, "a1"}, {0, 105, Kind::Fall, "a1"},   {1, 42, Kind::Jump, ""},
        {1, 20, Kind::Fall, "a2"}, {1, 80, Kind::Fall, "a5"}, {1, 40, Kind::NoEffect, ""},  {2, 99, Kind::Jump, ""},
        {2, 20, Kind::Fall, "a3"}, {2, 50, Kind::Fall, "a6"}, {2, 70, Kind::NoEffect, ""},  {3, 72, Kind::Jump, ""},
        {3, 20, Kind::Fall, "b1"}, {3, 50, Kind::Fall, "b3"}, {3, 100, Kind::NoEffect, ""}, {4, 80, Kind::Jump, ""},
        {4, 20, Kind::Fall, "b2"}, {4, 50, Kind::Fall, "b4"}, {4, 1, Kind::NoEffect, ""},
    };
    for (const PressCase& c : cases) {
        TimingJumpGame g = onStone(c.stone);
        const auto p = g.press(c.gauge);
        EXPECT_EQ(p.kind, c.kind) << "stone " << c.stone << " gauge " << c.gauge;
        EXPECT_EQ(p.fall, c.fall) << "stone " << c.stone << " gauge " << c.gauge;
        EXPECT_FALSE(p.outOfSequence);
        EXPECT_EQ(p.splash, c.kind == Kind::Fall);
        EXPECT_EQ(g.phase(), c.kind == Kind::Jump   ? TimingJumpGame::Phase::Jumping
                             : c.kind == Kind::Fall ? TimingJumpGame::Phase::Falling
                                                    : TimingJumpGame::Phase::Ready);
    }
}

TEST(TimingJumpGame, FiveJumpsReachTheLastStoneRaiseTheFlagAndStartOverOnTheBank) {
    TimingJumpGame g = onStone(4);
    EXPECT_EQ(g.press(80).kind, Kind::Jump);
    EXPECT_TRUE(g.arrived());
    EXPECT_EQ(g.ck(), 1);
    EXPECT_EQ(g.stone(), 0);
    EXPECT_EQ(g.presses(), 0);
    EXPECT_FALSE(g.glowing());
    // The jump button works again from the start.
    EXPECT_EQ(g.press(20).kind, Kind::Jump);
}

TEST(TimingJumpGame, ThePressAfterFiveSinceTheSetUpIsOutOfSequence) {
    // Four jumps and one press between the bands use up the five: the sixth glows red and,
    // in stone 4's window, does not jump.
    TimingJumpGame g = onStone(4);
    EXPECT_EQ(g.press(70).kind, Kind::NoEffect);
    auto p = g.press(80);
    EXPECT_TRUE(p.outOfSequence);
    EXPECT_EQ(p.kind, Kind::NoEffect);
    EXPECT_TRUE(g.glowing());
    EXPECT_EQ(g.presses(), 0);
    // The count starts over: the next press is in sequence again and jumps.
    EXPECT_EQ(g.press(80).kind, Kind::Jump);
    EXPECT_TRUE(g.glowing());
}

TEST(TimingJumpGame, OutOfSequencePressesFallSilentlyOffStonesAndNeverJump) {
    const std::vector<PressCase> cases = {
        {1, 20, Kind::Fall, "a2"}, {1, 50, Kind::NoEffect, ""}, {1, 80, Kind::Fall, "a5"},
        {2, 20, Kind::Fall, "a3"}, {2, 50, Kind::Fall, "a6"},   {2, 80, Kind::NoEffect, ""},
        {3, 20, Kind::Fall, "b1"}, {3, 50, Kind::Fall, "b3"},   {3, 80, Kind::NoEffect, ""},
        {4, 20, Kind::Fall, "b2"}, {4, 50, Kind::Fall, "b4"},   {4, 80, Kind::NoEffect, ""},
    };
    for (const PressCase& c : cases) {
        TimingJumpGame g = onStone(c.stone);
        // Presses between the bands count but change nothing on a stone.
        while (g.presses() < TimingJumpGame::kSequenceLength) ASSERT_EQ(g.press(70).kind, Kind::NoEffect);
        const auto p = g.press(c.gauge);
        EXPECT_TRUE(p.outOfSequence);
        EXPECT_EQ(p.kind, c.kind) << "stone " << c.stone << " gauge " << c.gauge;
        EXPECT_EQ(p.fall, c.fall);
        EXPECT_FALSE(p.splash);
    }
}

TEST(TimingJumpGame, AFallFromStoneThreeOrFourLowersTheFlagAndOthersKeepIt) {
    const std::vector<std::pair<int, int>> falls = {{0, 5}, {1, 20}, {2, 20}, {3, 20}, {4, 50}};
    for (const auto& [stone, gauge] : falls) {
        TimingJumpGame g;
        g.skip();
        for (int s = 0; s < stone; ++s) {
            g.press(kWindow[s]);
            g.arrived();
        }
        ASSERT_EQ(g.ck(), 1);
        EXPECT_EQ(g.press(gauge).kind, Kind::Fall);
        // While the frog falls, presses are not taken.
        EXPECT_EQ(g.press(kWindow[stone]).kind, Kind::NotTaken);
        g.restartAfterFall();
        EXPECT_EQ(g.ck(), stone >= 3 ? 0 : 1) << "stone " << stone;
        EXPECT_EQ(g.stone(), 0);
        EXPECT_EQ(g.presses(), 0);
        EXPECT_EQ(g.phase(), TimingJumpGame::Phase::Ready);
    }
}

TEST(TimingJumpGame, PressesDuringAJumpAreNotTakenNorCounted) {
    TimingJumpGame g;
    g.setUp();
    EXPECT_EQ(g.press(20).kind, Kind::Jump);
    EXPECT_EQ(g.press(50).kind, Kind::NotTaken);
    EXPECT_EQ(g.presses(), 1);
    EXPECT_FALSE(g.arrived());
    EXPECT_EQ(g.stone(), 1);
    // An arrival without a jump under way changes nothing.
    EXPECT_FALSE(g.arrived());
    EXPECT_EQ(g.stone(), 1);
}

TEST(TimingJumpGame, ASkipEndsTheRunAsTheLastStoneDoesAndTheLevelResetClearsTheFlag) {
    TimingJumpGame g = onStone(2);
    g.skip();
    EXPECT_EQ(g.ck(), 1);
    EXPECT_EQ(g.stone(), 0);
    EXPECT_EQ(g.phase(), TimingJumpGame::Phase::Ready);
    g.newVisit();
    EXPECT_EQ(g.ck(), 1);
    g.clearFlowerFlag();
    EXPECT_EQ(g.ck(), 0);
}

}  // namespace
}  // namespace qm
