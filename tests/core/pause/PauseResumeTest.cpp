// Pause, background and resume with a level attached (the test level of TestLevel.h) and on
// the title without one, through the real loop in virtual time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameRoot.h"
#include "tests/core/pause/TestLevel.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::returningRecord;
using testing::TestFolder;
using testing::TestLevel;

constexpr double kSplashEnd = 118 * 1000.0 / 24;
constexpr double kTitle = kSplashEnd + 750 + 160;

// A returning player on the title, with the test level attached at a label.
class LevelOnHold {
public:
    explicit LevelOnHold(const std::string& label, Value record = returningRecord({{"LangPanelSaw", true}}))
        : game(folder.path()) {
        game.writeRecord(record);
        root = &game.start();
        game.loop.runFor(kTitle + 100);
        // The title's question of what kind of player this is holds the screen until answered.
        if (visible("playerpopup")) press("playerpopup.p2");
        level = TestLevel::attach(*root, game.loop, game.sound);
        level->show(label);
        level->pcountValue = 7;
        level->startPlay();
    }

    void pressAt(Point p) {
        game.stage.pointerDown(p.x, p.y);
        game.stage.pointerUp(p.x, p.y);
        game.loop.runFor(0);
    }
    void press(std::string_view path) {
        Rect b = root->find(path)->getBounds();
        pressAt({b.x + b.width / 2, b.y + b.height / 2});
    }
    bool visible(std::string_view path) const { return root->find(path)->visible(); }
    // PROGRESS_COUNT[1] as the save file holds it; undefined while the key was never written.
    Value progressCount() const { return game.record().get("PROGRESS_COUNT").at(1); }
    // The level band file holds the test level's record (its "saved" mark) as Game1.
    bool bandHoldsTheLevel() const {
        Value band = game.storage.readValue("File1to10.conf").value;
        return band.isObject() && band.get("Game1").get("saved") == Value("saved");
    }

    TestFolder folder;
    GameHarness game;
    GameRoot* root = nullptr;
    std::shared_ptr<TestLevel> level;
};

struct ResumeCase {
    const char* name;
    void (*pause)(LevelOnHold&);
    void (*resume)(LevelOnHold&);
};

class PauseAtAPlayLabel : public ::testing::TestWithParam<ResumeCase> {};

// However the level was frozen and resumed, it runs again with exactly one clock and one
// handler of each kind, and resuming a second time (an advert closing) changes nothing.
TEST_P(PauseAtAPlayLabel, ResumesWithOneClockAndOneHandlerPerItem) {
    LevelOnHold on("main1");
    GetParam().pause(on);
    EXPECT_EQ(on.game.lifecycle.frameRate(), GameRoot::kPausedFramesPerSecond);
    EXPECT_TRUE(on.level->paused());
    EXPECT_EQ(on.level->teardowns, 1);
    EXPECT_FALSE(on.level->inventoryItem(1)->hasEventListener(EventType::PointerDown, "downFun"));
    on.game.loop.runFor(5000);
    EXPECT_EQ(on.level->ticks, 0);

    GetParam().resume(on);
    EXPECT_FALSE(on.visible("popupMc"));
    EXPECT_FALSE(on.visible("popupMc1"));
    EXPECT_EQ(on.game.lifecycle.frameRate(), GameRoot::kFramesPerSecond);
    EXPECT_FALSE(on.level->paused());
    EXPECT_EQ(on.level->musicRestarts, 1);

    on.root->continueFun();  // an advert closing without a pause before it
    on.game.loop.runFor(10000);
    EXPECT_EQ(on.level->ticks, 10);
    // (The tap that resumed may have been let go over the scene.)
    const int releasesBefore = on.level->releases;
    for (int slot = 1; slot <= TestLevel::kItems; ++slot) on.pressAt(on.level->itemCentre(slot));
    for (int presses : on.level->itemPresses) EXPECT_EQ(presses, 1);
    // Each item press reaches gameMc too; one more press on the scene itself.
    on.pressAt({1800, 1000});
    EXPECT_EQ(on.level->scenePresses, TestLevel::kItems + 1);
    EXPECT_EQ(on.level->releases, releasesBefore + TestLevel::kItems + 1);
    EXPECT_TRUE(on.level->timeline()->hasEventListener(EventType::PointerLeaveStage, "upFun1"));
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseAtAPlayLabel,
                         ::testing::Values(ResumeCase{"PauseButton", [](LevelOnHold& on) { on.root->pauseGame(); },
                                                      [](LevelOnHold& on) { on.press("popupMc1.continu"); }},
                                           ResumeCase{"Background",
                                                      [](LevelOnHold& on) { on.game.lifecycle.deactivate(); },
                                                      [](LevelOnHold& on) {
                                                          on.game.lifecycle.activate();
                                                          on.pressAt({960, 300});
                                                      }},
                                           ResumeCase{"Advert", [](LevelOnHold& on) { on.root->deActivate(); },
                                                      [](LevelOnHold& on) { on.root->continueFun(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
    const char* label;
    bool inPlay;
    int musicOnResume;
};

class PauseAtLabel : public ::testing::TestWithParam<LabelCase> {};

// Only a level in play loses its clock and input and reports its progress counter; every
// pause marks it paused and writes its state record and the save record, and the resume
// restarts its music except at "start", "inst" and "cong".
TEST_P(PauseAtLabel, FreezesAsDeepAsTheLabelSays) {
    const LabelCase& c = GetParam();
    LevelOnHold on(c.label);
    ASSERT_TRUE(on.game.storage.remove("quellmere.conf"));
    on.root->pauseGame();
    EXPECT_TRUE(on.visible("popupMc1"));
    EXPECT_TRUE(on.level->paused());
    EXPECT_EQ(on.level->teardowns, c.inPlay ? 1 : 0);
    EXPECT_EQ(on.level->pauseButton()->currentFrame(), c.inPlay ? 1 : 2);
    ASSERT_TRUE(on.game.storage.exists("quellmere.conf"));
    EXPECT_EQ(on.progressCount(), c.inPlay ? Value(7) : Value());
    EXPECT_TRUE(on.bandHoldsTheLevel());
    on.game.loop.runFor(3000);
    // Outside play the level's own clock was left alone (it does not count while paused).
    EXPECT_EQ(on.level->ticks, c.inPlay ? 0 : 3);

    on.press("popupMc1.continu");
    EXPECT_FALSE(on.level->paused());
    EXPECT_EQ(on.level->musicRestarts, c.musicOnResume);
    on.game.loop.runFor(3000);
    EXPECT_EQ(on.level->ticks, c.inPlay ? 3 : 6);
}

INSTANTIATE_TEST_SUITE_P(Labels, PauseAtLabel,
                         ::testing::Values(LabelCase{"start", false, 0}, LabelCase{"inst", false, 0},
                                           LabelCase{"cong", false, 0}, LabelCase{"add", false, 1},
                                           LabelCase{"empty", false, 1}, LabelCase{"zoom51", true, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// The pause dialog, then the background: the resume dialog takes its place; coming back
// leaves the level frozen and silent until the press, which runs it once again.
TEST(PauseThenBackground, TheLevelRunsAgainOnceAfterThePress) {
    LevelOnHold on("main1");
    on.root->pauseGame();
    on.game.lifecycle.deactivate();
    EXPECT_FALSE(on.visible("popupMc1"));
    EXPECT_TRUE(on.visible("popupMc"));
    on.game.lifecycle.activate();
    EXPECT_EQ(on.game.lifecycle.frameRate(), GameRoot::kFramesPerSecond);
    EXPECT_EQ(on.level->soundCompletes, 1);
    EXPECT_TRUE(on.visible("popupMc"));
    EXPECT_TRUE(on.level->paused());
    on.game.loop.runFor(3000);
    EXPECT_EQ(on.level->ticks, 0);
    EXPECT_TRUE(on.game.sound.playing().empty());

    on.pressAt({960, 300});
    EXPECT_FALSE(on.visible("popupMc"));
    EXPECT_FALSE(on.visible("popupMc1"));
    on.game.loop.runFor(4000);
    EXPECT_EQ(on.level->ticks, 4);
    on.pressAt(on.level->itemCentre(2));
    EXPECT_EQ(on.level->itemPresses[1], 1);
}

// Going to the background reports the progress of a level in play; the pause button does not.
TEST(PauseThenBackground, OnlyTheBackgroundReportsProgress) {
    LevelOnHold on("main1");
    on.root->DeviceId = "device-7";
    on.level->procountValue = 42;
    auto reports = [&] {
        int n = 0;
        for (const auto& sent : on.game.http.sent())
            if (sent.url == on.root->databaseURL) ++n;
        return n;
    };
    on.root->pauseGame();
    EXPECT_EQ(reports(), 0);
    on.game.lifecycle.deactivate();
    ASSERT_EQ(reports(), 1);
    const auto& form = on.game.http.sent().back().fields;
    const FormFields expected{{"player_id", "device-7"},
                              {"level", "1"},
                              {"progress", "42"},
                              {"game_name", on.root->game_Name},
                              {"country", on.root->country_Name}};
    EXPECT_EQ(form, expected);
}

struct TitleCase {
    const char* name;
    bool music;
};

class BackgroundOnTheTitle : public ::testing::TestWithParam<TitleCase> {};

// Without a level the frame rate stays; the press hides the dialog, clicks, and brings the
// menu music back only when music is on.
TEST_P(BackgroundOnTheTitle, ThePressClicksAndRestartsTheMusicWhenOn) {
    TestFolder folder;
    GameHarness game(folder.path());
    game.writeRecord(returningRecord({{"LangPanelSaw", true}, {"bgsoundon", GetParam().music}}));
    GameRoot& root = game.start();
    game.loop.runFor(kTitle + 100);
    game.lifecycle.deactivate();
    EXPECT_EQ(game.lifecycle.frameRate(), GameRoot::kFramesPerSecond);
    game.lifecycle.activate();
    ASSERT_TRUE(root.find("popupMc")->visible());
    const std::size_t before = game.sound.history().size();

    game.stage.pointerDown(960, 300);
    game.stage.pointerUp(960, 300);
    EXPECT_FALSE(root.find("popupMc")->visible());
    const auto& history = game.sound.history();
    ASSERT_GT(history.size(), before);
    EXPECT_EQ(history[before].name, "arrowsnd");
    int music = 0;
    for (const SoundPlay& p : game.sound.playing()) music += p.name == "bgSnd";
    EXPECT_EQ(music, GetParam().music ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Music, BackgroundOnTheTitle,
                         ::testing::Values(TitleCase{"MusicOn", true}, TitleCase{"MusicOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
