#include "level_kit/spots/SceneSpots.h"

#include "level_kit/steps/StepRows.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "platform/display/Clip.h"

namespace qm {

namespace {

constexpr const char* kTapKey = "spotTap";

std::string restLabel(int k) {
    return "a" + std::to_string(k);
}
// The input lock of a running animation rides on its clip under a key that names the rest it
// started from.
std::string lockKey(const std::string& from) {
    return "spotAnimationLock:" + from;
}

int frameOf(const Clip& clip, const std::string& label) {
    for (const FrameLabel& l : clip.labels())
        if (l.name == label) return l.frame;
    return 0;
}

bool animating(const Clip& clip, const SpotSpec& spec) {
    for (std::size_t k = 1; k <= spec.rests.size(); ++k)
        if (clip.hasEventListener(EventType::RemovedFromStage, lockKey(restLabel(static_cast<int>(k))))) return true;
    return false;
}

// Drops the lock of the animation that led here: input back unless someone locked it since.
void endAnimation(Clip& clip, const SpotSpec& spec) {
    for (std::size_t k = 1; k <= spec.rests.size(); ++k)
        clip.removeEventListener(EventType::RemovedFromStage, lockKey(restLabel(static_cast<int>(k))));
}

}  // namespace

SceneSpots::SceneSpots(LevelContainer& level, std::vector<SpotSpec> specs) : level_(level), specs_(std::move(specs)) {}

const SpotSpec* SceneSpots::spec(std::string_view name) const {
    for (const SpotSpec& s : specs_)
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<Clip> SceneSpots::clipOf(const SpotSpec& spec) const {
    if (!level_.gameMc || level_.gameMc->currentLabel() != spec.scene) return nullptr;
    return std::dynamic_pointer_cast<Clip>(art::at(level_.gameMc, spec.clip));
}

void SceneSpots::refresh() {
    if (level_.detached() || !level_.gameMc) return;
    for (std::size_t i = 0; i < specs_.size(); ++i)
        if (specs_[i].scene == level_.gameMc->currentLabel() && specs_[i].refreshWhen.holds(level_)) bind(i);
}

void SceneSpots::run(std::string_view name) {
    for (std::size_t i = 0; i < specs_.size(); ++i) {
        if (specs_[i].name != name) continue;
        auto clip = clipOf(specs_[i]);
        // An animation under way ends at its rest by itself.
        if (!clip || level_.detached() || animating(*clip, specs_[i])) return;
        bind(i);
        const int k = stepLabelNumber(clip->currentLabel());
        if (clip->currentLabel().starts_with("a") && k >= 1) rest(i, k);
        return;
    }
}

void SceneSpots::bind(std::size_t spot) {
    const SpotSpec& s = specs_[spot];
    auto clip = clipOf(s);
    if (!clip) return;
    // Running (a flight under way) it keeps going: only a spot at rest is stopped.
    if (!animating(*clip, s)) clip->stop();
    if (s.preset && s.preset->when.holds(level_) && clip->hasLabel(s.preset->label)) clip->gotoAndStop(s.preset->label);
    for (const FrameLabel& label : clip->labels()) {
        const int k = stepLabelNumber(label.name);
        if (k < 1) continue;
        if (label.name[0] == 'a' && static_cast<std::size_t>(k) <= s.rests.size())
            clip->addFrameScript(label.frame, [this, spot, k] { rest(spot, k); });
        else if (label.name[0] == 's' && static_cast<std::size_t>(k) <= s.soundCues.size())
            clip->addFrameScript(label.frame, [this, spot, k] { cue(spot, k); });
    }
}

void SceneSpots::cue(std::size_t spot, int k) {
    const SpotSpec& s = specs_[spot];
    if (level_.detached() || !clipOf(s)) return;
    level_.sounds().playsoundk(s.soundCues[static_cast<std::size_t>(k - 1)]);
}

void SceneSpots::rest(std::size_t spot, int k) {
    const SpotSpec& s = specs_[spot];
    auto clip = clipOf(s);
    if (!clip || level_.detached()) return;
    const std::string label = restLabel(k);
    const SpotRest& row = s.rests[static_cast<std::size_t>(k - 1)];
    // The animation that starts at this rest is under way: a run that was due here (the rest
    // bound on the label the clip stood on) comes too late to act.
    const int at = frameOf(*clip, label);
    const int startedOn = row.playOn && row.playOn->movesAtOnce ? at + 1 : at;
    if (clip->hasEventListener(EventType::RemovedFromStage, lockKey(label)) && clip->isPlaying() &&
        clip->currentFrame() == startedOn)
        return;

    clip->stop();
    endAnimation(*clip, s);
    level_.enabletrue();
    disarmTaps(spot, clip);

    for (const SpotSets& set : row.sets)
        if (set.when.holds(level_)) applySets(level_, set.sets);
    for (const SpotVisibility& v : row.visibility)
        if (v.when.holds(level_)) art::visible(art::at(v.inScene ? level_.gameMc : clip, v.path), v.show);

    if (row.moveOn && row.moveOn->holds(level_)) {
        const std::string next = row.moveTo.empty() ? restLabel(k + 1) : row.moveTo;
        if (clip->hasLabel(next)) clip->gotoAndStop(next);
        return;
    }
    if (row.playOn && row.playOn->when.holds(level_)) {
        if (!row.playOn->sound.empty()) level_.sounds().playsoundk(row.playOn->sound);
        startAnimation(clip, label, row.playOn->movesAtOnce);
        return;
    }
    if (row.tap) armTap(spot, k, *row.tap);
}

void SceneSpots::disarmTaps(std::size_t spot, const std::shared_ptr<Clip>& clip) {
    clip->removeEventListener(EventType::PointerDown, kTapKey);
    for (const SpotRest& r : specs_[spot].rests)
        if (r.tap && !r.tap->child.empty())
            if (auto child = art::at(clip, r.tap->child)) child->removeEventListener(EventType::PointerDown, kTapKey);
}

void SceneSpots::armTap(std::size_t spot, int k, const SpotTap& tap) {
    auto clip = clipOf(specs_[spot]);
    auto target = tap.child.empty() ? std::shared_ptr<DisplayObject>(clip) : art::at(clip, tap.child);
    if (!target) return;
    target->addEventListener(EventType::PointerDown, kTapKey, [this, spot, k](Event&) { tapped(spot, k); });
}

void SceneSpots::tapped(std::size_t spot, int k) {
    const SpotSpec& s = specs_[spot];
    auto clip = clipOf(s);
    const std::string label = restLabel(k);
    // A tap acts by the rest the spot stands at, and only there.
    if (!clip || level_.detached() || clip->currentLabel() != label) return;
    const SpotTap& tap = *s.rests[static_cast<std::size_t>(k - 1)].tap;
    if (!tap.when.holds(level_)) return;
    if (tap.message > 0) {
        level_.texts().MFuntxt(tap.message);
        return;
    }
    level_.hints().GlowVisFalseFun();
    disarmTaps(spot, clip);
    if (!tap.sound.empty()) level_.sounds().playsoundk(tap.sound);
    // The lock first: what the variable's write or the first frame of the animation runs
    // finds input off.
    startAnimation(clip, label);
    if (!tap.variable.empty()) level_.setVar(tap.variable, tap.value);
    if (tap.progressStep) level_.clock().NProgresscheck();
}

void SceneSpots::startAnimation(const std::shared_ptr<Clip>& clip, const std::string& from, bool movesAtOnce) {
    InputLockHandle lock = level_.lockInput("the scene moves");
    // The lock goes with the clip: released by the rest the animation ends on, or when the
    // clip leaves the stage (its scene left) or is gone.
    clip->addEventListener(EventType::RemovedFromStage, lockKey(from), [lock](Event&) { lock->release(); });
    const int start = frameOf(*clip, from);
    if (movesAtOnce && start > 0 && start < clip->totalFrames())
        clip->gotoAndPlay(start + 1);
    else
        clip->gotoAndPlay(from);
    level_.lockUntilNextScript(clip);
}

}  // namespace qm
