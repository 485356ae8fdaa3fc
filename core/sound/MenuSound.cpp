// The sounds of the main module's screens: effects on the effect channel (silent while
// effects are off) and the menu music, which loops on its own channel.
#include "core/GameRoot.h"

namespace qm {

void GameRoot::Playsound(const std::string& name) {
    if (!effctsound) return;
    // Sounds are library symbols of the main module and the interface library; a name that
    // is neither is a silent button, not a broken screen.
    if (!context_.sharedSpace->hasSound(name)) return;
    mySoundChanel1 = context_.sound.play(name, SoundOptions{false, 1.0});
    mySoundTransform1 = 1;
}

void GameRoot::gamesound1() {
    // Everything stops first, so the music restarts from its beginning and never doubles.
    context_.sound.stopAll();
    if (bgsoundon) {
        mySoundChanel = context_.sound.play("bgSnd", SoundOptions{true, 1.0});
        mySoundTransform = 1;
        context_.sound.setVolume(mySoundChanel, mySoundTransform);
    } else {
        context_.sound.stop(mySoundChanel);
    }
}

}  // namespace qm
