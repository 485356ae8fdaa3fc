// The play clock through the real loop, and progress with its bar.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// The rows stand on the carries: 59 to 60 moves into the minutes and 3599 to 3600 into the hours,
// while 3725 is 3600 + 120 + 5 and reads 01:02:05. The hours neither wrap nor stop at two digits,
// so 360000 seconds is 100:00:00.
TEST(EngineClockText, HoursMinutesSecondsWithLeadingZeros) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},    {1, "00:00:01"},    {59, "00:00:59"},   {60, "00:01:00"},
                 {3599, "00:59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(PlayClock::clockText(c.seconds), c.text) << c.seconds;
}

class EnginePlayClock : public EngineFixture {};

TEST_F(EnginePlayClock, FreshLevelShowsZeroUntilTheFirstTickThenCountsAndSaves) {
    level->clock().interaction();
    EXPECT_EQ(textAt("mcGamePlayUI.timeText"), "00:00:00");
    // 999 ms and then 1 ms pin the first tick to exactly one second after interaction(); until
    // then the text is the zero that interaction() itself wrote.
    loop.runFor(999);
    EXPECT_EQ(textAt("mcGamePlayUI.timeText"), "00:00:00");
    loop.runFor(1);
    EXPECT_EQ(textAt("mcGamePlayUI.timeText"), "00:00:01");
    // 64 more ticks on top of the first make 65, which is 1 minute and 5 seconds. The count, the
    // shown text and the saved record must all agree on it.
    loop.runFor(64000);
    EXPECT_EQ(level->progress().timeCount, 65);
    EXPECT_EQ(textAt("mcGamePlayUI.timeText"), "00:01:05");
    EXPECT_EQ(level->stateRecord().get("timeCount").asInt(), 65);
    // state() holds its fields as padded text, so the minute is "01" and not 1.
    EXPECT_EQ(level->clock().state().min, "01");
    EXPECT_EQ(level->clock().state().sec, "05");
}

// A resumed level shows the time played so far at once, in the clock's own form.
TEST_F(EnginePlayClock, AResumedLevelShowsItsTimeFromTheStart) {
    level->presetTimeCount(65);
    // No loop time runs in this test, so the text can only come from interaction() and not from a
    // tick.
    level->clock().interaction();
    EXPECT_EQ(textAt("mcGamePlayUI.timeText"), "00:01:05");
}

// Each hold is a pair, one call that stops the counting and one that undoes it, so that the same
// steps can check every reason for standing still.
TEST_F(EnginePlayClock, StandsStillWhilePausedWhileSettingsShowAndAtCong) {
    const struct {
        const char* name;
        std::function<void(EngineFixture&)> hold, release;
    } holds[] = {
        {"paused", [](EngineFixture& f) { f.level->setPaused(true); },
         [](EngineFixture& f) { f.level->setPaused(false); }},
        {"settings showing", [](EngineFixture& f) { f.level->panels().settingMc->setVisible(true); },
         [](EngineFixture& f) { f.level->panels().settingMc->setVisible(false); }},
        {"at cong", [](EngineFixture& f) { f.level->gameMc->gotoAndStop("cong"); },
         [](EngineFixture& f) { f.level->gameMc->gotoAndStop("main1"); }},
    };
    for (const auto& h : holds) {
        SCOPED_TRACE(h.name);
        // Each case starts again from 10 on the same level: one tick makes 11, the hold lets
        // nothing through, and two ticks after the release make 13.
        level->presetTimeCount(10);
        level->clock().interaction();
        loop.runFor(1000);
        ASSERT_EQ(level->progress().timeCount, 11);
        h.hold(*this);
        // Five intervals pass under the hold. They are dropped and not made up later: the count
        // after the release is 11 + 2, not 11 + 5 + 2.
        loop.runFor(5000);
        EXPECT_EQ(level->progress().timeCount, 11);
        EXPECT_EQ(textAt("mcGamePlayUI.timeText"), "00:00:11");
        h.release(*this);
        loop.runFor(2000);
        EXPECT_EQ(level->progress().timeCount, 13);
        // The cases share one level and one loop, so this clock is stopped before the next case
        // presets its count.
        level->clock().clearClock();
    }
}

// interaction() and startgame() both start the clock, and a new start must replace the running
// one. If each of the three calls left a timer behind, 3000 ms would count 9 instead of 3.
TEST_F(EnginePlayClock, AtMostOneClockRunsAndDetachStopsIt) {
    level->clock().interaction();
    level->clock().startgame();
    level->clock().interaction();
    loop.runFor(3000);
    EXPECT_EQ(level->progress().timeCount, 3);
    // The id is taken before detach(), so that the loop can be asked afterwards about the very
    // timer that was running.
    const TimerId id = level->clock().id();
    ASSERT_TRUE(loop.timerPending(id));
    level->detach();
    EXPECT_FALSE(loop.timerPending(id));
    loop.runFor(3000);
    EXPECT_EQ(level->progress().timeCount, 3);
}

TEST_F(EnginePlayClock, EachCountingTickAppliesTheVolumeRule) {
    host.sounds = {"MsoundBg2"};
    // The music row ties the scene label zoom1 to MsoundBg2, so the scene has to stand at zoom1
    // before gamesound() looks for its track.
    rows().music = {{"zoom1", "MsoundBg2"}};
    gameMc->gotoAndStop("zoom1");
    level->sounds().gamesound();
    EXPECT_DOUBLE_EQ(sound.playing().at(0).volume, 1.0);
    level->clock().interaction();
    // gamesound() alone leaves the track at 1.0; it is the first counting tick that brings it to
    // 0.5.
    loop.runFor(1000);
    EXPECT_DOUBLE_EQ(sound.playing().at(0).volume, 0.5);
    // The pause comes before the panel is shown, so the next tick finds a changed screen but does
    // not count. The volume must therefore stay at the 0.5 set by the last counting tick.
    level->setPaused(true);
    at("panell")->setVisible(true);
    loop.runFor(1000);
    EXPECT_DOUBLE_EQ(sound.playing().at(0).volume, 0.5) << "a tick that does not count changes nothing";
}

TEST_F(EnginePlayClock, CoinCountersShowTheLegacyBalance) {
    auto store = makeClip("store");
    store->addChild(makeText("tCoin_txt"));
    level->panels().mcGamePlayUI->addChild(store);
    // setPanel() has to come first, because the next line reaches the clip through panels().
    // Adding it to gameMc then lets textAt() find it by its path.
    level->setPanel("puzzle_design", makeClip("puzzle_design"));
    level->panels().puzzle_design->addChild(makeText("tCoin_txt"));
    gameMc->addChild(level->panels().puzzle_design);
    host.coins = 7;
    level->clock().updateCoins();
    EXPECT_EQ(textAt("mcGamePlayUI.store.tCoin_txt"), "7");
    EXPECT_EQ(textAt("puzzle_design.tCoin_txt"), "7");
    // countValue1() lifts a balance below nought back to nought: -2 becomes 0 in the host itself,
    // not only in the text.
    host.coins = -2;
    level->clock().countValue1();
    EXPECT_EQ(host.coins, 0);
    host.coins = 12;
    // updateCoins() wrote both counters, but this call writes only the one in puzzle_design. The
    // store therefore still shows 7 while the balance is 12.
    level->clock().updateCoinsPuzzle();
    EXPECT_EQ(textAt("puzzle_design.tCoin_txt"), "12");
    EXPECT_EQ(textAt("mcGamePlayUI.store.tCoin_txt"), "7");
}

// ---------------------------------------------------------------- progress

class EngineProgress : public EngineFixture {};

TEST_F(EngineProgress, AStepAddsTheLevelsPointsSavesAndRedrawsTheBar) {
    // Level 1's rule: medium +3 below 69 and +2 from 69; otherwise +1 below 68 and +2 from 68.
    script->points = [this](int p) { return level->mode()._Mediummode ? (p < 69 ? 3 : 2) : (p < 68 ? 1 : 2); };
    // The rows stand on both sides of each threshold: hard 67 gains 1 and 68 gains 2, medium 68
    // gains 3 and 69 gains 2. The points are chosen by the count before the step, so medium 68
    // goes to 71.
    const struct {
        bool medium;
        int before, after;
    } cases[] = {{false, 0, 1}, {false, 67, 68}, {false, 68, 70}, {false, 99, 101},
                 {true, 0, 3},  {true, 68, 71},  {true, 69, 71},  {true, 70, 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.medium ? " medium" : " hard"));
        level->presetMode(level->mode()._Hardmode, c.medium);
        level->presetProcount(c.before);
        // The host's report count runs on through the cases, so each case compares with the number
        // it started from.
        const int reports = host.progressReports;
        level->clock().NProgresscheck();
        EXPECT_EQ(level->progress().procount, c.after);
        EXPECT_EQ(level->stateRecord().get("procount").asInt(), c.after);
        EXPECT_EQ(host.progressReports, reports + 1);
        // The saved count may pass 100 but the bar may not: from 99 a step of 2 stores 101, while
        // the frame and the text stop at 100.
        const int frame = std::min(c.after, 100);
        EXPECT_EQ(art::currentFrame(at("mcGamePlayUI.progressbar")), frame);
        EXPECT_EQ(textAt("mcGamePlayUI.progressbar.Txt"), std::to_string(frame));
    }
}

TEST_F(EngineProgress, AStepWorthNothingChangesNothing) {
    script->points = [](int) { return 0; };
    level->presetProcount(38);
    level->clock().NProgresscheck();
    EXPECT_EQ(level->progress().procount, 38);
    // presetProcount() changes memory only, so a procount in the record could only have been saved
    // by the step. A step of nought must neither save nor report.
    EXPECT_FALSE(level->stateRecord().has("procount"));
    EXPECT_EQ(host.progressReports, 0);
}

TEST_F(EngineProgress, BarFramesAndTexts) {
    const struct {
        int procount, frames;
        bool finished;
        int frame, percent;
    } cases[] = {
        {1, 100, false, 1, 1}, {50, 100, false, 50, 50}, {120, 100, false, 100, 100}, {10, 50, false, 20, 40},
        {1, 40, false, 3, 8},  {3, 1000, false, 1, 0},   {5, 100, true, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.procount) + " of " + std::to_string(c.frames));
        const int frame = PlayClock::barFrame(c.procount, c.frames, c.finished);
        EXPECT_EQ(frame, c.frame);
        EXPECT_EQ(PlayClock::barPercent(frame, c.frames), c.percent);
    }
}

TEST_F(EngineProgress, NoProgressKeepsTheBarWhereItStandsWithTextZero) {
    auto bar = at("mcGamePlayUI.progressbar");
    // The bar is put on a frame that no count of nought would give, so that a redraw which moved
    // it would show.
    art::frame(bar, 7);
    level->presetProcount(0);
    level->clock().NProgresscheck1();
    EXPECT_EQ(art::currentFrame(bar), 7);
    EXPECT_EQ(textAt("mcGamePlayUI.progressbar.Txt"), "0");
    host.properties.erase("databaseprogress");
    // The first call already made one report, so a report from this one would bring the count to
    // 2.
    level->clock().NProgresscheck1();
    EXPECT_EQ(host.progressReports, 1) << "a host without databaseprogress gets no report";
}

TEST_F(EngineProgress, FinishedLevelShowsAFullBar) {
    // The script's answer outranks the count: 12 would otherwise put the bar on frame 12.
    script->finished = [] { return true; };
    level->presetProcount(12);
    level->clock().NProgresscheck1();
    EXPECT_EQ(art::currentFrame(at("mcGamePlayUI.progressbar")), 100);
    EXPECT_EQ(textAt("mcGamePlayUI.progressbar.Txt"), "100");
}

}  // namespace
}  // namespace qm::engine_test
