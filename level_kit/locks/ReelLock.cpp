/*
 * Runs a code lock in two layers: ReelLock keeps the positions and compares them with the code,
 * while ReelLockControls shows them on the art and passes presses on. arm comes first, as it
 * resets the model and adds the listeners. A press turns one reel and, with testOnPress, may open
 * the lock at once; the lock button goes through test instead. Both ways end in open, which
 * removes the listeners before it calls onOpen.
 */
#include "level_kit/locks/ReelLock.h"

#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

ReelLock::ReelLock(ReelLockRows rows) : rows_(std::move(rows)) {
    reset();
}

void ReelLock::reset() {
    positions_ = rows_.start;
}

// Reels count from 1, the vector from 0. With four positions a reel on 3 goes to 4, and one on 4
// goes back to 1.
void ReelLock::press(int k) {
    if (k < 1 || k > rows_.reels()) return;
    int& at = positions_[static_cast<std::size_t>(k - 1)];
    at = at >= rows_.positions ? 1 : at + 1;
}

int ReelLock::position(int k) const {
    // 0 is never a position a press leads to, so it can stand for "no such reel".
    if (k < 1 || k > rows_.reels()) return 0;
    return positions_[static_cast<std::size_t>(k - 1)];
}

ReelLockControls::ReelLockControls(LevelContainer& level, ReelLockRows rows)
    : level_(level), model_(std::move(rows)), visit_(level) {}

std::shared_ptr<DisplayObject> ReelLockControls::child(const std::string& prefix, int k) const {
    return art::at(lock_.lock(), prefix + std::to_string(k));
}

void ReelLockControls::showPositions() const {
    for (int k = 1; k <= model_.rows().reels(); ++k) art::frame(child(model_.rows().facePrefix, k), model_.position(k));
}

void ReelLockControls::arm(const std::shared_ptr<DisplayObject>& lock, std::function<void()> onOpen) {
    if (!lock) return;
    lock_ = lock;
    // The pressed look's delays are this lock clip's: arming another one drops them.
    visit_.follow(lock);
    onOpen_ = std::move(onOpen);
    model_.reset();
    const ReelLockRows& rows = model_.rows();
    showPositions();
    for (int k = 1; k <= rows.reels(); ++k) {
        auto button = child(rows.buttonPrefix, k);
        // With equal prefixes the button is the reel itself, and frame 1 would wipe out the start
        // position just shown.
        if (rows.buttonPrefix != rows.facePrefix) art::frame(button, 1);
        if (button && rows.showsButtons) button->setButtonMode(true);
        // The listener holds a bare `this`, so the controls must still exist whenever an armed
        // button is pressed.
        art::onPress(button, "reelPress", [this, k] { press(k); });
    }
    if (auto button = lockButton()) {
        art::frame(button, 1);
        if (rows.showsButtons) button->setButtonMode(true);
        button->addEventListener(rows.testOn, "reelTest", [this](Event&) { test(); });
    }
}

std::shared_ptr<DisplayObject> ReelLockControls::lockButton() const {
    // A lock that tests on every press has no lock button.
    if (model_.rows().lockButton.empty()) return nullptr;
    return art::at(lock_.lock(), model_.rows().lockButton);
}

void ReelLockControls::press(int k) {
    const ReelLockRows& rows = model_.rows();
    if (rows.pressedLookMs > 0) {
        art::frame(child(rows.buttonPrefix, k), 2);
        visit_.after(rows.pressedLookMs, [this] {
            for (int b = 1; b <= model_.rows().reels(); ++b) art::frame(child(model_.rows().buttonPrefix, b), 1);
        });
    }
    if (rows.onPress) rows.onPress(level_);
    if (rows.pressClearsHints) level_.hints().GlowVisFalseFun();
    if (!rows.clickSound.empty()) level_.sounds().playsoundk(rows.clickSound);
    model_.press(k);
    showPositions();
    // A wrong code gives no message on this path, and neither does a right one that comes before
    // openWhen holds: open() then simply returns.
    if (rows.testOnPress && model_.open()) open();
}

void ReelLockControls::test() {
    if (!lock_.lock()) return;
    if (!model_.open()) {
        if (model_.rows().wrongMessage > 0) level_.texts().MFuntxt(model_.rows().wrongMessage);
        return;
    }
    // The right code before its clue is found: the lock stays shut, and says why.
    if (!model_.rows().openWhen.holds(level_)) {
        if (model_.rows().clueMissingMessage > 0) level_.texts().MFuntxt(model_.rows().clueMissingMessage);
        return;
    }
    open();
}

void ReelLockControls::open() {
    const ReelLockRows& rows = model_.rows();
    // test() has already checked openWhen, but press() comes here without asking, so the check
    // must stay.
    if (!lock_.lock() || !rows.openWhen.holds(level_)) return;
    if (!rows.openSound.empty()) level_.sounds().playsoundk(rows.openSound);
    // The open lock takes no more presses.
    for (int k = 1; k <= rows.reels(); ++k) {
        if (auto button = child(rows.buttonPrefix, k)) {
            button->removeEventListener(EventType::PointerDown, "reelPress");
            if (rows.showsButtons) button->setButtonMode(false);
        }
    }
    if (auto button = lockButton()) {
        art::frame(button, 2);
        button->removeEventListener(rows.testOn, "reelTest");
        if (rows.showsButtons) button->setButtonMode(false);
    }
    if (onOpen_) onOpen_();
}

}  // namespace qm
