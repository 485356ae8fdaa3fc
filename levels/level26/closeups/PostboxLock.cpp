/*
 * Runs the postbox's wheel lock without a stored copy of its state: the wheels' current frames are
 * the positions, read back for the board and the code test. reset() sets and arms the wheels, a
 * press turns one, and the press that completes the code saves puzzle28 and, after a delay, plays
 * the postbox on.
 */
#include "levels/level26/closeups/PostboxLock.h"

#include <vector>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/closeups/PanelHintButton.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level26/puzzles/PuzzleBoards.h"
#include "platform/display/Clip.h"

namespace qm {

PostboxLock::PostboxLock(LevelContainer& level, CloseUpPanels& panels) : level_(level), panels_(panels) {}

std::shared_ptr<DisplayObject> PostboxLock::wheel(int k) const {
    return art::at(panels_.stepClip(kPanel), "solvingn28f.s" + std::to_string(k));
}

std::array<int, PostboxLock::kWheels> PostboxLock::positions() const {
    std::array<int, kWheels> at{};
    // Wheel k fills slot k - 1, so wheel 1 is compared with the first number of kCode.
    for (int k = 1; k <= kWheels; ++k) at[static_cast<std::size_t>(k - 1)] = art::currentFrame(wheel(k));
    return at;
}

void PostboxLock::reset() {
    for (int k = 1; k <= kWheels; ++k) {
        auto w = wheel(k);
        if (!w) continue;
        w->setCaptions(boards::numbered(w->captions(), k));
        art::frame(w, kStart);
        // open() removes the listener by this same name, so the two must match.
        w->addEventListener(EventType::PointerDown, "s1playn28f", [this, k](Event&) { press(k); });
    }
    drawBoard();
}

void PostboxLock::drawBoard() const {
    const auto at = positions();
    boards::write(art::at(panels_.stepClip(kPanel), "solvingn28f"),
                  boards::lock("The postbox's lock of five wheels, each 1 to " + std::to_string(kPositions) +
                                   ": turn them to the code, it opens by itself.",
                               "wheel", std::vector<int>(at.begin(), at.end())));
}

void PostboxLock::press(int k) {
    auto w = wheel(k);
    // puzzle28 reaches 2 before the opening delay ends, so a press during the delay turns nothing.
    if (!w || level_.detached() || level_.var("puzzle28") >= 2) return;
    level_.hints().GlowVisFalseFun();
    level_.sounds().playsoundk("metalclick");
    const int now = art::currentFrame(w);
    // A wheel goes round: 1 steps to 2, and kPositions steps back to 1.
    art::frame(w, now >= kPositions ? 1 : now + 1);
    drawBoard();
    // unlockkfuncn28f: tested after every press.
    if (positions() == kCode) open();
}

void PostboxLock::open() {
    auto postbox = panels_.stepClip(kPanel);
    for (int k = 1; k <= kWheels; ++k)
        if (auto w = wheel(k)) w->removeEventListener(EventType::PointerDown, "s1playn28f");
    // Input stays off until the postbox's next step, or comes back with the lock's clip gone.
    InputLockHandle lock = level_.lockInput("the postbox opens");
    level_.hints().GlowVisFalseFun();
    art::visible(art::at(panels_.container(kPanel), "slide4"), false);
    removePanelHintButton(panels_, level_, kPanel);
    // Set before the delay, so the lock counts as open even if the panel is left before the clip
    // plays on.
    level_.setVar("puzzle28", 2);
    level_.clearTimer(opening_);
    opening_ = level_.after(kOpenMs, [this, lock, weak = std::weak_ptr<Clip>(postbox)] {
        opening_ = 0;
        auto clip = weak.lock();
        // A clip that is gone or replaced after the delay ends the callback here, before keep()
        // and the jump to "a2".
        if (!clip || clip != panels_.stepClip(kPanel)) return;
        lock->keep();
        clip->gotoAndPlay("a2");
    });
}

}  // namespace qm
