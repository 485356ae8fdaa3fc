#pragma once
// A one-shot click trigger: a lever, a lid, a door. Armed by a step script:
//   Click_Movefun(anim, press, variable, label, sound, value)
// A press on `press`: the sound (level effect, "" none), input locked, variable := value + 1
// (memory and record), hint displays cleared, the press handler gone, `anim` plays from
// `label`, one progress step. The input stays locked until the step script at anim's next
// label calls enabletrue. One trigger is armed at a time: arming replaces the last one's
// parameters (and takes its press handler off the clip it was on).
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace qm {

class LevelObjectLayer;

class ClickTrigger {
public:
    explicit ClickTrigger(LevelObjectLayer& layer);

    void Click_Movefun(const std::shared_ptr<DisplayObject>& anim, const std::shared_ptr<DisplayObject>& press,
                       const std::string& variable, const std::string& label, const std::string& sound, int value);
    void Movieclip_clk_fun();
    bool armed() const { return !Clk_Mcn.expired(); }

private:
    LevelObjectLayer& layer_;
    std::weak_ptr<DisplayObject> Clk_Mcl, Clk_Mcn;
    std::string Clk_vstr, Clk_curLabel, Soundstr;
    int Clk_value = 0;
};

}  // namespace qm
