// The one-shot click trigger.
#include "level_objects/ClickTrigger.h"

#include <climits>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {
// Both listen and unlisten pass this key, so the handler added when arming is the one removed on a
// press or when another clip is armed.
constexpr const char* kKey = "Movieclip_clk_fun";
}

ClickTrigger::ClickTrigger(LevelObjectLayer& layer) : layer_(layer) {}

void ClickTrigger::Click_Movefun(const std::shared_ptr<DisplayObject>& anim,
                                 const std::shared_ptr<DisplayObject>& press, const std::string& variable,
                                 const std::string& label, const std::string& sound, int value) {
    LevelContainer& l = layer_.level();
    // One parameter set: a clip armed before keeps no handler that would now act for this one.
    if (auto before = Clk_Mcn.lock(); before && before != press) l.unlisten(before, EventType::PointerDown, kKey);
    // Both clips are held weakly: the trigger keeps neither alive, and armed() turns false by
    // itself once the press clip is destroyed.
    Clk_Mcl = anim;
    Clk_Mcn = press;
    Clk_vstr = variable;
    Clk_curLabel = label;
    Soundstr = sound;
    // The value to write is fixed at arming, so 0 is stored as 1. INT_MAX stays as it is, because
    // adding 1 would overflow a signed int.
    Clk_value = value < INT_MAX ? value + 1 : value;
    if (anim) anim->setButtonMode(true);
    l.listen(press, EventType::PointerDown, kKey, [this](Event&) { Movieclip_clk_fun(); });
}

void ClickTrigger::Movieclip_clk_fun() {
    LevelContainer& l = layer_.level();
    if (!Soundstr.empty()) l.sounds().playsoundk(Soundstr);
    l.enablefalse("what you pressed moves");
    l.hints().GlowVisFalseFun();
    l.setVar(Clk_vstr, Clk_value);
    if (auto press = Clk_Mcn.lock()) l.unlisten(press, EventType::PointerDown, kKey);
    // Forgetting the clip makes armed() false before the animation starts.
    Clk_Mcn.reset();
    if (auto anim = Clk_Mcl.lock()) {
        // Without the clip or its label nothing plays, yet the variable is already written and the
        // progress step below still counts.
        if (Clip* c = art::clip(anim); c && c->hasLabel(Clk_curLabel)) {
            c->gotoAndPlay(Clk_curLabel);
            l.lockUntilNextScript(anim);
        }
    }
    l.clock().NProgresscheck();
}

}  // namespace qm
