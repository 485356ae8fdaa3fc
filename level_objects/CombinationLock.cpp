// The dial lock.
#include "level_objects/CombinationLock.h"

#include <climits>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {
constexpr const char* kDialKey = "clk_fun";
constexpr const char* kCheckKey = "checkfun_open";
}  // namespace

CombinationLock::CombinationLock(LevelObjectLayer& layer) : layer_(layer) {}

std::shared_ptr<DisplayObject> CombinationLock::button(int k) const {
    return art::at(spec_.lock, spec_.buttonPrefix + std::to_string(k));
}

std::shared_ptr<DisplayObject> CombinationLock::face(int k) const {
    return art::at(spec_.lock, spec_.facePrefix + std::to_string(k));
}

// Disarming reads the old spec_ to find the old dials and lock button, so it has to come before
// spec_ is overwritten. On the first call spec_ is a default one with 0 dials and no button, and
// nothing is removed.
void CombinationLock::openLock(const LockSpec& spec) {
    LevelContainer& l = layer_.level();
    // One lock at a time: the dials of a lock armed before stop answering.
    deadDials();
    if (spec_.lockButton) l.unlisten(spec_.lockButton, EventType::Click, kCheckKey);
    spec_ = spec;
    vstr1_ = spec.value < INT_MAX ? spec.value + 1 : spec.value;
    art::stop(spec_.lock);
    for (int k = 1; k <= spec_.dials; ++k) {
        auto b = button(k);
        art::frame(b, 1);
        // The face is only stopped, not rewound, so the dial starts from the frame it already
        // stands on.
        art::stop(face(k));
        if (!b) continue;
        b->setButtonMode(true);
        // k is captured by value, so each button turns its own dial.
        l.listen(b, EventType::PointerDown, kDialKey, [this, k](Event&) { clk_fun(k); });
    }
    if (auto lb = spec_.lockButton) {
        art::stop(lb);
        lb->setButtonMode(true);
        l.listen(lb, EventType::Click, kCheckKey, [this](Event&) { checkfun_open(); });
    }
}

void CombinationLock::clk_fun(int k) {
    LevelContainer& l = layer_.level();
    // This is a reference to the layer's shared filter, so the settings outlast this press.
    GlowFilter& glow = layer_.glow;
    glow.alpha = 1;
    glow.blurX = glow.blurY = 10;
    glow.color = 0xFFFF00;
    l.sounds().playsound("Marrowsnd");
    if (auto spot = art::at(l.gameMc, "FreeZoomHintpath_mc"); spot && spot->visible()) spot->setVisible(false);
    Clip* f = art::clip(face(k));
    if (!f) return;
    // On a face of 10 frames, 9 steps to 10 and 10 wraps to 1.
    f->gotoAndStop(f->currentFrame() >= f->totalFrames() ? 1 : f->currentFrame() + 1);
}

void CombinationLock::deadDials() {
    LevelContainer& l = layer_.level();
    for (int k = 1; k <= spec_.dials; ++k)
        if (auto b = button(k)) {
            b->setButtonMode(false);
            l.unlisten(b, EventType::PointerDown, kDialKey);
        }
}

void CombinationLock::checkfun_open() {
    LevelContainer& l = layer_.level();
    // Before the first openLock there is no lock clip and nothing to check.
    if (!spec_.lock) return;
    for (int k = 1; k <= spec_.dials; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        // Dials count from 1 and answer from 0: with {3, 1, 4}, dial 2 wants frame 1. A dial
        // beyond the end of answer wants 0, a frame no press steps to.
        const int wanted = index < spec_.answer.size() ? spec_.answer[index] : 0;
        if (art::currentFrame(face(k)) == wanted) continue;
        if (spec_.lockButton && layer_.rows().lockFailMessage > 0) l.texts().MFuntxt(layer_.rows().lockFailMessage);
        return;
    }
    auto hideHintText = [&l] {
        auto box = art::at(l.gameMc, "mcHintContainer");
        if (box && box->visible()) {
            box->setVisible(false);
            art::frame(box, 1);
        }
    };
    if (!spec_.clue.empty()) {
        // Returning before anything is disarmed leaves dials and lock button live, so the same
        // combination can be checked again once the clue is found.
        if (l.var(spec_.clue) == 0) return;
        deadDials();
        if (auto lb = spec_.lockButton) {
            lb->setButtonMode(false);
            l.unlisten(lb, EventType::Click, kCheckKey);
        }
        l.enablefalse("the lock opens");
        l.clock().NProgresscheck();
        // Writes the number worked out in openLock; the variable's present value is not read
        // again.
        l.setVar(spec_.variable, vstr1_);
        hideHintText();
        art::frame(spec_.lockButton, 2);
        l.sounds().playsoundk("locks");
        l.hints().GlowVisFalseFun();
        openAfter(kOpenMs);
        return;
    }
    deadDials();
    l.enablefalse("the lock opens");
    l.clock().NProgresscheck();
    l.setVar(spec_.variable, vstr1_);
    hideHintText();
    openAfter(kOpenWithoutClueMs);
}

// The callback takes its own copies of clip, label and sound, so arming another lock during the
// delay doesn't change which one opens, and the copied pointer keeps the clip alive until then.
void CombinationLock::openAfter(double ms) {
    LevelContainer& l = layer_.level();
    l.after(ms, [this, lock = spec_.lock, label = spec_.openLabel, sound = spec_.sound] {
        LevelContainer& lv = layer_.level();
        if (!sound.empty()) lv.sounds().playsoundk(sound);
        if (Clip* c = art::clip(lock); c && c->hasLabel(label)) c->gotoAndPlay(label);
    });
}

}  // namespace qm
