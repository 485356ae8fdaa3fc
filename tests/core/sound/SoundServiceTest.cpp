// The menus' sound service: effects, the menu music and the switches of the settings panel.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameRoot.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::frameOf;
using testing::GameHarness;
using testing::tap;
using testing::TestFolder;
using testing::titleRecord;
using testing::toTitle;

// Everything the main module's screens play as an effect is silent while effects are off.
struct EffectCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Takes the root as an argument because the game is built only inside the test body, long
    // after the cases are listed.
    std::function<void(GameRoot&)> play;
};

class EffectsOff : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectsOff, PlayNothing) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord({{"effctsound", Value(false)}}));
    // Reaching the title may already have played something, so the test compares counts instead of
    // expecting an empty history.
    const std::size_t before = game.sound.history().size();
    GetParam().play(root);
    // The history keeps plays that have ended, so even a very short effect would show up here.
    EXPECT_EQ(game.sound.history().size(), before);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EffectsOff,
                         ::testing::Values(EffectCase{"ClickSound", [](GameRoot& r) { r.ClickSound(); }},
                                           EffectCase{"btnSoundFun", [](GameRoot& r) { r.btnSoundFun(); }},
                                           EffectCase{"panelSoundFun", [](GameRoot& r) { r.panelSoundFun(); }},
                                           EffectCase{"Playsound", [](GameRoot& r) { r.Playsound("starfix"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Effects, OverlapAndEachRunsToItsEnd) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    root.Playsound("congg");  // 2500 ms
    // mySoundChanel1 holds the channel of the latest effect; it has to be read before the next
    // Playsound replaces it.
    const SoundChannelId first = root.mySoundChanel1;
    game.loop.runFor(100);
    root.Playsound("starfix");  // 500 ms
    EXPECT_NE(root.mySoundChanel1, first);
    EXPECT_TRUE(game.sound.isPlaying(first));
    // The clock now stands at 3100 ms after the first effect began; congg was due to end at 2500
    // and starfix at 600.
    game.loop.runFor(3000);
    int ended = 0;
    for (const SoundPlay& p : game.sound.history())
        if ((p.name == "congg" || p.name == "starfix") && p.state == SoundPlay::State::Ended) ++ended;
    // The Ended state is what counts: an effect cut off by the other one would no longer be
    // playing either, but would not have run to its end.
    EXPECT_EQ(ended, 2);
}

TEST(Effects, ANameNoLibraryHasPlaysNothing) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    const std::size_t before = game.sound.history().size();
    root.Playsound("no-such-sound");
    EXPECT_EQ(game.sound.history().size(), before);
}

// An effect already playing when effects are switched off runs to its end.
TEST(Effects, SwitchedOffLetTheOnePlayingFinish) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    root.Playsound("congg");
    const SoundChannelId playing = root.mySoundChanel1;
    root.effectsoundcheck();
    EXPECT_FALSE(root.effctsound);
    EXPECT_TRUE(game.sound.isPlaying(playing));
    // A silent call leaves mySoundChanel1 alone, so the unchanged channel shows that no new effect
    // started.
    root.ClickSound();
    EXPECT_EQ(root.mySoundChanel1, playing);
}

TEST(MenuMusic, CalledTwiceLeavesOneLoopFromItsBeginning) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    root.Playsound("congg");
    root.gamesound1();
    // Moves the clock between the two calls so that their start times differ. A loop left over
    // from the first call would fail the startMs check by 1000 ms.
    game.loop.runFor(1000);
    root.gamesound1();
    const auto playing = game.sound.playing();
    // The congg effect lasts 2500 ms and would still be running, so a single entry means
    // gamesound1 stops effects along with the earlier loop.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].name, "bgSnd");
    EXPECT_TRUE(playing[0].looped);
    EXPECT_EQ(playing[0].channel, root.mySoundChanel);
    EXPECT_DOUBLE_EQ(playing[0].startMs, game.loop.now());
}

// Stopping does not depend on the music flag: gamesound1 silences the running effect even when it
// starts no music afterwards.
TEST(MenuMusic, WithMusicOffLeavesSilenceEffectsIncluded) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord({{"bgsoundon", Value(false)}}));
    root.Playsound("congg");
    root.gamesound1();
    EXPECT_TRUE(game.sound.playing().empty());
}

// ---- the switches of the title's settings panel

struct SwitchCase {
    const char* name;
    const char* control;
    const char* key;
    // A pointer to member lets one test body read a different flag for each case, as root.*c.flag.
    bool RootFields::*flag;
    bool tickedWhenSet;  // the check box shows frame 2 when its flag is set; switches when it is cleared
};

class SettingsSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SettingsSwitch, FlipsItsFlagShowsItWritesTheRecordAndSurvivesARestart) {
    const SwitchCase& c = GetParam();
    TestFolder folder;
    const std::string control = std::string("settingPanels.") + c.control;
    // Declared outside the block because it must outlive the first game, to be compared with what
    // the second one loads.
    bool flipped = false;
    {
        GameHarness game(folder.path());
        GameRoot& root = toTitle(game);
        tap(game, "setting_mc1");
        // The first opening ever shows the photo-profile pop-up over the tab.
        tap(game, "settingPanels.instapop.cbtn");
        // The starting value is read, not assumed, so the test does not depend on a flag's
        // default.
        const bool start = root.*c.flag;
        // The number of presses must be odd. From true the flag goes false, true, false; after an
        // even number it would be back at its start and the restart would prove nothing.
        for (int press = 1; press <= 3; ++press) {
            tap(game, control);
            const bool now = root.*c.flag;
            EXPECT_EQ(now, press % 2 == 1 ? !start : start);
            // Read from the stored file after each press, so the write must happen at the press
            // and not when the game ends.
            EXPECT_EQ(game.record().get(c.key).asBool(), now);
            // The sound switches show frame 2 when their flag is off, the check box when its flag
            // is on. With bgsoundon false and tickedWhenSet false the two are equal, which gives
            // frame 2.
            EXPECT_EQ(frameOf(root, control), now == c.tickedWhenSet ? 2 : 1);
        }
        flipped = root.*c.flag;
        ASSERT_NE(flipped, start);
    }
    // The next start reads the flag back and the panel shows it.
    GameHarness again(folder.path());
    // Starts from the files the first game left in the same folder, with no record supplied.
    GameRoot& root = again.start();
    again.loop.runFor(testing::kTitle + 1);
    EXPECT_EQ(root.*c.flag, flipped);
    tap(again, "setting_mc1");
    EXPECT_EQ(frameOf(root, control), flipped == c.tickedWhenSet ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsSwitch,
    ::testing::Values(SwitchCase{"Music", "btnMute", "bgsoundon", &RootFields::bgsoundon, false},
                      SwitchCase{"Effects", "btnMute1", "effctsound", &RootFields::effctsound, false},
                      SwitchCase{"Voices", "btnMute2", "voicesound", &RootFields::voicesound, false},
                      SwitchCase{"HintConfirmation", "chk_box", "dontshow_hintvar2", &RootFields::dontshow_hintvar2,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MusicSwitch, OffSilencesEverythingOnRestartsTheMenuMusic) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game);
    tap(game, "setting_mc1");
    tap(game, "settingPanels.instapop.cbtn");  // the first opening's profile pop-up
    tap(game, "settingPanels.btnMute");
    EXPECT_FALSE(root.bgsoundon);
    EXPECT_TRUE(game.sound.playing().empty());
    tap(game, "settingPanels.btnMute");
    const auto playing = game.sound.playing();
    // Other sounds may play beside the music, but the loop has to come first in the list.
    ASSERT_FALSE(playing.empty());
    EXPECT_EQ(playing[0].name, "bgSnd");
    EXPECT_TRUE(playing[0].looped);
}

// A switch turned off stays off at the next start.
TEST(MusicSwitch, StaysOffAfterARestart) {
    TestFolder folder;
    {
        GameHarness game(folder.path());
        toTitle(game);
        tap(game, "setting_mc1");
        tap(game, "settingPanels.instapop.cbtn");
        tap(game, "settingPanels.btnMute");
    }
    GameHarness again(folder.path());
    GameRoot& root = again.start();
    again.loop.runFor(testing::kTitle + 1);
    EXPECT_FALSE(root.bgsoundon);
    // An empty list passes too; only the menu music is ruled out.
    for (const SoundPlay& p : again.sound.playing()) EXPECT_NE(p.name, "bgSnd");
}

}  // namespace
}  // namespace qm
