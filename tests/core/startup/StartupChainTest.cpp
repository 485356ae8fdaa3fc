// The start-up chain in virtual time: which root screens come, in which order and when.
#include <gtest/gtest.h>

#include "core/GameRoot.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::returningRecord;
using testing::TestFolder;
using Screens = std::vector<std::pair<std::string, double>>;

// The splash plays from its frame 2 at 24 frames per second and reaches frame 120 at the
// 118th redraw: 118 x 1000/24 ms.
constexpr double kSplashEnd = 118 * 1000.0 / 24;
constexpr double kPreloader = kSplashEnd + 500 + 5 * 50;

// Frame label and entry time in ms. The order matters to the code below: laterStart() drops the
// last entry, and the late panel library test shifts entries 8 and 9, "Maintitle" and "LangBg".
const Screens kFirstStart = {
    {"1", 0},
    {"declaration", kSplashEnd},
    {"libraries", kSplashEnd + 500},
    {"ganalytics", kSplashEnd + 550},
    {"admob", kSplashEnd + 600},
    {"promote", kSplashEnd + 650},
    {"coremob", kSplashEnd + 700},
    {"preloader", kPreloader},
    {"Maintitle", kPreloader + 10},
    {"LangBg", kPreloader + 110},
};

Screens laterStart() {
    Screens s(kFirstStart.begin(), kFirstStart.end() - 1);
    s.push_back({"Title1", kPreloader + 110});
    s.push_back({"Title", kPreloader + 160});
    return s;
}

// A wrong size returns from this helper before the loop can index past the shorter list, but the
// calling test goes on. Times are compared within 1e-6 ms because they are sums of fractions such
// as 1000/24.
void expectScreens(const Screens& actual, const Screens& wanted) {
    ASSERT_EQ(actual.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(actual[i].first, wanted[i].first) << "screen " << i;
        EXPECT_NEAR(actual[i].second, wanted[i].second, 1e-6) << actual[i].first;
    }
}

struct ChainCase {
    const char* name;
    Value record;  // undefined: no save record at all
    Screens screens;
};

class StartupChain : public ::testing::TestWithParam<ChainCase> {};

// The record has to be in place before start(), which already handles it in the first frame. 20000
// ms lies far beyond the last entry at 5826.67 ms, so a screen entered twice shows up as a wrong
// size.
TEST_P(StartupChain, EntersEachScreenOnceAtItsTime) {
    TestFolder folder;
    GameHarness game(folder.path());
    if (!GetParam().record.isUndefined()) game.writeRecord(GetParam().record);
    game.start();
    game.loop.runFor(20000);
    expectScreens(game.screens(), GetParam().screens);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StartupChain,
    ::testing::Values(ChainCase{"FirstStart", Value(), kFirstStart},
                      // Without tcoin the record is not restored: still a first run.
                      ChainCase{"RecordWithoutTcoin",
                                [] {
                                    // If this record were restored, LangPanelSaw would lead to
                                    // "Title"; ending at "LangBg" shows that it was ignored.
                                    Value r = Value::object();
                                    r.set("LangPanelSaw", true);
                                    return r;
                                }(),
                                kFirstStart},
                      ChainCase{"LanguageNeverConfirmed", returningRecord({{"LangPanelSaw", false}}), kFirstStart},
                      ChainCase{"LanguageConfirmed", returningRecord({{"LangPanelSaw", true}}), laterStart()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupChainFirstRun, SplashHoldsFrameOneUntilItsLastFrame) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    EXPECT_EQ(root.currentFrame(), 1);
    auto splash = root.findAs<Clip>("VEK");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->currentFrame(), 2);
    EXPECT_TRUE(splash->isPlaying());
    // From frame 2 it takes 117 redraws to reach 119, at 4875 ms, with the root still on frame 1.
    // The next redraw, at 4916.67 ms, both stops the splash on 120 and moves the root to frame 2.
    game.loop.runUntil([&] { return splash->currentFrame() == 119; }, 10000);
    EXPECT_EQ(root.currentFrame(), 1);
    game.loop.runUntil([&] { return root.currentFrame() == 2; }, 1000);
    EXPECT_EQ(splash->currentFrame(), 120);
    EXPECT_FALSE(splash->isPlaying());
    EXPECT_NEAR(game.loop.now(), kSplashEnd, 1e-6);
}

TEST(StartupChainFirstRun, FirstFrameWritesARecordOfTcoinAloneAndTheStartCountFollows) {
    TestFolder folder;
    GameHarness game(folder.path());
    game.start();
    // No loop time has run since start(), so the record must have been written within start()
    // itself. SessionNumber joins it only while the later steps run.
    Value record = game.record();
    ASSERT_TRUE(record.isObject());
    EXPECT_EQ(record.keys(), std::vector<std::string>{"tcoin"});
    EXPECT_EQ(record.get("tcoin"), Value(40));
    game.loop.runFor(20000);
    EXPECT_EQ(game.record().get("SessionNumber").asUint(), 1u);
    EXPECT_FALSE(game.record().has("LangPanelSaw"));
}

TEST(StartupChainFirstRun, MenuMusicStartsWithMaintitle) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    game.loop.runUntil([&] { return root.currentFrameLabel() == "preloader"; }, 20000);
    EXPECT_TRUE(game.sound.playing().empty());
    // "Maintitle" comes 10 ms after "preloader", so silence there and one looped sound here pin
    // the music to this step.
    game.loop.runUntil([&] { return root.currentFrameLabel() == "Maintitle"; }, 1000);
    ASSERT_EQ(game.sound.playing().size(), 1u);
    EXPECT_EQ(game.sound.playing()[0].name, "bgSnd");
    EXPECT_TRUE(game.sound.playing()[0].looped);
}

TEST(StartupChainFirstRun, MusicSwitchedOffLeavesSilenceAndTheChainGoesOn) {
    TestFolder folder;
    GameHarness game(folder.path());
    game.writeRecord(returningRecord({{"LangPanelSaw", true}, {"bgsoundon", false}}));
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(root.currentFrameLabel(), "Title");
    EXPECT_TRUE(game.sound.playing().empty());
}

// The interface library is not waited for: a late one leaves the chain as it was, and the
// bridge is there once it arrives.
TEST(StartupChainLibraries, InterfaceLibraryArrivingAfterMaintitle) {
    TestFolder folder;
    HarnessOptions options;
    options.moduleArrivalMs["ZK_UI"] = 10000;
    GameHarness game(folder.path(), options);
    game.writeRecord(returningRecord({{"LangPanelSaw", true}}));
    GameRoot& root = game.start();
    // 5866.67 ms is past "Title" at 5826.67 ms but before the library arrives, so commonObj must
    // still be empty.
    game.loop.runFor(kPreloader + 200);
    expectScreens(game.screens(), laterStart());
    EXPECT_FALSE(root.commonObj);
    game.loop.runFor(10000);
    ASSERT_TRUE(root.commonObj);
    EXPECT_EQ(root.commonObj->className(), "CommonCode");
    EXPECT_EQ(root.currentFrameLabel(), "Title");
}

TEST(StartupChainLibraries, PanelLibraryIsWaitedForAndMaintitleFollowsTenMsAfter) {
    TestFolder folder;
    HarnessOptions options;
    options.moduleArrivalMs["DesignPanel"] = 3000;
    GameHarness game(folder.path(), options);
    GameRoot& root = game.start();
    // The delay counts from "preloader", so 2999 ms later the chain still waits. "Maintitle" then
    // comes at 5666.67 + 3000 + 10 = 8676.67 ms, and "LangBg" keeps its 100 ms distance from it.
    game.loop.runFor(kPreloader + 2999);
    EXPECT_EQ(root.currentFrameLabel(), "preloader");
    game.loop.runFor(20000);
    Screens wanted = kFirstStart;
    wanted[8].second += 3000;
    wanted[9].second += 3000;
    expectScreens(game.screens(), wanted);
}

}  // namespace
}  // namespace qm
