#include "level_kit/closeups/CloseUpPanels.h"

#include <stdexcept>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"
#include "level_runtime/Dialogue.h"

namespace qm {

namespace {
std::string n(int number) { return "n" + std::to_string(number); }
}  // namespace

CloseUpPanels::CloseUpPanels(LevelContainer& level, std::vector<SceneRangeRow> ranges)
    : level_(level), ranges_(std::move(ranges)) {}

void CloseUpPanels::add(PanelSpec spec) {
    if (spec.number < 1) throw std::invalid_argument("a close-up panel needs its frame number");
    const int number = spec.number;
    specs_[number] = std::move(spec);
}

const PanelSpec* CloseUpPanels::spec(int number) const {
    auto it = specs_.find(number);
    return it == specs_.end() ? nullptr : &it->second;
}

const SceneRangeRow* CloseUpPanels::rangeOf(const std::string& scene) const {
    for (const SceneRangeRow& row : ranges_)
        if (row.scene == scene) return &row;
    return nullptr;
}

std::shared_ptr<Clip> CloseUpPanels::panelClip() const {
    return level_.gameMc ? level_.gameMc->findAs<Clip>("panell") : nullptr;
}

int CloseUpPanels::frame() const {
    auto panel = panelClip();
    return panel ? panel->currentFrame() : 0;
}

bool CloseUpPanels::showing() const {
    auto panel = panelClip();
    return panel && panel->visible();
}

std::shared_ptr<DisplayObject> CloseUpPanels::container(int number) const {
    auto panel = panelClip();
    if (!panel || panel->currentFrame() != number) return nullptr;
    return panel->find(n(number));
}

std::shared_ptr<Clip> CloseUpPanels::stepClip(int number) const {
    const PanelSpec* s = spec(number);
    if (!s || s->stepClip.empty()) return nullptr;
    auto holder = container(number);
    auto found = art::at(holder, s->stepClip);
    return found && found->asClip() ? std::static_pointer_cast<Clip>(found) : nullptr;
}

// ---------------------------------------------------------------- opening

void CloseUpPanels::armHotspot(const std::shared_ptr<DisplayObject>& hotspot) {
    if (!hotspot) return;
    // Keyed: arming again on every refresh keeps one handler, so one press opens once.
    hotspot->addEventListener(EventType::PointerDown, "phitfun", [this](Event& e) { phitfun(e); });
}

void CloseUpPanels::phitfun(Event& event) {
    if (level_.detached() || !event.currentTarget) return;
    const std::string& name = event.currentTarget->name();
    if (name.size() <= 3) return;
    int number = 0;
    try {
        number = std::stoi(name.substr(3));
    } catch (const std::exception&) {
        return;
    }
    open(number);
}

void CloseUpPanels::open(int number) {
    auto panel = panelClip();
    if (!panel || level_.detached()) return;
    dropPendingOpen();
    art::alpha(art::at(level_.mcGamePlayUI, "s_hint"), 0.5);
    level_.hints().GlowVisFalseFun();
    level_.sounds().playsound("panel");
    panel->setVisible(true);
    panel->gotoAndStop(number);
    art::visible(panel->find("setx"), false);
    paneltweenend();
    moviefun();
}

void CloseUpPanels::paneltweenend() {
    bindClose();
    moviefun();
    level_.enabletrue();
    art::visible(art::at(level_.gameMc, "ss"), false);
}

void CloseUpPanels::bindClose() {
    auto panel = panelClip();
    auto but = art::at(panel, "but");
    if (!but) return;
    but->setVisible(true);
    but->addEventListener(EventType::PointerDown, "closezoom", [this](Event&) { closezoom(); });
}

void CloseUpPanels::showOn(int number) {
    auto panel = panelClip();
    if (!panel) return;
    panel->setVisible(true);
    panel->gotoAndStop("a" + std::to_string(number));
    bindClose();
}

void CloseUpPanels::chainOpen(int number) {
    if (level_.detached()) return;
    showOn(number);
    setUp(number);
}

void CloseUpPanels::openByCode(int number) {
    if (level_.detached()) return;
    showOn(number);
    setUp(number);
}

void CloseUpPanels::openLater(int number, double ms) {
    dropPendingOpen();
    pendingOpen_ = level_.after(ms, [this, number] {
        pendingOpen_ = 0;
        if (!showing()) openByCode(number);
    });
}

void CloseUpPanels::dropPendingOpen() {
    if (pendingOpen_ != 0) level_.clearTimer(pendingOpen_);
    pendingOpen_ = 0;
}

// ---------------------------------------------------------------- set-up

void CloseUpPanels::moviefun() {
    auto panel = panelClip();
    if (!panel) return;
    panel->stop();
    const SceneRangeRow* range = rangeOf(level_.gameMc->currentLabel());
    if (range && range->setUp.holds(panel->currentFrame())) setUp(panel->currentFrame());
}

void CloseUpPanels::setUp(int number) {
    const PanelSpec* s = spec(number);
    auto holder = container(number);
    if (!s || !holder) return;
    auto panel = panelClip();
    art::stop(holder);
    art::stop(art::at(holder, "mc" + std::to_string(number)));
    if (s->decoration) {
        auto decorationHolder = art::at(holder, "zoomUI2");
        if (decorationHolder && level_.zoomUI1) decorationHolder->addChild(level_.zoomUI1);
        art::noInput(decorationHolder, true);
    }
    if (auto steps = stepClip(number)) {
        steps->gotoAndStop(1);
        // A step bound from an earlier set-up may have moved the panel on at once.
        if (frame() != number) return;
    }
    if (s->exhausted && s->exhausted->holds(level_)) {
        art::visible(panel, false);
        if (!s->exhaustedKeepsInput) level_.enabletrue();
    }
    if (auto steps = stepClip(number)) {
        for (const FrameLabel& label : steps->labels()) {
            if (label.name.size() < 2) continue;
            int k = 0;
            try {
                k = std::stoi(label.name.substr(1));
            } catch (const std::exception&) {
                continue;
            }
            if (label.name[0] == 'a' && k >= 1 && static_cast<std::size_t>(k) <= s->steps.size())
                steps->addFrameScript(label.frame, [this, number, k] { runStep(number, k); });
            else if (label.name[0] == 's' && k >= 1 && static_cast<std::size_t>(k) <= s->soundCues.size())
                steps->addFrameScript(label.frame, [this, number, k] { soundCue(number, k); });
        }
    }
    applyPickups(number, s->pickups);
    applyInput(s->setUpInput);
    if (s->setUp) s->setUp(level_);
}

void CloseUpPanels::applyInput(PanelInput input) {
    if (input == PanelInput::Release) level_.enabletrue();
    else if (input == PanelInput::Lock) level_.enablefalse();
}

void CloseUpPanels::applyPickups(int number, const std::vector<PanelPickup>& pickups) {
    auto holder = container(number);
    for (const PanelPickup& p : pickups) {
        auto clip = art::at(holder, p.clip);
        if (!clip) continue;
        const int value = level_.var(p.variable);
        if (value >= p.takenAt) {
            clip->setVisible(false);
            continue;
        }
        if (arming_) arming_(p.slot, clip, p.object, p.variable, value);
    }
}

void CloseUpPanels::soundCue(int number, int k) {
    const PanelSpec* s = spec(number);
    if (!s || level_.detached()) return;
    level_.sounds().playsoundk(s->soundCues[static_cast<std::size_t>(k - 1)]);
}

void CloseUpPanels::runStep(int number, int k) {
    const PanelSpec* s = spec(number);
    auto steps = stepClip(number);
    if (!s || !steps || level_.detached()) return;
    const PanelStep& step = s->steps[static_cast<std::size_t>(k - 1)];
    steps->stop();
    applyInput(step.input);
    for (const std::string& effect : step.entryEffects) level_.sounds().playsoundk(effect);
    if (step.enter) step.enter(level_);
    if (step.done && step.done->holds(level_)) {
        const std::string next = "a" + std::to_string(k + 1);
        if (steps->hasLabel(next)) steps->gotoAndStop(next);
        return;
    }
    applyPickups(number, step.pickups);
    if (step.waitsForObject) {
        if (auto objtext = art::at(steps, "objtext"))
            objtext->addEventListener(EventType::PointerDown, "needobjtext",
                                      [this](Event&) { level_.texts().needobjtext(); });
        if (auto spark = art::at(steps, "spark"); spark && level_.spark1) spark->addChild(level_.spark1);
    }
    if (step.autoPlay && step.autoPlay->when.holds(level_)) startAutoPlay(number, k, *step.autoPlay);
    applySets(level_, step.arrive);
    if (step.openPage && step.openPage->when.holds(level_)) level_.dialogue().open(step.openPage->page);
    if (step.chainTo > 0) chainOpen(step.chainTo);
    if (step.then) step.then(level_);
    if (step.selfEnd) selfEnd();
}

void CloseUpPanels::startAutoPlay(int number, int k, const StepAutoPlay& play) {
    auto steps = stepClip(number);
    if (!steps) return;
    level_.enablefalse();
    // One wait per StepClip: a step run again while its wait is pending (the set-up of an
    // opening over the same frame) does not start the animation twice.
    auto& pending = waits_[number];
    if (pending.timer != 0 && pending.clip.lock() == steps) return;
    pending.clip = steps;
    const std::string from = "a" + std::to_string(k);
    pending.timer = level_.after(play.delayMs, [this, number, from, play, weak = std::weak_ptr<Clip>(steps)] {
        waits_[number].timer = 0;
        auto clip = weak.lock();
        // The panel left its frame meanwhile: its StepClip is gone and nothing plays.
        if (!clip || clip != stepClip(number)) return;
        applySets(level_, play.sets);
        if (!play.effect.empty()) level_.sounds().playsoundk(play.effect);
        if (play.playFromFrame > 0) clip->gotoAndPlay(play.playFromFrame);
        else clip->gotoAndPlay(from);
    });
}

// ---------------------------------------------------------------- closing

void CloseUpPanels::closezoom() {
    if (level_.detached()) return;
    auto panel = panelClip();
    level_.sounds().stopEffects();
    level_.clock().NewClickFun();
    art::alpha(art::at(level_.mcGamePlayUI, "s_hint"), 1);
    const std::string scene = level_.gameMc->currentLabel();
    const SceneRangeRow* range = rangeOf(scene);
    auto hideHintAndHand = [this] {
        art::visible(art::at(level_.gameMc, "mcHintContainer"), false);
        art::visible(art::at(level_.gameMc, "handmc"), false);
    };
    if (range && panel && range->close.holds(panel->currentFrame())) {
        art::visible(art::at(panel, "but"), false);
        panelcomplete();
        level_.reomvFin = false;
        level_.hints().GlowVisFalseFun();
        if (clearLastItem_) clearLastItem_();
        level_.script().updatecheckFun();
        if (range->closeSlidesDrawerIn) {
            auto drawer = art::at(level_.gameMc, "hiddenbox");
            if (drawer && drawer->x() >= 0) level_.drawer().slideClosed();
            level_.hints().GlowVisFalseFun();
        }
        hideHintAndHand();
    } else {
        if (panel) {
            panel->setVisible(false);
            panel->gotoAndStop(1);
        }
        level_.reomvFin = false;
        level_.hints().GlowVisFalseFun();
        if (clearLastItem_) clearLastItem_();
        hideHintAndHand();
    }
    level_.sounds().playsound("Mclosebtn");
}

void CloseUpPanels::panelcomplete() {
    art::visible(art::at(level_.gameMc, "ss"), false);
    if (auto panel = panelClip()) {
        panel->setVisible(false);
        panel->gotoAndStop(1);
    }
    level_.enabletrue();
    level_.script().updatecheckFun();
}

void CloseUpPanels::selfEnd() {
    art::visible(panelClip(), false);
    level_.script().updatecheckFun();
}

}  // namespace qm
