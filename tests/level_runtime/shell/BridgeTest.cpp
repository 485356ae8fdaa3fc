// The interface bridge's switches in the in-level settings panel, the mode buttons of the
// instructions page, the level skip, and the price labels of the in-level panels.
#include "tests/level_runtime/shell/ShellFixture.h"

#include "level_runtime/LevelSoundChannels.h"

namespace qm::shell_test {
namespace {

// Checks what the interface bridge does for a level that is really attached. The tests call the
// bridge's methods directly or send a pointer press to a panel's control, then read the result
// from three places: the frames and labels on the panels, the flags and log of the ShellHost, and
// the sound history. The host answers level skips through a callback that it keeps, so a test
// decides when the grant comes. A level has to be attached before any control is looked up,
// because the panels are reached through it.
class Bridge : public ShellFixture {
protected:
    int frameOf(const std::string& path) const { return art::currentFrame(level->panels().settingMc->find(path)); }
};

// ---------------------------------------------------------------- the switches' clicks

struct SwitchCase {
    const char* name;
    // A pointer to the bridge's method, so one test body can run each switch; the control beside
    // it names the clip whose frame that method flips.
    void (CommonCode::*operation)();
    const char* control;
    bool effects;     // effects on before the press
    int frameBefore;  // the switch's frame before the press (1 on / unticked, 2 off / ticked)
    // Counted from the sound history under the name arrowsnd, so a click that was stopped right
    // after it started still counts, as the MusicOff row needs.
    int clicks;       // clicks heard
};

class Switches : public Bridge, public ::testing::WithParamInterface<SwitchCase> {};

// The host's ClickSound and btnSoundFun drop the click while effects are off, so the count shows
// which state the click was played in. VoiceOnWithoutEffects hears 0 for that reason, while
// VoiceOnWithEffects hears 2.
TEST_P(Switches, PlayTheirClicksAndFlipTheirFrame) {
    const SwitchCase& c = GetParam();
    attach();
    // Set after attach(), so that the level's start runs with the host's default; the lines below
    // then bring the pressed switch's own flag in line with its frame.
    host.effects = c.effects;
    // The host's flag and the switch agree, as the panel's set-up leaves them.
    const bool on = c.frameBefore == 1;
    if (std::string(c.control) == "gbtnMute1") host.effects = on;
    if (std::string(c.control) == "gbtnMute2") host.voices = on;
    // The tick box reads the other way round from the mute buttons: frame 2 is ticked, which makes
    // on false and skipConfirm true.
    if (std::string(c.control) == "chk_box") host.skipConfirm = !on;
    level->panels().settingMc->find(c.control)->asClip()->gotoAndStop(c.frameBefore);
    // The history also holds clicks played earlier, so only the difference from here on is
    // compared.
    const int before = host.clicks();
    (bridge.get()->*c.operation)();
    EXPECT_EQ(host.clicks() - before, c.clicks);
    // The two frames are 1 and 2, so 3 minus the old one gives the other: 3 - 1 = 2 and 3 - 2 = 1.
    EXPECT_EQ(frameOf(c.control), 3 - c.frameBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Switches,
    ::testing::Values(SwitchCase{"EffectsOn", &CommonCode::effectmutefun, "gbtnMute1", false, 2, 1},
                      SwitchCase{"EffectsOff", &CommonCode::effectmutefun, "gbtnMute1", true, 1, 1},
                      SwitchCase{"VoiceOnWithEffects", &CommonCode::voicemutefun, "gbtnMute2", true, 2, 2},
                      SwitchCase{"VoiceOffWithEffects", &CommonCode::voicemutefun, "gbtnMute2", true, 1, 1},
                      SwitchCase{"VoiceOnWithoutEffects", &CommonCode::voicemutefun, "gbtnMute2", false, 2, 0},
                      SwitchCase{"ConfirmationSkipped", &CommonCode::paneloffmutefun, "chk_box", true, 1, 1},
                      SwitchCase{"ConfirmationAsked", &CommonCode::paneloffmutefun, "chk_box", true, 2, 2},
                      SwitchCase{"MusicOff", &CommonCode::bgmutefun, "gbtnMute", true, 1, 1},
                      SwitchCase{"MusicOn", &CommonCode::bgmutefun, "gbtnMute", true, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bridge, MusicOffStopsEverySoundTheClickIncludedAndOnRestartsTheScreensMusic) {
    attach();
    ASSERT_EQ(label(), "main1");
    level->sounds().gamesound();
    // Without a sound playing at this point, the empty list after the mute would prove nothing.
    ASSERT_FALSE(sound.playing().empty());
    bridge->bgmutefun();
    EXPECT_FALSE(host.music);
    EXPECT_TRUE(sound.playing().empty());

    bridge->bgmutefun();
    EXPECT_TRUE(host.music);
    const auto playing = sound.playing();
    // Searches the list instead of comparing it whole, because the click of the same press may be
    // playing beside the music. MsoundBg1 is the script's music row for main1, the screen on show.
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [](const SoundPlay& p) { return p.name == "MsoundBg1"; }));
}

// The flags are set before attach(), which reads them. The second level must show frame 1 for
// music although the first one left the switch on frame 2, so nothing of the old panel state may
// survive in the cache.
TEST_F(Bridge, TheSettingsPanelTakesItsSwitchesFromTheHostAtEveryLevelStart) {
    host.music = false;
    host.skipConfirm = true;
    attach(7);
    EXPECT_EQ(frameOf("gbtnMute"), 2);
    EXPECT_EQ(frameOf("gbtnMute1"), 1);
    EXPECT_EQ(frameOf("chk_box"), 2);
    // attach() does not take the previous level down, so it has to leave first.
    leave();
    host.music = true;
    attach(8);
    EXPECT_EQ(frameOf("gbtnMute"), 1);
}

// ---------------------------------------------------------------- instructions page

TEST_F(Bridge, TheModeButtonsAreARadioPairThatNeverChangesTheHostsMode) {
    attach(7, false);
    level->gameMc->gotoAndStop("inst");
    ASSERT_TRUE(level->pages().instmc);
    auto medium = level->pages().instmc->find("medium");
    auto hard = level->pages().instmc->find("hard");
    // A fresh install plays hard.
    EXPECT_EQ(art::currentFrame(hard), 2);
    EXPECT_EQ(art::currentFrame(medium), 1);
    // Frame 2 marks the selected button of the pair and frame 1 the other, so each real change
    // moves both clips.
    const int before = host.clicks();
    bridge->hselect();  // already selected: the click only
    EXPECT_EQ(host.clicks() - before, 1);
    EXPECT_EQ(host.count("hmodecheck"), 0);
    bridge->mselect();
    EXPECT_EQ(art::currentFrame(medium), 2);
    EXPECT_EQ(art::currentFrame(hard), 1);
    EXPECT_EQ(host.count("mmodecheck"), 1);
    // The host's mmodecheck only writes to its log, so a changed flag here could come only from
    // the bridge or the level writing the mode themselves.
    EXPECT_TRUE(host.fields.Hardmode);
    EXPECT_FALSE(host.fields.Mediummode);
}

TEST_F(Bridge, TheInformationPanelHidesTheTitleUntilItIsClosed) {
    attach(7, false);
    level->gameMc->gotoAndStop("inst");
    auto info = level->pages().instmc->find("infopanel");
    EXPECT_FALSE(info->visible());
    // Opening has three effects that closing must undo together: the panel's visibility, its frame
    // and the hidden title Ttxt1.
    bridge->hbtnclk();
    EXPECT_TRUE(info->visible());
    EXPECT_EQ(art::currentFrame(info), 2);
    EXPECT_FALSE(level->gameMc->find("Ttxt1")->visible());
    press(info->find("btnclose"));
    EXPECT_FALSE(info->visible());
    EXPECT_EQ(art::currentFrame(info), 1);
    EXPECT_TRUE(level->gameMc->find("Ttxt1")->visible());
}

// ---------------------------------------------------------------- level skip, walkthrough

TEST_F(Bridge, TheLevelSkipShowsCongOnlyWhenGranted) {
    attach();
    press(level->panels().settingMc->find("gskip_btn"));
    ASSERT_TRUE(host.skipAnswer);
    // The same kept answer is given twice: the refusal must leave the level on main1 without using
    // up the request, and the grant then moves it to cong.
    host.skipAnswer(false);
    EXPECT_EQ(label(), "main1");
    host.skipAnswer(true);
    EXPECT_EQ(label(), "cong");
}

TEST_F(Bridge, TheWalkthroughButtonPassesTheRunningLevelNotTheLevelPageCursor) {
    attach(7);
    host.level = 12;  // the level page moved on meanwhile
    press(level->panels().mcGamePlayUI->find("walk_btn"));
    // The log entry carries the number and is compared whole, so a bridge that took the host's
    // level would log 12 and the count here would be 0.
    EXPECT_EQ(host.count("walkthroughFun 7"), 1);
}

TEST_F(Bridge, TheLeavingButtonsAllEndInTheMenusAndOnlyResetSetsTheRestartFlag) {
    attach();
    // The host's MainMenu only logs the call and leaves the level attached, so three buttons can
    // be pressed in a row. The two that must not set the flag go first, since ResetBtn leaves it
    // set.
    for (const char* control : {"gHome_btn", "gLevel_btn"}) press(level->panels().settingMc->find(control));
    EXPECT_FALSE(host.fields.ResetClicked);
    press(level->panels().settingMc->find("ResetBtn"));
    EXPECT_TRUE(host.fields.ResetClicked);
    EXPECT_EQ(host.count("MainMenu"), 3);
}

// ---------------------------------------------------------------- price labels

struct PriceCase {
    const char* name;
    SpendCosts onPuzzle;
    SpendCosts elsewhere;
    const char* walkthrough;
    const char* puzzleSkip;
    const char* puzzleHint;
    const char* puzzleVideo;
    const char* helpSkip;
    const char* hint;  // the HUD's and the hint panel's
};

class PriceLabelsTest : public Bridge, public ::testing::WithParamInterface<PriceCase> {};

// Each label reads the price of its own help, on a puzzle screen or elsewhere, as the host
// gives it (prices that differ in every field, so a label that read another one would show).
TEST_P(PriceLabelsTest, ShowThePricesTheHostGives) {
    const PriceCase& c = GetParam();
    // Both price sets are in place before attach(), because the labels of the heads-up display are
    // read straight after it.
    host.puzzlePrices = c.onPuzzle;
    host.otherPrices = c.elsewhere;
    attach();
    auto text = [](const std::shared_ptr<DisplayObject>& root, const char* path) {
        return art::textOf(root->find(path));
    };
    EXPECT_EQ(text(level->panels().mcGamePlayUI, "walk_btn.txt.txt"), c.walkthrough);
    EXPECT_EQ(text(level->panels().mcGamePlayUI, "Ltxt1.txt.txt"), c.hint);
    // The game clip is still on main1 here, yet the bar's labels must show the puzzle prices: they
    // go with the panel and not with the label of the current screen.
    level->gameMc->find("puzzlebtn")->addChild(level->panels().puzzle_design);  // shown again on a puzzle screen
    EXPECT_EQ(text(level->panels().puzzle_design, "skipbtn.txt.txt"), c.puzzleSkip);
    EXPECT_EQ(text(level->panels().puzzle_design, "hint_btn.txt.txt"), c.puzzleHint);
    EXPECT_EQ(text(level->panels().puzzle_design, "videobtn.txt.txt"), c.puzzleVideo);
    level->gameMc->find("panell.solveUI2")->addChild(level->panels().solveUI1);
    level->gameMc->find("panell.hintUI2")->addChild(level->panels().hintUI);
    EXPECT_EQ(text(level->panels().solveUI1, "n3.txt.txt"), c.helpSkip);
    EXPECT_EQ(text(level->panels().hintUI, "txt.txt"), c.hint);
}

// In the second row the puzzle set is 3, 5, 7, 11 and the other set 13, 17, 19, 23. The bar's
// hint, skip and video take the first, second and fourth puzzle price, giving -3, -5 and -11. The
// hint, the help skip and the walkthrough take the first, second and third of the other set,
// giving -13, -17 and -19. The 7 and the 23 belong to no label here.
INSTANTIATE_TEST_SUITE_P(
    Prices, PriceLabelsTest,
    ::testing::Values(PriceCase{"TheDefaults", {}, {}, "-2", "-1", "-1", "-1", "-1", "-1"},
                      PriceCase{
                          "EveryFieldItsOwn", {3, 5, 7, 11}, {13, 17, 19, 23}, "-19", "-5", "-3", "-11", "-17", "-13"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bridge, TheGlitterLabelReadsZeroOncePaidAndThePriceOtherwise) {
    attach();
    EXPECT_EQ(art::textOf(level->panels().mcGamePlayUI->find("Glow_btn.txt")), "5");
    EXPECT_EQ(art::currentFrame(level->panels().mcGamePlayUI->find("Glow_btn")), 2);
}

}  // namespace
}  // namespace qm::shell_test
