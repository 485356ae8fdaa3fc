#pragma once
// The game's sounds: library sounds played by class name, once or looped, each on a channel
// of its own with a volume. The game keeps the channel of a sound it may want to stop or
// turn down (its music channel, the effect started last, a voice line) and forgets the
// others, which then simply play to their end.
//
// This backend makes no noise but keeps time: a sound lasts as long as its class space says,
// and a sound played once reports its end through the loop when that time has passed, which
// is what a level's voice lines wait for before their scene music comes back. A looped sound
// never ends by itself (the menu and scene music loop "without end"), so it sends no end
// event, neither at the end of each pass nor ever. A sound that is stopped, on its own or
// with all the others, sends no end event either: a voice line cut short leaves the music
// off until the game restarts it.
//
// Everything that plays is logged: what is playing now, and a bounded history of recent
// plays, which the terminal view prints and tests read.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace qm {

using SoundChannelId = std::uint64_t;  // 0 is never a valid channel

struct SoundOptions {
    bool looped = false;
    double volume = 1.0;  // 0 to 1; values outside are brought to the nearest end
    // Runs on the loop when a sound played once reaches its end; never for looped or
    // stopped sounds.
    std::function<void()> onComplete = nullptr;
};

struct SoundPlay {
    enum class State { Playing, Ended, Stopped };

    std::string name;
    SoundChannelId channel = 0;
    double startMs = 0;   // loop time when it started
    double lengthMs = 0;  // one pass
    bool looped = false;
    double volume = 1.0;  // the latest volume of its channel
    State state = State::Playing;
    double finishMs = 0;  // loop time when it ended or was stopped; 0 while playing
};

const char* soundStateName(SoundPlay::State state);

class SoundService {
public:
    // What the length lookup does with a name the class space doesn't know.
    enum class IfUnknown { Throw, AnswerNone };
    // Length in milliseconds of one pass of the library sound of that class name. The class
    // space answers it from the module manifests; for a name it doesn't know it throws its
    // own error (Throw) or answers none (AnswerNone).
    using LengthLookup = std::function<std::optional<double>(const std::string& className, IfUnknown ifUnknown)>;

    static constexpr std::size_t kDefaultHistoryLimit = 200;

    SoundService(EventLoop& loop, LengthLookup lengthMs, std::size_t historyLimit = kDefaultHistoryLimit);
    ~SoundService();
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    // Starts a fresh instance of the sound from its beginning on a new channel. Whatever the
    // lookup throws for the name reaches the caller unchanged, and nothing plays. A length
    // that is negative or not a finite number is a broken manifest: std::invalid_argument.
    SoundChannelId play(const std::string& className, SoundOptions options = {});
    // The same for a sound that may not exist: a name the library doesn't know plays nothing
    // and answers 0, without an error to build and catch.
    SoundChannelId playIfKnown(const std::string& className, SoundOptions options = {});

    // Stopping a channel that has ended, was stopped or never existed does nothing.
    void stop(SoundChannelId channel);
    void stopAll();

    // Changes the volume of a playing sound; does nothing for a channel that isn't playing.
    void setVolume(SoundChannelId channel, double volume);

    bool isPlaying(SoundChannelId channel) const;
    // In the order they were started.
    std::vector<SoundPlay> playing() const;
    // The most recent plays in the order they were started, playing ones included, at most
    // historyLimit of them.
    const std::deque<SoundPlay>& history() const { return history_; }

private:
    struct Active {
        SoundPlay play;
        TimerId endTimer = 0;
        std::function<void()> onComplete = nullptr;
    };

    SoundChannelId start(const std::string& className, double length, SoundOptions options);
    void finish(SoundChannelId channel, SoundPlay::State how);
    SoundPlay* historyEntry(SoundChannelId channel);

    EventLoop& loop_;
    LengthLookup lengthMs_;
    std::size_t historyLimit_;
    OwnerId owner_;
    SoundChannelId nextChannel_ = 1;
    std::map<SoundChannelId, Active> active_;
    std::deque<SoundPlay> history_;
};

}  // namespace qm
