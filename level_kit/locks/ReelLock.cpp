#include "level_kit/locks/ReelLock.h"

#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

ReelLock::ReelLock(ReelLockRows rows) : rows_(std::move(rows)) { reset(); }

void ReelLock::reset() { positions_ = rows_.start; }

void ReelLock::press(int k) {
    if (k < 1 || k > rows_.reels()) return;
    int& at = positions_[static_cast<std::size_t>(k - 1)];
    at = at >= rows_.positions ? 1 : at + 1;
}

int ReelLock::position(int k) const {
    if (k < 1 || k > rows_.reels()) return 0;
    return positions_[static_cast<std::size_t>(k - 1)];
}

ReelLockControls::ReelLockControls(LevelContainer& level, ReelLockRows rows)
    : level_(level), model_(std::move(rows)) {}

std::shared_ptr<DisplayObject> ReelLockControls::child(const std::string& prefix, int k) const {
    return art::at(lock_.lock(), prefix + std::to_string(k));
}

void ReelLockControls::showPositions() const {
    for (int k = 1; k <= model_.rows().reels(); ++k) art::frame(child(model_.rows().facePrefix, k), model_.position(k));
}

void ReelLockControls::arm(const std::shared_ptr<DisplayObject>& lock, std::function<void()> onOpen) {
    if (!lock) return;
    lock_ = lock;
    onOpen_ = std::move(onOpen);
    model_.reset();
    const ReelLockRows& rows = model_.rows();
    showPositions();
    art::frame(art::at(lock, rows.lockButton), 1);
    for (int k = 1; k <= rows.reels(); ++k) {
        auto button = child(rows.buttonPrefix, k);
        if (rows.buttonPrefix != rows.facePrefix) art::frame(button, 1);
        art::onPress(button, "reelPress", [this, k] { press(k); });
    }
    art::onPress(art::at(lock, rows.lockButton), "reelTest", [this] { test(); });
}

void ReelLockControls::press(int k) {
    const ReelLockRows& rows = model_.rows();
    if (rows.pressedLookMs > 0) {
        art::frame(child(rows.buttonPrefix, k), 2);
        level_.after(rows.pressedLookMs, [this, weak = lock_] {
            if (weak.expired() || lock_.lock() != weak.lock()) return;
            for (int b = 1; b <= model_.rows().reels(); ++b) art::frame(child(model_.rows().buttonPrefix, b), 1);
        });
    }
    if (rows.pressClearsHints) level_.hints().GlowVisFalseFun();
    if (!rows.clickSound.empty()) level_.sounds().playsoundk(rows.clickSound);
    model_.press(k);
    showPositions();
}

void ReelLockControls::test() {
    auto lock = lock_.lock();
    if (!lock) return;
    const ReelLockRows& rows = model_.rows();
    if (!model_.open()) {
        if (rows.wrongMessage > 0) level_.texts().MFuntxt(rows.wrongMessage);
        return;
    }
    if (!rows.openSound.empty()) level_.sounds().playsoundk(rows.openSound);
    art::frame(art::at(lock, rows.lockButton), 2);
    // The open lock takes no more presses.
    for (int k = 1; k <= rows.reels(); ++k) {
        if (auto button = child(rows.buttonPrefix, k)) button->removeEventListener(EventType::PointerDown, "reelPress");
    }
    if (auto button = art::at(lock, rows.lockButton)) button->removeEventListener(EventType::PointerDown, "reelTest");
    if (onOpen_) onOpen_();
}

}  // namespace qm
