/*
 * Turns rows into behaviour on a clip's timeline. Binding attaches a script to each numbered label
 * that has a row or cue; when the clip arrives there, the script looks the clip and row up again
 * and carries the step out, either jumping on to the next label or arming what the player can do.
 * A step that plays by itself goes through a per-view wait, which ties its timer and input lock to
 * the visit of that clip. Views supply clips and rows, and closing or opening panels is left to
 * callbacks.
 */
#include "level_kit/steps/StepRunner.h"

#include <cctype>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/Dialogue.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

// Reads the digits after the first character and stops at the first other one, so "a12" and "a12b"
// both give 12 and "ab" gives 0. The first letter is left for the caller to check. The test
// against 100000 comes before the multiplication, which keeps k far below the int limit.
int stepLabelNumber(std::string_view label) {
    if (label.size() < 2 || !std::isdigit(static_cast<unsigned char>(label[1]))) return 0;
    int k = 0;
    for (std::size_t i = 1; i < label.size() && std::isdigit(static_cast<unsigned char>(label[i])); ++i) {
        if (k > 100000) return 0;
        k = k * 10 + (label[i] - '0');
    }
    return k;
}

StepRunner::StepRunner(LevelContainer& level, const StepViews& views) : level_(level), views_(views) {}

// The scripts capture only the numbers n and k, not the row or the clip, so each run works on what
// the view shows at that moment. Labels numbered beyond the rows get no script.
void StepRunner::bind(int n) {
    auto clip = views_.stepClip(n);
    const StepSheet* sheet = views_.sheet(n);
    if (!clip || !sheet) return;
    for (const FrameLabel& label : clip->labels()) {
        const int k = stepLabelNumber(label.name);
        if (k < 1) continue;
        if (label.name[0] == 'a' && static_cast<std::size_t>(k) <= sheet->steps.size())
            clip->addFrameScript(label.frame, [this, n, k] { run(n, k); });
        else if (label.name[0] == 's' && static_cast<std::size_t>(k) <= sheet->soundCues.size())
            clip->addFrameScript(label.frame, [this, n, k] { soundCue(n, k); });
    }
}

// Keep matches neither branch and leaves input as the previous step left it.
void StepRunner::applyInput(StepInput input) {
    if (input == StepInput::Release)
        level_.enabletrue();
    else if (input == StepInput::Lock)
        level_.enablefalse("the close-up moves");
}

void armStepPickups(LevelContainer& level, const std::shared_ptr<DisplayObject>& root,
                    const std::vector<StepPickup>& pickups) {
    for (const StepPickup& p : pickups) {
        auto clip = art::at(root, p.clip);
        if (!clip) continue;
        const int value = level.var(p.variable);
        // With takenAt 2, a value of 1 still arms the clip and passes 1 on; a value of 2 hides it.
        // Hiding needs no object layer, arming does.
        if (value >= p.takenAt) {
            clip->setVisible(false);
            continue;
        }
        if (LevelObjectLayer* layer = LevelObjectLayer::in(level))
            layer->object_takenfun(p.slot, clip, p.object, p.variable, value);
    }
}

void StepRunner::applyPickups(const std::shared_ptr<DisplayObject>& root, const std::vector<StepPickup>& pickups) {
    armStepPickups(level_, root, pickups);
}

// k is at least 1 because bind() skips lower numbers, so k - 1 is a valid index once the upper
// bound is checked.
void StepRunner::soundCue(int n, int k) {
    const StepSheet* sheet = views_.sheet(n);
    if (!sheet || level_.detached() || static_cast<std::size_t>(k) > sheet->soundCues.size()) return;
    level_.sounds().playsoundk(sheet->soundCues[static_cast<std::size_t>(k - 1)]);
}

void StepRunner::waitForObject(const std::shared_ptr<Clip>& clip, const StepSheet& sheet) {
    if (auto area = art::at(clip, sheet.needArea))
        area->addEventListener(EventType::PointerDown, "needobjtext", [this](Event&) { level_.texts().needobjtext(); });
    // The press listener is already in place here, so a sheet without the sparkle still answers
    // presses.
    if (!sheet.needSparkle) return;
    if (auto spark = art::at(clip, "spark"); spark && level_.panels().spark1) spark->addChild(level_.panels().spark1);
}

void StepRunner::run(int n, int k) {
    const StepSheet* sheet = views_.sheet(n);
    auto clip = views_.stepClip(n);
    if (!sheet || !clip || level_.detached() || static_cast<std::size_t>(k) > sheet->steps.size()) return;
    const StepRow& step = sheet->steps[static_cast<std::size_t>(k - 1)];
    LevelObjectLayer* layer = LevelObjectLayer::in(level_);
    clip->stop();
    applyInput(step.input);
    // An empty handBackWhen counts as true. This runs before the done test, so a step that is
    // jumped over still hands its objects back.
    if (layer && (!step.handBackWhen || step.handBackWhen(level_)))
        for (int object : step.handBack) layer->visibletrue(object);
    for (const std::string& effect : step.entryEffects) level_.sounds().playsoundk(effect);
    if (step.enter) step.enter(level_);
    const std::string label = "a" + std::to_string(k);
    // Tested after `enter`, so a value that action sets already counts. With steps done at 1, 2
    // and 3 and the variable at 2, the clip goes from a1 to a2 to a3 and waits there. The return
    // keeps a finished step from arming anything, even when there is no next label to jump to.
    if (step.done && step.done->holds(level_)) {
        const std::string next = "a" + std::to_string(k + 1);
        if (clip->hasLabel(next)) clip->gotoAndStop(next);
        return;
    }
    applyPickups(views_.pathRoot(n), step.pickups);
    if (step.waitsForObject) waitForObject(clip, *sheet);
    // A named child that is not in the clip leaves the step without a click trigger; it does not
    // fall back to the whole clip.
    if (step.click && layer) {
        auto target =
            step.click->child.empty() ? std::shared_ptr<DisplayObject>(clip) : art::at(clip, step.click->child);
        if (target)
            layer->Click_Movefun(clip, target, step.click->variable, label, step.click->sound,
                                 level_.var(step.click->variable));
    }
    // The autoPlay test comes before the arrive sets, so it sees the variables as they were on
    // arrival, while the openPage test below sees them after those sets.
    if (step.autoPlay && step.autoPlay->when.holds(level_)) startAutoPlay(n, k, *step.autoPlay);
    applySets(level_, step.arrive);
    if (step.openPage && step.openPage->when.holds(level_)) level_.dialogue().open(step.openPage->page);
    if (step.chainTo > 0 && chainOpen_) chainOpen_(step.chainTo);
    if (step.then) step.then(level_);
    if (step.link) {
        if (auto child = art::at(clip, step.link->child)) {
            // The panel number is copied, so the listener does not depend on the row when it is
            // pressed later.
            const int panel = step.link->panel;
            child->addEventListener(EventType::PointerDown, "openLinkedPanel", [this, panel](Event&) {
                level_.hints().GlowVisFalseFun();
                if (chainOpen_) chainOpen_(panel);
            });
        }
    }
    if (step.selfEnd && selfEnd_) selfEnd_();
}

void StepRunner::startAutoPlay(int n, int k, const StepAutoPlay& play) {
    auto clip = views_.stepClip(n);
    if (!clip) return;
    // The entry is created on first use and kept in the map, so later waits of view n reuse its
    // visit.
    Wait& wait = waits_[n];
    if (!wait.visit) wait.visit = std::make_unique<ScreenVisit>(level_);
    const std::string from = "a" + std::to_string(k);
    const double playMs =
        play.playFromFrame > 0 ? level_.msToNextScript(clip, play.playFromFrame) : level_.msToNextScript(clip, from);
    // The lock's time covers the wait and the animation up to the next script: a delay of 500 ms
    // and 1200 ms of play give 1700 ms.
    InputLockHandle lock = level_.lockInput("the close-up moves", play.delayMs + playMs);
    // follow() keeps a running visit of the same clip, and with it the pending timer tested below;
    // enter() would drop that timer each time.
    wait.visit->follow(clip, [this, n]() -> std::shared_ptr<DisplayObject> { return views_.stepClip(n); });
    // One wait a clip: a step run again while its wait is pending (a set-up run twice over
    // the same clip) takes the lock afresh but does not start the animation twice.
    if (auto held = wait.lock.lock(); held && level_.loop().timerPending(wait.timer)) {
        *held = std::move(lock);
        return;
    }
    // The timer's function is the lasting owner of the handle, and wait.lock only observes it.
    // When the timer is dropped, the handle goes too and input is released.
    auto held = std::make_shared<InputLockHandle>(std::move(lock));
    wait.lock = held;
    wait.timer = wait.visit->after(play.delayMs, [this, n, from, play, held] {
        auto now = views_.stepClip(n);
        if (!now) return;
        // The animation's own steps release input.
        if (*held) (*held)->keep();
        held->reset();
        // Saved before the clip moves, so steps reached by the animation test the new values.
        applySets(level_, play.sets);
        if (!play.effect.empty()) level_.sounds().playsoundk(play.effect);
        if (play.playFromFrame > 0)
            now->gotoAndPlay(play.playFromFrame);
        else
            now->gotoAndPlay(from);
        level_.lockUntilNextScript(now);
    });
}

}  // namespace qm
