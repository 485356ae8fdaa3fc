#include "level_kit/windows/InnerWindows.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

InnerWindows::InnerWindows(LevelContainer& level, std::vector<InnerWindowSpec> specs) : level_(level) {
    for (InnerWindowSpec& s : specs) specs_[s.number] = std::move(s);
}

const InnerWindowSpec* InnerWindows::spec(int k) const {
    auto it = specs_.find(k);
    return it == specs_.end() ? nullptr : &it->second;
}

int InnerWindows::showing() const {
    Clip* panel = art::clip(art::at(level_.gameMc, "panell"));
    if (!panel || !panel->visible()) return 0;
    const std::string label = panel->currentFrameLabel();
    if (!label.starts_with("iner")) return 0;
    const int k = std::atoi(label.c_str() + 4);
    return spec(k) ? k : 0;
}

std::shared_ptr<Clip> InnerWindows::content() const {
    if (showing() == 0) return nullptr;
    return std::dynamic_pointer_cast<Clip>(art::at(level_.gameMc, "panell.mc"));
}

LabelHandlers InnerWindows::handlers() {
    LabelHandlers h;
    for (const auto& [k, s] : specs_) h.push_back({"iner" + std::to_string(k) + "Handler", [this, k = k] { setUp(k); }});
    return h;
}

void InnerWindows::setUp(int k) {
    const InnerWindowSpec* s = spec(k);
    auto mc = content();
    if (!s || !mc || showing() != k) return;
    mc->stop();
    mc->gotoAndStop(1);
    for (const FrameLabel& label : mc->labels()) {
        if (label.name.size() < 2) continue;
        const int j = std::atoi(label.name.c_str() + 1);
        if (label.name[0] == 'a' && j >= 1 && static_cast<std::size_t>(j) <= s->steps.size())
            mc->addFrameScript(label.frame, [this, k, j] { runStep(k, j); });
        else if (label.name[0] == 's' && j >= 1 && static_cast<std::size_t>(j) <= s->soundCues.size())
            mc->addFrameScript(label.frame, [this, k, j] {
                if (const InnerWindowSpec* w = spec(k); w && !level_.detached())
                    level_.sounds().playsoundk(w->soundCues[static_cast<std::size_t>(j - 1)]);
            });
    }
}

void InnerWindows::reopen(int k) {
    auto panel = art::at(level_.gameMc, "panell");
    if (!panel || !spec(k)) return;
    panel->setVisible(true);
    art::label(panel, "iner" + std::to_string(k));
    setUp(k);
}

void InnerWindows::runStep(int k, int j) {
    const InnerWindowSpec* s = spec(k);
    auto mc = content();
    if (!s || !mc || level_.detached()) return;
    const WindowStep& step = s->steps[static_cast<std::size_t>(j - 1)];
    mc->stop();
    level_.enabletrue();
    if (handBack_ && (!step.handBackWhen || step.handBackWhen(level_)))
        for (int object : step.handBack) handBack_(object);
    if (step.done && step.done->holds(level_)) {
        const std::string next = "a" + std::to_string(j + 1);
        if (mc->hasLabel(next)) mc->gotoAndStop(next);
        return;
    }
    for (const PanelPickup& p : step.pickups) {
        auto clip = art::at(mc, p.clip);
        if (!clip) continue;
        const int value = level_.var(p.variable);
        if (value >= p.takenAt) clip->setVisible(false);
        else if (pickup_) pickup_(p.slot, clip, p.object, p.variable, value);
    }
    if (step.waitsForObject) {
        if (auto objtext = art::at(mc, "objtext"))
            objtext->addEventListener(EventType::PointerDown, "needobjtext",
                                      [this](Event&) { level_.texts().needobjtext(); });
        if (auto spark = art::at(mc, "spark"); spark && level_.spark1) spark->addChild(level_.spark1);
    }
    if (step.click && click_)
        click_(mc, mc, step.click->variable, "a" + std::to_string(j), step.click->sound, level_.var(step.click->variable));
    if (step.autoPlay && step.autoPlay->when.holds(level_)) startAutoPlay(k, j, *step.autoPlay);
    if (step.then) step.then(level_);
    if (s->link && static_cast<std::size_t>(j) == s->steps.size()) {
        if (auto child = art::at(mc, s->link->child)) {
            const int panel = s->link->panel;
            child->addEventListener(EventType::PointerDown, "clickddfun11", [this, panel](Event&) { openLinkedPanel(panel); });
        }
    }
}

void InnerWindows::startAutoPlay(int k, int j, const StepAutoPlay& play) {
    level_.enablefalse();
    // A set-up run twice over the same content starts one wait only.
    if (wait_ != 0) return;
    const std::string from = "a" + std::to_string(j);
    wait_ = level_.after(play.delayMs, [this, k, from, play, weak = std::weak_ptr<Clip>(content())] {
        wait_ = 0;
        auto mc = weak.lock();
        // The window went meanwhile: its content is gone and nothing plays.
        if (!mc || mc != content() || showing() != k) return;
        applySets(level_, play.sets);
        if (!play.effect.empty()) level_.sounds().playsoundk(play.effect);
        mc->gotoAndPlay(from);
    });
}

void InnerWindows::openLinkedPanel(int panel) {
    level_.hints().GlowVisFalseFun();
    if (chainOpen_) chainOpen_(panel);
}

}  // namespace qm
