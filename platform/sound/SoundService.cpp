/*
 * Keeps one record per live channel and a second, bounded log of plays, both keyed by a channel
 * number that only grows. Both play calls ask the length lookup and then hand over to start(),
 * which files the sound in the two containers and, unless it loops, sets an end timer on the loop.
 * That timer, stop() and stopAll() all lead to finish(), the one place where a channel leaves the
 * live map and its log entry is closed.
 */
#include "platform/sound/SoundService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

// A sound transform's volume runs from silent to full; NaN counts as silent.
double clampVolume(double v) {
    // Written as a negation because NaN fails every comparison: NaN and -0.2 both give 0 here,
    // while 1.5 passes on and is cut to 1.
    if (!(v > 0)) return 0;
    return v > 1 ? 1 : v;
}

}  // namespace

const char* soundStateName(SoundPlay::State state) {
    switch (state) {
        case SoundPlay::State::Playing:
            return "playing";
        case SoundPlay::State::Ended:
            return "ended";
        case SoundPlay::State::Stopped:
            return "stopped";
    }
    return "?";
}

// A history limit of 0 is raised to 1, so the trim in start() never drops the entry it has just
// added.
SoundService::SoundService(EventLoop& loop, LengthLookup lengthMs, std::size_t historyLimit)
    : loop_(loop),
      lengthMs_(std::move(lengthMs)),
      historyLimit_(std::max<std::size_t>(historyLimit, 1)),
      owner_(loop.newOwner()) {
    if (!lengthMs_) throw std::invalid_argument("SoundService needs a lookup of sound lengths");
}

SoundService::~SoundService() {
    // End timers point back at this service.
    loop_.cancelOwner(owner_);
}

SoundChannelId SoundService::play(const std::string& className, SoundOptions options) {
    // Ask first: an unknown name throws from here and leaves no trace.
    const std::optional<double> length = lengthMs_(className, IfUnknown::Throw);
    if (!length) throw std::invalid_argument("sound \"" + className + "\" is known nowhere");
    return start(className, *length, std::move(options));
}

SoundChannelId SoundService::playIfKnown(const std::string& className, SoundOptions options) {
    const std::optional<double> length = lengthMs_(className, IfUnknown::AnswerNone);
    // Tests whether there is a length, not its value: a known sound of length 0 still starts and
    // gets a real channel.
    return length ? start(className, *length, std::move(options)) : 0;
}

SoundChannelId SoundService::start(const std::string& className, double length, SoundOptions options) {
    if (!std::isfinite(length) || length < 0) {
        throw std::invalid_argument("sound \"" + className + "\" has no usable length");
    }

    const SoundChannelId channel = nextChannel_++;
    Active a;
    a.play.name = className;
    a.play.channel = channel;
    a.play.startMs = loop_.now();
    a.play.lengthMs = length;
    a.play.looped = options.looped;
    a.play.volume = clampVolume(options.volume);
    // A looped sound keeps endTimer at 0 and its onComplete is dropped, so it stays active until
    // stopped.
    if (!options.looped) {
        a.onComplete = std::move(options.onComplete);
        a.endTimer = loop_.setTimeout(
            length, [this, channel] { finish(channel, SoundPlay::State::Ended); }, owner_);
    }

    // The log takes its copy before the record is moved into the map below.
    history_.push_back(a.play);
    while (history_.size() > historyLimit_) history_.pop_front();
    active_.emplace(channel, std::move(a));
    return channel;
}

void SoundService::stop(SoundChannelId channel) {
    auto it = active_.find(channel);
    if (it == active_.end()) return;
    if (it->second.endTimer != 0) loop_.clearTimer(it->second.endTimer);
    finish(channel, SoundPlay::State::Stopped);
}

void SoundService::stopAll() {
    loop_.cancelOwner(owner_);
    // Sounds started later set their timers under this new owner.
    owner_ = loop_.newOwner();
    while (!active_.empty()) finish(active_.begin()->first, SoundPlay::State::Stopped);
}

void SoundService::setVolume(SoundChannelId channel, double volume) {
    auto it = active_.find(channel);
    if (it == active_.end()) return;
    it->second.play.volume = clampVolume(volume);
    // A long loop can outlive its log entry, so the live record is updated first and the log only
    // if the entry is still there.
    if (SoundPlay* h = historyEntry(channel)) h->volume = it->second.play.volume;
}

bool SoundService::isPlaying(SoundChannelId channel) const {
    return active_.count(channel) != 0;
}

std::vector<SoundPlay> SoundService::playing() const {
    std::vector<SoundPlay> out;
    out.reserve(active_.size());
    for (const auto& [id, a] : active_) out.push_back(a.play);
    return out;
}

void SoundService::finish(SoundChannelId channel, SoundPlay::State how) {
    auto it = active_.find(channel);
    if (it == active_.end()) return;
    // Moved out first, since erasing the record would destroy the callback with it.
    std::function<void()> onComplete = std::move(it->second.onComplete);
    active_.erase(it);

    if (SoundPlay* h = historyEntry(channel)) {
        h->state = how;
        h->finishMs = loop_.now();
    }
    // Last, so that what the game does on the end (start the music again, say) finds this
    // channel already over.
    if (how == SoundPlay::State::Ended && onComplete) onComplete();
}

SoundPlay* SoundService::historyEntry(SoundChannelId channel) {
    // Channels are handed out in increasing order and the history keeps them in that order.
    auto it = std::lower_bound(history_.begin(), history_.end(), channel,
                               [](const SoundPlay& p, SoundChannelId c) { return p.channel < c; });
    // lower_bound gives the first channel not below the one sought, so equality must be checked:
    // with 2 and 3 left in the log, looking for 1 lands on 2 and answers null.
    return it != history_.end() && it->channel == channel ? &*it : nullptr;
}

}  // namespace qm
