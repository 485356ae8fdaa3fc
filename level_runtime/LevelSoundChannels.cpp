/*
 * Plays a level's music, effects and voice lines through the host's sound service, keeping one
 * channel id for each of the three kinds, with 0 meaning none. The screen label picks the track
 * and the volume from the level's rows. A voice line that starts stops the music, and its end
 * callback calls gamesound to bring back the track of the screen then showing. The play methods
 * return early when there is no host or the level is detached.
 */
#include "level_runtime/LevelSoundChannels.h"

#include <algorithm>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

LevelSoundChannels::LevelSoundChannels(LevelContainer& level) : level_(level) {}

std::string LevelSoundChannels::musicFor(const LevelRows& rows, std::string_view screen) {
    auto it = rows.music.find(std::string(screen));
    return it == rows.music.end() ? std::string() : it->second;
}

LevelSoundChannels::Volume LevelSoundChannels::volumeFor(const LevelRows& rows, std::string_view screen,
                                                         bool closeUpShown) {
    // The first row listing the screen wins. An open close-up skips the table, leaving the
    // struct's defaults of 0.3 and 0.5.
    if (!closeUpShown)
        for (const MusicVolumeRow& row : rows.musicVolumes)
            if (std::find(row.screens.begin(), row.screens.end(), screen) != row.screens.end())
                return {row.volume, row.hintAlpha};
    return {};
}

SoundChannelId LevelSoundChannels::tryPlay(const std::string& className, const SoundOptions& options, bool levelSound) {
    return level_.host().sounds().playSound(className, options, levelSound);  // 0: no such sound
}

// On level 26, "sound3" becomes "sound3_26".
std::string LevelSoundChannels::levelSoundName(const std::string& name) const {
    return name + "_" + std::to_string(level_.rows().level);
}

void LevelSoundChannels::stopMusic() {
    if (level_.hasHost() && mySoundChanel_) level_.host().sounds().stopSound(mySoundChanel_);
    // The id is dropped even without a host, so a stale channel is never stopped or adjusted
    // later.
    mySoundChanel_ = 0;
}

void LevelSoundChannels::stopEffects() {
    if (level_.hasHost() && mySoundChanelk_) level_.host().sounds().stopSound(mySoundChanelk_);
    mySoundChanelk_ = 0;
}

void LevelSoundChannels::stopVoice() {
    if (level_.hasHost() && mySoundChanelChar_) level_.host().sounds().stopSound(mySoundChanelChar_);
    mySoundChanelChar_ = 0;
}

void LevelSoundChannels::gamesound() {
    if (!level_.hasHost() || level_.detached()) return;
    stopMusic();
    const std::string track = musicFor(level_.rows(), level_.gameMc ? level_.gameMc->currentLabel() : "");
    // The stop comes before these tests, so calling this with music switched off, or on a screen
    // without a track, silences what was playing.
    if (track.empty() || !level_.host().sounds().bgsoundon()) return;
    // A new track starts at full volume and keeps it until soundcontrolfun next applies the
    // screen's rule.
    mySoundTransform_ = 1;
    mySoundChanel_ = tryPlay(track, SoundOptions{true, mySoundTransform_, nullptr}, true);
}

void LevelSoundChannels::soundcontrolfun() {
    if (!level_.gameMc) return;
    const auto panel = art::at(level_.gameMc, "panell");
    const Volume v = volumeFor(level_.rows(), level_.gameMc->currentLabel(), panel && panel->visible());
    mySoundTransform_ = v.music;
    if (level_.hasHost() && mySoundChanel_) level_.host().sounds().setSoundVolume(mySoundChanel_, mySoundTransform_);
    art::alpha(art::at(level_.panels().mcGamePlayUI, "s_hint"), v.hintAlpha);
}

void LevelSoundChannels::playsoundk(const std::string& name) {
    // With effects switched off this returns before stopEffects, so an effect already running is
    // left alone.
    if (!level_.hasHost() || level_.detached() || !level_.host().sounds().effctsound()) return;
    stopEffects();
    mySoundChanelk_ = tryPlay(levelSoundName(name), SoundOptions{false, 1.0, nullptr}, true);
}

void LevelSoundChannels::playsoundChar(const std::string& name) {
    if (!level_.hasHost() || level_.detached()) return;
    if (!level_.host().sounds().voicesound()) {
        soundComplete();
        return;
    }
    stopVoice();
    // The callback holds only a weak reference to life_, so it can tell that this object is gone
    // before it touches any member.
    std::weak_ptr<int> life = life_;
    auto ended = [this, life] {
        if (life.expired() || level_.detached()) return;
        mySoundChanelChar_ = 0;
        soundComplete();
        gamesound();
    };
    mySoundChanelChar_ = tryPlay(levelSoundName(name), SoundOptions{false, 1.0, ended}, true);
    // The line silences the music; without a line the music goes on.
    if (mySoundChanelChar_) stopMusic();
}

void LevelSoundChannels::playsound(const std::string& name) {
    if (!level_.hasHost() || level_.detached() || !level_.host().sounds().effctsound()) return;
    tryPlay(name, SoundOptions{false, 1.0, nullptr}, false);
}

void LevelSoundChannels::soundreset() {
    level_.setPaused(false);
}

}  // namespace qm
