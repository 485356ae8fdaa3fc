/*
 * Shows the waiting reward and, when the player collects it, plays its animation, moves the level
 * to the game's scene and hands the reward over. Control runs from collect through step1 and step2
 * to handOver, and handingOver_ is up from the press until the hand-over. bind has to come first,
 * because each path is looked up under the screen it stores.
 */
#include "levels/level26/puzzles/RewardPanel.h"

#include <utility>

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"

namespace qm {

std::shared_ptr<DisplayObject> RewardPanel::at(const std::string& path) const {
    return art::at(screen_.lock(), "hidenpanel" + (path.empty() ? "" : "." + path));
}

void RewardPanel::bind(const std::shared_ptr<DisplayObject>& screen) {
    screen_ = screen;
    lock_.reset();
    handingOver_ = false;
    if (Clip* obj1 = art::clip(at("obj1"))) {
        if (obj1->hasLabel("a1")) obj1->addFrameScript("a1", [this] { step1(); });
        if (obj1->hasLabel("a2")) obj1->addFrameScript("a2", [this] { step2(); });
    }
}

void RewardPanel::show() {
    art::visible(at(""), true);
    auto obj1 = at("obj1");
    art::stop(obj1);
    art::visible(obj1, true);
    art::frame(obj1, 1);
    auto collect = at("collect");
    art::visible(collect, true);
    art::visible(at("panel"), true);
    level_.texts().showLanguageFrame(collect);
    if (collect) collect->setButtonMode(true);
    art::onPress(collect, spec_.collectKey, [this] { this->collect(); });
}

void RewardPanel::collect() {
    if (handingOver_) return;
    lock_ = level_.lockInput("the reward goes into the bag");
    if (spec_.clearsHints) level_.hints().GlowVisFalseFun();
    art::visible(at("collect"), false);
    art::visible(at("panel"), false);
    if (!spec_.sound.empty()) level_.sounds().playsoundk(spec_.sound);
    // Below 1 no reward is waiting, so the press only hides the button and panel and gives input
    // back.
    if (level_.var(spec_.variable) < 1) {
        lock_.reset();
        level_.enabletrue();
        return;
    }
    // The variable at 2 and the hand-over reach the record together, when the reward lands.
    handingOver_ = true;
    // Must come before setVar, since handOver releases the record only after the inventory change
    // has run.
    level_.holdRecord();
    level_.setVar(spec_.variable, 2);
    // Without an obj1, step1 goes straight on to step2, which needs both handingOver_ and the
    // variable at 2 to be set by now.
    step1();
}

void RewardPanel::step1() {
    Clip* obj1 = art::clip(at("obj1"));
    if (!obj1) {
        if (level_.var(spec_.variable) >= 2) step2();
        return;
    }
    obj1->stop();
    if (level_.var(spec_.variable) >= 2 && obj1->hasLabel("a1")) {
        obj1->gotoAndPlay("a1");
        level_.lockUntilNextScript(at("obj1"));  // its next step hands the reward over
    }
}

void RewardPanel::step2() {
    art::stop(at("obj1"));
    if (level_.var(spec_.variable) < 2 || !handingOver_) return;
    // If this scene change leads to closed(), the reward is handed over there and the handOver
    // call below finds the flag down.
    level_.gameMc->gotoAndStop(spec_.scene);
    handOver();
    lock_.reset();
    level_.enabletrue();
}

void RewardPanel::handOver() {
    // The flag drops before the callback runs, so step2 and closed() together hand over once per
    // collect.
    if (!std::exchange(handingOver_, false)) return;
    if (spec_.handOver) spec_.handOver();
    level_.releaseRecord();
}

void RewardPanel::closed() {
    lock_.reset();
    if (!level_.detached()) handOver();
}

}  // namespace qm
