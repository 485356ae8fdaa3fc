/*
 * Plays sounds through SoundService and checks what it reports back as loop time moves on. A name
 * goes from play() or playIfKnown() to the length lookup, the length decides when the loop ends
 * the channel, and the end handler, isPlaying(), playing() and history() show the result. The
 * fixture shares one loop, one table of lengths and one service within a test, so time, channel
 * numbers and history add up from step to step. Times are exact milliseconds of loop time and move
 * when a test calls runFor().
 */
#include "platform/sound/SoundService.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/EventLoop.h"
#include "platform/symbols/ClassSpaceError.h"

namespace qm {
namespace {

// Lengths as a class space would answer them from its manifests; a name it doesn't know
// throws the class space's own error.
struct Library {
    // Public so that tests can read the expected length from here or add a broken one. The zero
    // for blip is a known length, not a missing name.
    std::map<std::string, double> lengths{
        {"arrowsnd", 250}, {"bgSnd", 4000}, {"voice1_1", 1800}, {"MsoundBg1", 3000}, {"blip", 0}};

    // Counts lookups, including those that find nothing, so a test can prove that a play asked
    // once.
    int asked = 0;

    // The returned function holds a pointer to this Library, not a copy. Lengths changed after the
    // service was built are therefore seen by the next play, and the Library has to outlive the
    // service.
    SoundService::LengthLookup lookup() {
        return [this](const std::string& name, SoundService::IfUnknown ifUnknown) -> std::optional<double> {
            ++asked;
            auto it = lengths.find(name);
            if (it != lengths.end()) return it->second;
            if (ifUnknown == SoundService::IfUnknown::AnswerNone) return std::nullopt;
            throw UnknownClassError(name, "no class space defines \"" + name + "\"");
        };
    }
};

// The member order matters: the service is built last, from the loop and the library's lookup, and
// is destroyed first, while both still exist.
class SoundServiceTest : public ::testing::Test {
protected:
    EventLoop loop;
    Library library;
    std::unique_ptr<SoundService> sound = std::make_unique<SoundService>(loop, library.lookup());
};

TEST_F(SoundServiceTest, SoundPlayedOnceEndsAfterItsLengthAndReportsOnce) {
    struct Case {
        const char* name;
        double startAt;
    };
    // The cases share one service and one clock. The first ends at 250 and then waits 3500 more,
    // so the second starts at 3750 + 125 = 3875 and ends at 5675. Expected times are therefore
    // counted from start, not from zero.
    for (const Case c : {Case{"arrowsnd", 0}, Case{"voice1_1", 125}, Case{"blip", 40}}) {
        SCOPED_TRACE(c.name);
        loop.runFor(c.startAt);
        const double start = loop.now();
        const double length = library.lengths.at(c.name);
        std::vector<double> endedAt;
        SoundChannelId ch = sound->play(c.name, {.onComplete = [&] { endedAt.push_back(loop.now()); }});

        if (length > 0) {
            // Stopping one millisecond short shows that the end comes neither early nor late: for
            // arrowsnd, still playing at 249 and over at 250.
            loop.runFor(length - 1);
            EXPECT_TRUE(sound->isPlaying(ch));
            EXPECT_TRUE(endedAt.empty());
            loop.runFor(1);
        } else {
            // A sound of length zero has no moment before its end to look at. Running for 0 gives
            // the loop its turn without moving the clock.
            loop.runFor(0);
        }
        EXPECT_FALSE(sound->isPlaying(ch));
        ASSERT_EQ(endedAt.size(), 1u);
        EXPECT_DOUBLE_EQ(endedAt[0], start + length);

        // Long enough for ten more passes, to catch a repeated report. The added 1000 keeps the
        // wait real when the length is 0.
        loop.runFor(10 * length + 1000);
        EXPECT_EQ(endedAt.size(), 1u);

        const SoundPlay& logged = sound->history().back();
        EXPECT_EQ(logged.name, c.name);
        EXPECT_EQ(logged.channel, ch);
        EXPECT_DOUBLE_EQ(logged.startMs, start);
        EXPECT_DOUBLE_EQ(logged.lengthMs, length);
        EXPECT_FALSE(logged.looped);
        EXPECT_EQ(logged.state, SoundPlay::State::Ended);
        EXPECT_DOUBLE_EQ(logged.finishMs, start + length);
    }
}

// The same name is played twice and must not restart or share a channel: the first runs from 0 to
// 250, the second from 100 to 350.
TEST_F(SoundServiceTest, OverlappingEffectsEachRunToTheirOwnEnd) {
    std::vector<std::string> ended;
    sound->play("arrowsnd", {.onComplete = [&] { ended.push_back("first"); }});
    loop.runFor(100);
    sound->play("arrowsnd", {.onComplete = [&] { ended.push_back("second"); }});
    EXPECT_EQ(sound->playing().size(), 2u);
    loop.runFor(150);
    EXPECT_EQ(ended, std::vector<std::string>{"first"});
    loop.runFor(100);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(sound->playing().empty());
}

TEST_F(SoundServiceTest, LoopedSoundPlaysUntilStoppedAndNeverReportsAnEnd) {
    int ends = 0;
    SoundChannelId music = sound->play("bgSnd", {.looped = true, .onComplete = [&] { ++ends; }});
    // Ten whole passes and one millisecond, so the stop below falls at 40001, inside a pass and
    // not on its boundary.
    loop.runFor(10 * 4000 + 1);
    ASSERT_TRUE(sound->isPlaying(music));
    ASSERT_EQ(sound->playing().size(), 1u);
    EXPECT_TRUE(sound->playing()[0].looped);

    sound->stop(music);
    // Runs well past the point where the current pass would have finished, in case its end was
    // still due.
    loop.runFor(10000);
    EXPECT_FALSE(sound->isPlaying(music));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(sound->history().back().state, SoundPlay::State::Stopped);
    EXPECT_DOUBLE_EQ(sound->history().back().finishMs, 40001);
}

TEST_F(SoundServiceTest, StoppedVoiceLineSendsNoEndAndLeavesOtherChannelsPlaying) {
    int voiceEnds = 0;
    int effectEnds = 0;
    SoundChannelId voice = sound->play("voice1_1", {.onComplete = [&] { ++voiceEnds; }});
    SoundChannelId effect = sound->play("arrowsnd", {.onComplete = [&] { ++effectEnds; }});
    loop.runFor(100);
    sound->stop(voice);
    sound->stop(voice);        // again: nothing
    sound->stop(effect + 99);  // never handed out: nothing
    // Outlasts both sounds (1800 and 250), so a voice end that survived the stop would be counted
    // here.
    loop.runFor(5000);
    EXPECT_EQ(voiceEnds, 0);
    EXPECT_EQ(effectEnds, 1);
}

TEST_F(SoundServiceTest, StopAllSilencesEverythingAndLaterSoundsStillEnd) {
    int ends = 0;
    sound->play("bgSnd", {.looped = true});
    sound->play("voice1_1", {.onComplete = [&] { ++ends; }});
    sound->play("arrowsnd", {.onComplete = [&] { ++ends; }});
    loop.runFor(50);
    sound->stopAll();
    EXPECT_TRUE(sound->playing().empty());
    loop.runFor(5000);
    EXPECT_EQ(ends, 0);
    // All three plays are in the log, and stopping closes each entry at the time of the stop, 50,
    // rather than at the end it would have reached.
    for (const SoundPlay& p : sound->history()) {
        EXPECT_EQ(p.state, SoundPlay::State::Stopped) << p.name;
        EXPECT_DOUBLE_EQ(p.finishMs, 50) << p.name;
    }

    // The service keeps working after a stop of everything.
    SoundChannelId after = sound->play("arrowsnd", {.onComplete = [&] { ++ends; }});
    loop.runFor(250);
    EXPECT_FALSE(sound->isPlaying(after));
    EXPECT_EQ(ends, 1);
}

// The stop arrives while the service is reporting an end at 250, so its set of channels changes
// under it. The voice, due at 1800, must not report afterwards.
TEST_F(SoundServiceTest, StopAllFromAnEndHandlerStopsTheOthers) {
    int otherEnds = 0;
    sound->play("arrowsnd", {.onComplete = [&] { sound->stopAll(); }});
    sound->play("voice1_1", {.onComplete = [&] { ++otherEnds; }});
    loop.runFor(5000);
    EXPECT_EQ(otherEnds, 0);
    EXPECT_TRUE(sound->playing().empty());
}

// NaN is the awkward case: it compares false with both limits, so a plain clamp would let it
// through. It has to become silence.
TEST_F(SoundServiceTest, VolumeIsKeptWithinSilentAndFull) {
    struct Case {
        double asked;
        double kept;
    };
    for (const Case c : {Case{0.3, 0.3}, Case{1, 1}, Case{0, 0}, Case{1.5, 1}, Case{-0.2, 0},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(c.asked);
        SoundChannelId ch = sound->play("bgSnd", {.looped = true, .volume = c.asked});
        EXPECT_DOUBLE_EQ(sound->history().back().volume, c.kept);
        // Moves the volume away first. Without this the channel would already hold the expected
        // value from play(), and a setVolume() that did nothing would pass.
        sound->setVolume(ch, 0.5);
        sound->setVolume(ch, c.asked);
        ASSERT_EQ(sound->playing().size(), 1u);
        EXPECT_DOUBLE_EQ(sound->playing()[0].volume, c.kept);
        EXPECT_DOUBLE_EQ(sound->history().back().volume, c.kept);
        // Each round expects a single playing channel, and a looped sound would otherwise stay on
        // into the next one.
        sound->stop(ch);
    }
}

TEST_F(SoundServiceTest, VolumeChangeReachesOnlyItsOwnChannelWhilePlaying) {
    SoundChannelId music = sound->play("MsoundBg1", {.looped = true});
    SoundChannelId effect = sound->play("arrowsnd");
    sound->setVolume(music, 0.3);
    // Channels are listed in the order they started: music first, then the effect.
    auto now = sound->playing();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_DOUBLE_EQ(now[0].volume, 0.3);
    EXPECT_DOUBLE_EQ(now[1].volume, 1);

    loop.runFor(300);
    sound->setVolume(effect, 0.1);  // it has ended: the log keeps what it played at
    EXPECT_DOUBLE_EQ(sound->history()[1].volume, 1);
}

TEST_F(SoundServiceTest, UnknownNameReachesTheCallerAsTheClassSpaceReportsIt) {
    sound->play("arrowsnd");
    try {
        sound->play("nosuchsound_1");
        // Reached only when play() returned instead of throwing.
        FAIL() << "an unknown sound played";
    } catch (const UnknownClassError& e) {
        EXPECT_EQ(e.className(), "nosuchsound_1");
        EXPECT_STREQ(e.what(), "no class space defines \"nosuchsound_1\"");
    }
    // The one entry is arrowsnd: the failed play left neither a log entry nor a channel, and did
    // not disturb the sound already running.
    EXPECT_EQ(sound->history().size(), 1u);
    EXPECT_EQ(sound->playing().size(), 1u);
}

TEST_F(SoundServiceTest, SoundThatMayNotExistPlaysLikeAnyOtherOrNotAtAll) {
    // A known name plays exactly as play() would play it, on the next channel.
    const SoundChannelId voice = sound->playIfKnown("voice1_1", {.looped = false, .volume = 0.5});
    // Channels are numbered from 1, which leaves 0 free to mean that nothing was played.
    EXPECT_EQ(voice, 1u);
    EXPECT_TRUE(sound->isPlaying(voice));
    // An unknown one answers no channel and leaves no trace, and the next play takes the
    // channel it would have taken.
    const int asked = library.asked;
    EXPECT_EQ(sound->playIfKnown("nosuchsound_1"), 0u);
    EXPECT_EQ(library.asked, asked + 1);
    EXPECT_EQ(sound->history().size(), 1u);
    EXPECT_EQ(sound->playing().size(), 1u);
    EXPECT_EQ(sound->play("arrowsnd"), 2u);

    loop.runFor(1800);
    EXPECT_FALSE(sound->isPlaying(voice));
    EXPECT_EQ(sound->history()[0].state, SoundPlay::State::Ended);
    EXPECT_DOUBLE_EQ(sound->history()[0].volume, 0.5);
    // Whether a name is known is the class space's answer, not the length's: a broken length
    // is refused either way.
    library.lengths["broken"] = -1;
    // The lookup answers -1 without complaint because the name is in the table. The service itself
    // refuses the value, so playIfKnown() does not turn it into 0.
    EXPECT_THROW(sound->playIfKnown("broken"), std::invalid_argument);
}

TEST_F(SoundServiceTest, LengthThatIsNoDurationIsRefused) {
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        library.lengths["broken"] = bad;
        EXPECT_THROW(sound->play("broken"), std::invalid_argument);
    }
    // The length is checked before anything is logged.
    EXPECT_TRUE(sound->history().empty());
}

TEST_F(SoundServiceTest, EndHandlerFindsItsChannelOverAndMayStartTheMusic) {
    // A voice line's end brings the scene music back.
    SoundChannelId music = 0;
    // Declared before the play so that the handler can refer to it. The handler runs from the
    // loop, after play() has returned and the channel has been stored.
    SoundChannelId voice = 0;
    bool voiceWasOver = false;
    voice = sound->play("voice1_1", {.onComplete = [&] {
                            voiceWasOver = !sound->isPlaying(voice);
                            music = sound->play("MsoundBg1", {.looped = true});
                        }});
    loop.runFor(2000);
    EXPECT_TRUE(voiceWasOver);
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(sound->isPlaying(music));
    // The music starts at the moment the voice ended, 1800, not at 2000 where this run of the loop
    // stops.
    EXPECT_DOUBLE_EQ(sound->history().back().startMs, 1800);
}

TEST_F(SoundServiceTest, HistoryKeepsTheMostRecentPlaysInOrder) {
    // A second service replaces the fixture's, with a history of at most 3 plays.
    sound = std::make_unique<SoundService>(loop, library.lookup(), 3);
    std::vector<SoundChannelId> channels;
    for (const char* name : {"arrowsnd", "bgSnd", "voice1_1", "MsoundBg1", "arrowsnd"}) {
        channels.push_back(sound->play(name, {.looped = std::string(name) == "bgSnd"}));
        loop.runFor(10);
    }
    // Five plays into three places: the first arrowsnd and bgSnd are dropped, and voice1_1,
    // MsoundBg1 and the last arrowsnd remain, oldest first.
    ASSERT_EQ(sound->history().size(), 3u);
    EXPECT_EQ(sound->history()[0].name, "voice1_1");
    EXPECT_EQ(sound->history()[2].channel, channels[4]);

    // The looped music fell out of the history but still plays, and stopping it is fine.
    EXPECT_TRUE(sound->isPlaying(channels[1]));
    sound->stop(channels[1]);
    loop.runFor(5000);
    // MsoundBg1 is not looped here. It started at 30 and ended at 3030, so all three remaining
    // plays are over by now.
    for (const SoundPlay& p : sound->history()) EXPECT_EQ(p.state, SoundPlay::State::Ended) << p.name;
}

// The voice's end would have been due at 1800 in a loop that outlives the service. Neither the
// handler nor an error may come from it.
TEST_F(SoundServiceTest, ServiceGoneBeforeItsSoundsEndLeavesNothingBehind) {
    int ends = 0;
    sound->play("voice1_1", {.onComplete = [&] { ++ends; }});
    sound.reset();
    loop.runFor(5000);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(loop.handlerErrors(), 0u);
}

}  // namespace
}  // namespace qm
