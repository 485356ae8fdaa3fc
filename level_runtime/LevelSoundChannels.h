#pragma once
// The level's sounds on their channels: one looping music track per screen (the level's music
// table), one level effect at a time (a new one cuts the last), one voice line at a time (it
// silences the music, which starts again from its beginning when the line ends), and
// interface sounds, each on a channel of its own that is not kept, overlapping everything.
//
// Whether a kind plays is the host's switch at the moment of each call (bgsoundon music,
// effctsound effects and interface sounds, voicesound voices). Sources: music and level
// sounds are classes of the level module (effects and voices named "<name>_<level>"),
// interface sounds classes of the interface library. A name nobody defines plays nothing;
// the stops that come before the play still happen.
//
// The music volume follows the screen once a second (soundcontrolfun, from the play clock):
// the level's volume rows while no close-up shows, 0.3 otherwise, and the HUD's hint button
// dims with it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound/SoundService.h"

namespace qm {

class LevelContainer;
struct LevelRows;

class LevelSoundChannels {
public:
    struct Volume {
        double music = 0.3;
        double hintAlpha = 0.5;
    };

    explicit LevelSoundChannels(LevelContainer& level);

    // (Re)starts the current screen's music from its beginning; silence where it has none.
    void gamesound();
    // The volume rule for the current screen and close-up.
    void soundcontrolfun();
    void playsoundk(const std::string& name);
    void playsoundChar(const std::string& name);
    void playsound(const std::string& name);
    // The host calls it when the game comes back to the front; it does nothing.
    void soundComplete() {}
    // Clears pausevar.
    void soundreset();

    void stopMusic();
    void stopEffects();
    void stopVoice();

    // Hooks of the level's art and script: sound<k> plays the effect "sound<k>".
    void sound(int k) { playsoundk("sound" + std::to_string(k)); }
    void locksound() { playsound("lock"); }
    void glowsound() { playsound("Mglowsnd1"); }
    void glowsound1() { playsound("Mglowsnd2"); }

    // The rules as the level's rows give them: the music class of a screen ("" none), and the
    // volume of a screen with or without a close-up showing.
    static std::string musicFor(const LevelRows& rows, std::string_view screen);
    static Volume volumeFor(const LevelRows& rows, std::string_view screen, bool closeUpShown);

    SoundChannelId musicChannel() const { return mySoundChanel_; }
    SoundChannelId effectChannel() const { return mySoundChanelk_; }
    SoundChannelId voiceChannel() const { return mySoundChanelChar_; }
    double musicVolume() const { return mySoundTransform_; }

private:
    // 0 when the class is unknown.
    SoundChannelId tryPlay(const std::string& className, const SoundOptions& options, bool levelSound);
    std::string levelSoundName(const std::string& name) const;

    LevelContainer& level_;
    SoundChannelId mySoundChanel_ = 0;
    SoundChannelId mySoundChanelk_ = 0;
    SoundChannelId mySoundChanelChar_ = 0;
    double mySoundTransform_ = 1;
    // The sound service may end a voice line after this part is gone; its callback looks here.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace qm
