#include "level_kit/hog/MissPenalty.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

std::shared_ptr<DisplayObject> MissPenalty::at(const std::string& path) const {
    return art::at(screen_.lock(), path);
}

void MissPenalty::show() {
    art::text(at("txt"), std::to_string(counter_.left()));
}

void MissPenalty::bind(const std::shared_ptr<DisplayObject>& screen) {
    screen_ = screen;
    counter_.enter();
    show();
    art::onPress(at("touch"), options_.touchKey, [this] { miss(); });
    auto penalty = at("tt");
    level_.texts().showLanguageFrame(art::at(penalty, "txt1"));
    art::frame(penalty, 1);
    art::visible(penalty, false);
    Clip* clip = art::clip(penalty);
    if (!clip) return;
    // Its first frame only stops it (no capture of the clip: its scripts live in it).
    if (clip->hasLabel("a1")) clip->addFrameScript("a1", [clip] { clip->stop(); });
    if (clip->hasLabel("a2")) clip->addFrameScript("a2", [this] { penaltyEnd(); });
}

void MissPenalty::miss() {
    const MissCounter::Miss result = counter_.miss();
    if (result == MissCounter::Miss::Ignored) return;
    show();
    if (result != MissCounter::Miss::Penalty) return;
    // The wait is the penalty clip's: the screen left meanwhile, input comes back with the lock.
    visit_.follow(at("tt"));
    const double penaltyMs = level_.msToNextScript(at("tt"), "a1");
    visit_.after(kDelayMs, [this, lock = level_.lockInput("too many wrong taps", kDelayMs + penaltyMs)] {
        auto penalty = visit_.screen();
        lock->keep();  // the penalty's end gives input back
        if (options_.clearsHints) level_.hints().GlowVisFalseFun();
        penalty->setVisible(true);
        level_.texts().showLanguageFrame(art::at(penalty, "txt1"));
        if (Clip* clip = art::clip(penalty)) {
            clip->gotoAndPlay("a1");
            level_.lockUntilNextScript(penalty);
        }
        counter_.penaltyStarts();
    });
}

void MissPenalty::penaltyEnd() {
    auto penalty = at("tt");
    art::stop(penalty);
    show();
    level_.enabletrue();
    art::label(penalty, "a1");
    art::visible(penalty, false);
}

}  // namespace qm
