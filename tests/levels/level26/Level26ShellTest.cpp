// Level 26 as the engine runs it: its module from its shipped art, attached the way the game
// page does it; its first screen, where it resumes, its panels, and its leaving.
#include <gtest/gtest.h>

#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {
namespace {

using Level26Shell = Level26Fixture;

TEST_F(Level26Shell, AFreshLevelOpensOnItsIntroWithTheHudClockProgressAndHintButtonLive) {
    introSeen = false;
    attach26();
    // Scene 1 is entered first and shows the intro instead.
    EXPECT_EQ(label(), "zoom1");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom1");
    EXPECT_EQ(level->stateRecord().get("labclose").asInt(), 1);
    EXPECT_TRUE(level->mode()._Hardmode);
    EXPECT_EQ(host.fields.arrWalkthroughUrl.at(26).asText(),
              "https://video.example.invalid/quellmere/walkthrough/level-26-hard-no");
    const auto playing = sound.playing();
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [](const SoundPlay& p) { return p.name == "MsoundBg5"; }));
    ASSERT_TRUE(level->panels().mcGamePlayUI);
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("timeText")), "00:00:00");
    loop.runFor(1000);
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("timeText")), "00:00:01");
    EXPECT_TRUE(level->panels().mcGamePlayUI->find("hint_btn")->hasEventListener(EventType::PointerDown, "BghintFun"));
    EXPECT_TRUE(level->panels().mcGamePlayUI->find("bag")->hasEventListener(EventType::PointerDown, "hiddenboxfun"));
    // A progress step shows on the bar.
    level->clock().NProgresscheck();
    EXPECT_EQ(level->progress().procount, 1);
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("progressbar.Txt")), "1");
}

TEST_F(Level26Shell, ResumesOnTheSavedScreenAndAFinishedLevelOnItsEnd) {
    const struct {
        const char* name;
        int tasvar2;
        const char* screen;
        const char* expected;
        std::size_t reports;
    } cases[] = {{"saved on scene 3", 0, "main3", "main3", 0},
                 {"task 2 achieved", 1, "main4", "cong", 1},
                 {"task 2 acknowledged", 2, "main4", "cong", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Value record = hardRecord(c.screen);
        record.set("tasvar2", Value(c.tasvar2));
        host.games[26] = record;
        host.reports.clear();
        attach26();
        EXPECT_EQ(label(), c.expected);
        // A finished level is reported once; its end empties the record.
        EXPECT_EQ(host.reports.size(), c.reports);
        if (c.reports) {
            EXPECT_TRUE(level->stateRecord().get("saved").isUndefined());
        } else {
            EXPECT_EQ(level->stateRecord().get("tasvar2").asInt(), c.tasvar2);
        }
        EXPECT_TRUE(level->gameMc->mouseChildren());
        TearDown();
        loaded.reset();
        stage.addChild(holder);
    }
}

TEST_F(Level26Shell, ARecordOfAnotherModeIsDiscardedAndStartsAfresh) {
    host.games[26] = savedRecord(false, true, "main3");
    introSeen = false;
    attach26();
    EXPECT_EQ(label(), "zoom1");
    EXPECT_TRUE(level->stateRecord().get("_Hardmode").asBool());
    EXPECT_EQ(level->var("puzzle1"), 0);
}

TEST_F(Level26Shell, AMediumGameOnTheStoryBranchKeepsTheWalkthroughLinkItHad) {
    host.fields.Hardmode = false;
    host.fields.Mediummode = true;
    Value record = savedRecord(false, true, "main3");
    record.set("dynamicgame", Value(true));
    host.games[26] = record;
    host.fields.arrWalkthroughUrl.setAt(26, Value("kept"));
    attach26();
    EXPECT_TRUE(level->mode()._Mediummode);
    EXPECT_EQ(host.fields.arrWalkthroughUrl.at(26).asText(), "kept");
}

TEST_F(Level26Shell, TwelvePanelsAreMadeAfreshAtEveryEntryOfGameAndTheRestComeFromTheCache) {
    attach26();
    const auto hud = level->panels().mcGamePlayUI;
    const auto taskpan = level->panels().taskpan;
    EXPECT_TRUE(host.fields.panelCache.get("hidden_mcGamePlayUI"));
    EXPECT_NE(host.fields.panelCache.get("hidden_mcGamePlayUI"), hud);  // the shown one is fresh
    EXPECT_FALSE(host.fields.panelCache.get("Glitter"));                // level 26 caches no sparkle
    level->gameMc->gotoAndStop("game");
    EXPECT_NE(level->panels().mcGamePlayUI, hud);
    EXPECT_EQ(level->panels().taskpan, taskpan);
    EXPECT_EQ(art::clip(level->panels().mcGamePlayUI->find("bag"))->currentFrame(), 1);
}

// Once a second the music and the HUD's hint mark follow the screen: full volume and a lit
// mark on every scene, quiet with the mark dimmed on a puzzle or under a close-up.
TEST_F(Level26Shell, EveryScenePlaysItsMusicAtFullVolumeWithTheHintMarkLit) {
    const struct {
        const char* screen;
        bool closeUp;
        double volume, alpha;
    } cases[] = {{"main1", false, 1.0, 1.0}, {"main2", false, 1.0, 1.0}, {"main3", false, 1.0, 1.0},
                 {"main4", false, 1.0, 1.0}, {"main5", false, 1.0, 1.0}, {"main4", true, 0.3, 0.5},
                 {"main5", true, 0.3, 0.5},  {"zoom52", false, 0.3, 0.5}};
    attach26();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.closeUp ? " with a close-up" : ""));
        level->gameMc->gotoAndStop(c.screen);
        level->gameMc->find("panell")->setVisible(c.closeUp);
        loop.runFor(1000);
        EXPECT_DOUBLE_EQ(level->sounds().musicVolume(), c.volume);
        EXPECT_DOUBLE_EQ(level->panels().mcGamePlayUI->find("s_hint")->alpha(), c.alpha);
    }
}

TEST_F(Level26Shell, LeavingLeavesNothingOfItRunning) {
    attach26();
    level->drawer().hiddenboxfun();  // a 200 ms bag press, a message, listeners on the host's panels
    ASSERT_TRUE(loop.timerPending(level->clockId()));
    expectGoneAfterRelease();
}

}  // namespace
}  // namespace qm::shell_test
