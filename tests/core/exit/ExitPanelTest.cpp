// The back key, the exit panel's messages and buttons, the exit band event and the pop-ups
// closed on leaving a level, on the title and with the test level attached.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameRoot.h"
#include "platform/display/TextField.h"
#include "platform/services/LocalAnalytics.h"
#include "tests/core/pause/TestLevel.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::returningRecord;
using testing::TestFolder;
using testing::TestLevel;

constexpr double kSplashEnd = 118 * 1000.0 / 24;
constexpr double kTitle = kSplashEnd + 750 + 160;

HarnessOptions withAnalytics() {
    HarnessOptions options;
    options.localServices = true;
    return options;
}

// A returning player on the title; the analytics service keeps what it is sent.
class OnTheTitle {
public:
    OnTheTitle() : game(folder.path(), withAnalytics()) {
        game.writeRecord(returningRecord({{"LangPanelSaw", true}}));
        root = &game.start();
        game.loop.runFor(kTitle + 100);
    }

    std::shared_ptr<TestLevel> attachLevel(const std::string& label) {
        auto level = TestLevel::attach(*root, game.loop, game.sound);
        level->show(label);
        level->startPlay();
        return level;
    }
    void press(std::string_view path) {
        Rect b = root->find(path)->getBounds();
        game.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        game.stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        game.loop.runFor(0);
    }
    bool visible(std::string_view path) const { return root->find(path)->visible(); }
    int messageFrame() const { return root->findAs<Clip>("exit_panel.mv2.mc")->currentFrame(); }
    // The texts of the level exit events sent so far.
    std::vector<std::string> exitEvents() const {
        std::vector<std::string> out;
        auto* analytics = dynamic_cast<LocalAnalytics*>(game.services.analytics.get());
        for (const AnalyticsEvent& e : analytics->events())
            if (e.name == "LEVEL_1_ANALYSTICS") out.push_back(e.parameters.at(0).second);
        return out;
    }
    int clicks() const {
        int n = 0;
        for (const SoundPlay& p : game.sound.history()) n += p.name == "arrowsnd";
        return n;
    }

    TestFolder folder;
    GameHarness game;
    GameRoot* root = nullptr;
};

TEST(BackKey, TwiceOnTheTitleOpensTheQuitQuestionThenClosesIt) {
    OnTheTitle on;
    on.root->find("askpanel")->setVisible(true);
    const int clicksBefore = on.clicks();
    EXPECT_TRUE(on.game.lifecycle.backKey());
    // The link confirmation gives way in the same press.
    EXPECT_FALSE(on.visible("askpanel"));
    EXPECT_TRUE(on.visible("exit_panel"));
    EXPECT_EQ(on.messageFrame(), 1);
    EXPECT_EQ(on.root->findAs<Clip>("exit_panel.mv2.mc.mc")->currentLabel(), "english");
    EXPECT_EQ(on.root->findAs<Clip>("exit_panel.mv2.yes.txt")->currentLabel(), "english");
    EXPECT_TRUE(on.game.lifecycle.backKey());
    EXPECT_FALSE(on.visible("exit_panel"));
    EXPECT_EQ(on.clicks() - clicksBefore, 2);
    EXPECT_TRUE(on.exitEvents().empty());
    EXPECT_FALSE(on.game.lifecycle.quitRequested());
}

struct MessageCase {
    const char* name;
    const char* label;
    const char* bar;
    int frame;
    const char* shareLeft;  // progress_text on frame 3
};

class ExitMessage : public ::testing::TestWithParam<MessageCase> {};

// Inside a level the panel asks to leave it, naming the share still to play when that is 1 to
// 70 %; opening it is counted at every label and does not stop the play clock.
TEST_P(ExitMessage, FollowsTheProgressBar) {
    const MessageCase& c = GetParam();
    OnTheTitle on;
    auto level = on.attachLevel(c.label);
    level->progressText = c.bar;
    on.game.lifecycle.backKey();
    EXPECT_TRUE(on.visible("exit_panel"));
    EXPECT_EQ(on.messageFrame(), c.frame);
    if (c.shareLeft) {
        auto text = on.root->findAs<TextField>("exit_panel.mv2.mc.mc.progress_text");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), c.shareLeft);
    }
    EXPECT_EQ(on.exitEvents().size(), 1u);
    EXPECT_FALSE(level->paused());
    on.game.loop.runFor(2000);
    EXPECT_EQ(level->ticks, 2);
}

INSTANTIATE_TEST_SUITE_P(Bars, ExitMessage,
                         ::testing::Values(MessageCase{"AllDone", "main1", "100", 2, nullptr},
                                           MessageCase{"ThirtyDone", "main1", "30", 3, "70"},
                                           MessageCase{"TwentyNineDone", "main1", "29", 2, nullptr},
                                           MessageCase{"SixtyFiveDone", "zoom51", "65", 3, "35"},
                                           MessageCase{"NothingDone", "main1", "0", 2, nullptr},
                                           MessageCase{"NotANumber", "main1", "", 2, nullptr},
                                           MessageCase{"AtStart", "start", "30", 2, nullptr},
                                           MessageCase{"AtCong", "cong", "30", 2, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BandCase {
    int procount;
    const char* event;  // nullptr: none
};

class ExitBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(ExitBand, NamesTheProgressPointsAtWhichThePlayerLeft) {
    OnTheTitle on;
    auto level = on.attachLevel("main1");
    level->procountValue = GetParam().procount;
    on.game.lifecycle.backKey();
    const auto events = on.exitEvents();
    if (!GetParam().event) {
        EXPECT_TRUE(events.empty());
        return;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(Points, ExitBand,
                         ::testing::Values(BandCase{0, "Level 1 Exit Below 1-10%"},
                                           BandCase{10, "Level 1 Exit Below 1-10%"},
                                           BandCase{11, "Level 1 Exit Below 11-20%"},
                                           BandCase{100, "Level 1 Exit Below 91-1000%"}, BandCase{101, nullptr}),
                         [](const auto& info) { return "Procount" + std::to_string(info.param.procount); });

struct LeaveCase {
    const char* label;
    std::size_t events;  // the opening, MainMenu (not at "cong") and the exit button
    int progressCount;
    int teardowns;
};

class LeaveThroughTheExitButton : public ::testing::TestWithParam<LeaveCase> {};

// The exit button inside a level: the level is written and detached, the pop-ups it may have
// left open close, and the root shows the level page with the menu music.
TEST_P(LeaveThroughTheExitButton, DetachesTheLevelAndShowsTheLevelPage) {
    const LeaveCase& c = GetParam();
    OnTheTitle on;
    auto level = on.attachLevel(c.label);
    level->pcountValue = 7;
    level->procountValue = 25;
    on.root->find("cantUse_Panel")->setVisible(true);
    on.root->find("adrewardpopup")->setVisible(true);
    on.root->findAs<Clip>("adrewardpopup")->gotoAndStop(2);
    on.root->find("settingPanels")->setVisible(true);
    on.root->mcHintPuzzleContainer->setVisible(true);
    on.root->find("Invitepopup")->setVisible(true);

    on.game.lifecycle.backKey();
    on.press("exit_panel.mv2.exit_btn");
    EXPECT_FALSE(on.root->levelAttached());
    EXPECT_EQ(on.root->currentFrameLabel(), "selectionLevel");
    EXPECT_FALSE(on.visible("exit_panel"));
    EXPECT_EQ(on.exitEvents(), std::vector<std::string>(c.events, "Level 1 Exit Below 21-30%"));
    EXPECT_EQ(level->teardowns, c.teardowns);
    EXPECT_TRUE(level->paused());
    EXPECT_EQ(on.game.record().get("PROGRESS_COUNT").at(1), Value(c.progressCount));
    Value band = on.game.storage.readValue("File1to10.conf").value;
    EXPECT_TRUE(band.get("Game1").has("saved"));
    EXPECT_FALSE(on.visible("cantUse_Panel"));
    EXPECT_FALSE(on.visible("adrewardpopup"));
    EXPECT_EQ(on.root->findAs<Clip>("adrewardpopup")->currentFrame(), 1);
    EXPECT_FALSE(on.root->mcHintPuzzleContainer->visible());
    EXPECT_FALSE(on.visible("Invitepopup")) << "it goes with the store it was opened from";
    EXPECT_TRUE(on.visible("settingPanels"));  // not one of the pop-ups of a level
    const auto playing = on.game.sound.playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].name, "bgSnd");
    EXPECT_FALSE(on.game.lifecycle.quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Labels, LeaveThroughTheExitButton,
                         ::testing::Values(LeaveCase{"main1", 3, 7, 1}, LeaveCase{"cong", 2, 100, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// With the pause dialog up the back key opens the exit panel over it. Staying leaves the level
// paused under its dialog; leaving brings the menus back to the normal frame rate.
TEST(ExitPanelOverThePauseDialog, StayKeepsThePauseAndLeavingRestoresTheFrameRate) {
    OnTheTitle on;
    auto level = on.attachLevel("main1");
    on.root->pauseGame();
    on.game.lifecycle.backKey();
    ASSERT_TRUE(on.visible("exit_panel"));
    const int clicksBefore = on.clicks();
    on.press("exit_panel.mv2.enter_inside");
    EXPECT_FALSE(on.visible("exit_panel"));
    EXPECT_EQ(on.clicks() - clicksBefore, 1);
    EXPECT_TRUE(on.visible("popupMc1"));
    EXPECT_TRUE(level->paused());
    EXPECT_EQ(on.game.lifecycle.frameRate(), GameRoot::kPausedFramesPerSecond);

    on.game.lifecycle.backKey();
    on.press("exit_panel.mv2.exit_btn");
    EXPECT_FALSE(on.root->levelAttached());
    EXPECT_FALSE(on.visible("popupMc1"));
    EXPECT_EQ(on.game.lifecycle.frameRate(), GameRoot::kFramesPerSecond);
}

// Outside a level the exit button ends the game at once and writes nothing.
TEST(ExitButton, OnTheTitleQuitsTheGame) {
    OnTheTitle on;
    on.game.lifecycle.backKey();
    ASSERT_TRUE(on.game.storage.remove("quellmere.conf"));
    on.press("exit_panel.mv2.exit_btn");
    EXPECT_TRUE(on.game.lifecycle.quitRequested());
    EXPECT_FALSE(on.game.storage.exists("quellmere.conf"));
}

// Sending the panel to its second frame wires its buttons afresh; a press still runs once.
TEST(ExitButton, RewiringThePanelKeepsOneHandler) {
    OnTheTitle on;
    on.game.lifecycle.backKey();
    on.root->findAs<Clip>("exit_panel")->gotoAndStop(2);
    EXPECT_EQ(on.root->findAs<Clip>("exit_panel")->currentFrame(), 1);
    const int clicksBefore = on.clicks();
    on.press("exit_panel.mv2.enter_inside");
    EXPECT_EQ(on.clicks() - clicksBefore, 1);
    EXPECT_FALSE(on.visible("exit_panel"));
}

}  // namespace
}  // namespace qm
