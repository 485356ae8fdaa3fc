// Going to the background and the back key at the points of start-up where they behave
// differently.
#include <gtest/gtest.h>

#include "core/GameRoot.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::returningRecord;
using testing::TestFolder;

constexpr double kSplashEnd = 118 * 1000.0 / 24;
constexpr double kLibraries = kSplashEnd + 500;
constexpr double kPreloader = kSplashEnd + 750;
constexpr double kTitle = kPreloader + 160;

struct BackgroundCase {
    const char* name;
    double atMs;
    bool recordWritten;
    bool dialogShown;
};

class Background : public ::testing::TestWithParam<BackgroundCase> {};

// Sound always stops; from "libraries" on the record is written; from "Maintitle" on the
// resume dialog shows. The chain keeps its times whatever happens.
TEST_P(Background, StopsSoundAndWritesAndShowsByFrame) {
    const BackgroundCase& c = GetParam();
    TestFolder folder;
    GameHarness game(folder.path());
    game.writeRecord(returningRecord({{"LangPanelSaw", true}}));
    GameRoot& root = game.start();
    game.loop.runFor(c.atMs);
    game.sound.play("arrowsnd", SoundOptions{true, 1.0});
    ASSERT_TRUE(game.storage.remove("quellmere.conf"));

    game.lifecycle.deactivate();
    game.loop.runFor(0);
    EXPECT_TRUE(game.sound.playing().empty());
    EXPECT_EQ(game.storage.exists("quellmere.conf"), c.recordWritten);
    EXPECT_EQ(root.find("popupMc")->visible(), c.dialogShown);
    EXPECT_FALSE(root.find("popupMc1")->visible());

    game.lifecycle.activate();
    game.loop.runFor(20000);
    const auto screens = game.screens();
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().first, "Title");
    EXPECT_NEAR(screens.back().second, kTitle, 1e-6);
    // Coming back leaves the dialog: resuming needs the player's press.
    EXPECT_EQ(root.find("popupMc")->visible(), c.dialogShown);
}

INSTANTIATE_TEST_SUITE_P(Frames, Background,
                         ::testing::Values(BackgroundCase{"DuringTheSplash", 1000, false, false},
                                           BackgroundCase{"AtDeclaration", kSplashEnd + 100, false, false},
                                           BackgroundCase{"AtLibraries", kLibraries + 10, true, false},
                                           BackgroundCase{"AtPreloader", kPreloader + 5, true, false},
                                           BackgroundCase{"OnTheTitle", kTitle + 1000, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Background, PressOnTheResumeDialogHidesItAndRestartsTheMenuMusic) {
    TestFolder folder;
    GameHarness game(folder.path());
    game.writeRecord(returningRecord({{"LangPanelSaw", true}}));
    GameRoot& root = game.start();
    game.loop.runFor(kTitle + 100);
    game.lifecycle.deactivate();
    game.lifecycle.activate();
    ASSERT_TRUE(root.find("popupMc")->visible());
    EXPECT_TRUE(game.sound.playing().empty());

    game.stage.pointerDown(960, 540);
    game.stage.pointerUp(960, 540);
    EXPECT_FALSE(root.find("popupMc")->visible());
    ASSERT_EQ(game.sound.playing().size(), 1u);
    EXPECT_EQ(game.sound.playing()[0].name, "bgSnd");
    const auto& history = game.sound.history();
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[history.size() - 2].name, "arrowsnd");  // the click
}

struct BackKeyCase {
    const char* name;
    double atMs;
    bool handled;
};

class BackKey : public ::testing::TestWithParam<BackKeyCase> {};

// Before "preloader" the game does not take the key, so the device's default (leaving the
// game) stands; from then on it toggles the exit panel and never leaves by itself.
TEST_P(BackKey, IsTakenFromPreloaderOn) {
    const BackKeyCase& c = GetParam();
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    game.loop.runFor(c.atMs);
    EXPECT_EQ(game.lifecycle.backKey(), c.handled);
    EXPECT_EQ(game.lifecycle.quitRequested(), !c.handled);
    if (!c.handled) return;
    EXPECT_TRUE(root.find("exit_panel")->visible());
    EXPECT_EQ(root.findAs<Clip>("exit_panel.mv2.mc")->currentFrame(), 1);
    EXPECT_TRUE(game.lifecycle.backKey());
    EXPECT_FALSE(root.find("exit_panel")->visible());
}

INSTANTIATE_TEST_SUITE_P(Frames, BackKey,
                         ::testing::Values(BackKeyCase{"DuringTheSplash", 1000, false},
                                           BackKeyCase{"AtCoremob", kPreloader - 10, false},
                                           BackKeyCase{"AtPreloader", kPreloader, true},
                                           BackKeyCase{"OnTheLanguageScreen", kTitle + 500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
