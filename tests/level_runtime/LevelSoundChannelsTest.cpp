// The level's sound channels: the music rule by screen, the volume rule, voices, effects.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// Checks what plays after calls on the level's sounds, by comparing the names and order of the
// running sounds with an expected list. SetUp gives the screens their music rows and the host its
// available sounds. A test then moves gameMc to a label, calls the sounds and, where an ending or
// a delay matters, runs the loop forward. The screen has to be set before gamesound, which picks
// the music by it. The host's music, voices and effects switches are flipped between calls, so
// each test shows what a switch does to sounds already running.
class EngineSounds : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // Level 1's music table.
        rows().music = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}, {"main3", "MsoundBg2"},
                        {"main4", "MsoundBg2"}, {"main5", "MsoundBg2"}, {"zoom1", "MsoundBg2"},
                        {"zoom2", "MsoundBg2"}, {"zoom3", "MsoundBg3"}, {"zoom5", "MsoundBg3"}};
        // playsoundChar and playsoundk add a suffix to the name they are given: "text1" plays
        // text1_1 and "tap" plays tap_1. playsound uses its name as it stands. The tests for
        // unknown sounds need text99 and nosuch to stay out of this list.
        host.sounds = {"MsoundBg1",  "MsoundBg2", "MsoundBg3", "text1_1",
                       "cagemove_1", "tap_1",     "Marrowsnd", "Mclosebtn"};
    }
    // What plays now, by class, in the order started.
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const SoundPlay& p : sound.playing()) names.push_back(p.name);
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(EngineSounds, TheMusicOfEachScreenFromItsBeginning) {
    // The cases share one level, so each begins with the music of the one before. From main5 to
    // zoom1 the class stays the same and must still be listed once. zoom4 and cong have no row in
    // the music table, so gamesound has to stop what zoom5 started.
    const struct {
        const char* screen;
        const char* music;  // "" silence
    } cases[] = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}, {"main5", "MsoundBg2"},
                 {"zoom1", "MsoundBg2"}, {"zoom2", "MsoundBg2"}, {"zoom3", "MsoundBg3"},
                 {"zoom5", "MsoundBg3"}, {"zoom4", ""},          {"cong", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        gameMc->gotoAndStop(c.screen);
        level->sounds().gamesound();
        EXPECT_EQ(playing(), std::string(c.music).empty() ? Names{} : Names{c.music});
        if (*c.music) {
            EXPECT_TRUE(sound.playing().at(0).looped);
            EXPECT_DOUBLE_EQ(sound.playing().at(0).volume, 1.0);
        }
    }
}

TEST_F(EngineSounds, AScreenThatStartsNoMusicKeepsThePreviousOne) {
    gameMc->gotoAndStop("main2");
    level->sounds().gamesound();
    gameMc->gotoAndStop("zoom51");  // its handler calls no gamesound
    loop.runFor(5000);
    EXPECT_EQ(playing(), Names{"MsoundBg2"});
}

TEST_F(EngineSounds, MusicOffStartsNothingAndStopsWhatPlayed) {
    level->sounds().gamesound();
    ASSERT_EQ(playing(), Names{"MsoundBg1"});
    // Flipping the switch is followed by a second gamesound call, and the silence is expected
    // after that call.
    host.music = false;
    level->sounds().gamesound();
    EXPECT_EQ(playing(), Names{});
}

TEST_F(EngineSounds, VolumeRuleByScreenAndCloseUp) {
    // The row covers zoom1 and zoom2 with volume 0.5 and hint alpha 1.0. A screen outside the row,
    // or a visible close-up on zoom1, is expected to give 0.3 and 0.5 instead.
    rows().musicVolumes = {{{"zoom1", "zoom2"}, 0.5, 1.0}};
    const struct {
        const char* screen;
        bool closeUp;
        double volume, alpha;
    } cases[] = {{"zoom1", false, 0.5, 1.0}, {"zoom2", false, 0.5, 1.0}, {"zoom1", true, 0.3, 0.5},
                 {"main1", false, 0.3, 0.5}, {"main3", false, 0.3, 0.5}, {"zoom3", false, 0.3, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.closeUp ? " with a close-up" : ""));
        gameMc->gotoAndStop(c.screen);
        level->sounds().gamesound();
        // Set on each pass, so the close-up of the third case does not carry over to main1. It
        // must come before soundcontrolfun, whose result depends on it.
        at("panell")->setVisible(c.closeUp);
        level->sounds().soundcontrolfun();
        EXPECT_DOUBLE_EQ(sound.playing().at(0).volume, c.volume);
        EXPECT_DOUBLE_EQ(at("mcGamePlayUI.s_hint")->alpha(), c.alpha);
    }
}

TEST_F(EngineSounds, AVoiceLineSilencesTheMusicWhichRestartsWhenItEnds) {
    level->sounds().gamesound();
    // Moves the clock on before the voice starts, so music that merely resumed would show an older
    // startMs than the moment the voice ended.
    loop.runFor(500);
    level->sounds().playsoundChar("text1");
    EXPECT_EQ(playing(), Names{"text1_1"});
    loop.runFor(soundLength);
    EXPECT_EQ(playing(), Names{"MsoundBg1"});
    EXPECT_DOUBLE_EQ(sound.playing().at(0).startMs, loop.now()) << "from its beginning";
}

TEST_F(EngineSounds, VoicesOffLeaveTheMusicAndAMissingLinePlaysNothing) {
    level->sounds().gamesound();
    host.voices = false;
    level->sounds().playsoundChar("text1");
    EXPECT_EQ(playing(), Names{"MsoundBg1"});
    // Voices are back on here, so the missing line is the one reason left for nothing to play.
    host.voices = true;
    level->sounds().playsoundChar("text99");
    EXPECT_EQ(playing(), Names{"MsoundBg1"}) << "a line the module lacks keeps the music";
}

// playsoundk has a single channel, so tap_1 replaces cagemove_1, while sounds from playsound add
// up beside it.
TEST_F(EngineSounds, EffectsCutEachOtherInterfaceSoundsOverlapAndObeyTheSwitch) {
    level->sounds().playsoundk("cagemove");
    level->sounds().playsoundk("tap");
    EXPECT_EQ(playing(), Names{"tap_1"});
    level->sounds().playsound("Marrowsnd");
    level->sounds().playsound("Mclosebtn");
    EXPECT_EQ(playing(), (Names{"tap_1", "Marrowsnd", "Mclosebtn"}));
    host.effects = false;
    level->sounds().playsoundk("cagemove");
    level->sounds().playsound("Marrowsnd");
    EXPECT_EQ(playing(), (Names{"tap_1", "Marrowsnd", "Mclosebtn"})) << "effects off: nothing new, nothing cut";
    host.effects = true;
    level->sounds().playsoundk("nosuch");
    EXPECT_EQ(playing(), (Names{"Marrowsnd", "Mclosebtn"})) << "the channel stops even when the effect is unknown";
}

TEST_F(EngineSounds, AVoiceEndingAfterTheLevelLeftStartsNoMusic) {
    level->sounds().playsoundChar("text1");
    level->detach();
    // Runs a second past the end of the voice. The level stands on main1, which has music, so a
    // restart would show up as MsoundBg1.
    loop.runFor(soundLength + 1000);
    EXPECT_EQ(playing(), Names{});
}

}  // namespace
}  // namespace qm::engine_test
