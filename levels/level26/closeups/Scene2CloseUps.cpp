// Close-ups 13 to 24 but the dial lock of 19: scene 2's hall ("main2"), where one object is
// handed on from close-up to close-up (13 gives the stick and the hex key, the stick reaches
// the glass dome behind the clock of 14, the dome opens the globe of 15 for the metal plate,
// the plate goes into the button board of 16, which waits for the button-pair puzzle before
// it gives the brake fluid), the lamp of 17 with its light cycle and the notice board of 18,
// which together tell the dial lock's code; and scene 3's yard ("main3"), where 20 to 23 give
// one object each and the tree of 24 fills the empty bucket.
//
// Every step is saved as it happens and every opening replays the steps from "a1", so a
// close-up left in the middle of its animation reopens at its last saved step: the drops
// save their variable as they start the animation, and what a step gives is offered again
// until it is taken.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/steps/StepBuilders.h"
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "levels/level26/closeups/Level26CloseUps.h"
#include "levels/level26/objects/Level26ObjectTable.h"

namespace qm {

namespace {

// The frames of the lamp of close-up 17: five lights, and a sixth that at once turns back to
// the first and counts a cycle.
constexpr int kLampLights = 5;

std::string mc(int number) {
    return "mc" + std::to_string(number);
}

// What every close-up of these scenes shares: stopped on its set-up, the decoration holder
// never takes a press, a waiting step answers on its `hit` and shows no sparkle.
PanelSpec panel(int number, bool decoration) {
    PanelSpec p;
    p.number = number;
    p.decoration = decoration;
    p.zoomHolderAlwaysInert = true;
    p.needArea = "hit";
    p.needSparkle = false;
    return p;
}

// Close-ups 14, 15 and 24: an object in, the picture plays, an object out.
PanelSpec dropAndTake(int number, bool decoration, std::vector<std::string> cues, int given) {
    PanelSpec p = panel(number, decoration);
    p.stepClip = mc(number);
    p.soundCues = std::move(cues);
    p.steps = {waitsFor("puzzle" + std::to_string(number), 1), offers(level26Pickup(given))};
    return p;
}

// Close-ups 20 to 23: one object lying in the picture.
PanelSpec pickupOnly(int number, bool decoration) {
    PanelSpec p = panel(number, decoration);
    p.holder = PanelHolderOnSetUp::FirstFrameAndInput;
    p.pickups = {level26Pickup(number)};
    return p;
}

// ---------------------------------------------------------------- close-up 16

// "a2": the plate is in and the board waits for its buttons. Before the button-pair puzzle is
// solved the step rests here with the way into its screen; once it is, the board opens (the
// step's auto-play) or, with the opening already saved, the done test moves on to "a3".
StepRow boardWaitsForItsPuzzle() {
    StepRow row;
    row.done = VarTest{{ge("puzzle51", 2), ge("puzzle16", 2)}};
    row.autoPlay = StepAutoPlay{.when = VarTest{{ge("puzzle51", 2)}}};
    return row;
}

// "a3": the board stands open, saved so before the brake fluid is offered (taking it sets 3).
StepRow boardOpen() {
    StepRow row = offers(level26Pickup(17));
    row.enter = [](LevelContainer& level) {
        if (level.var("puzzle16") < 2) level.setVar("puzzle16", 2);
    };
    return row;
}

// ---------------------------------------------------------------- close-up 17

std::shared_ptr<Clip> lampLight(CloseUpPanels& panels) {
    auto light = art::at(panels.stepClip(17), "mc17a");
    return light && light->asClip() ? std::static_pointer_cast<Clip>(light) : nullptr;
}

// A press on the mended lamp shows its next light; after the fifth it is back on the first
// and the cycle is known (the dial lock's clue). Nothing of the light itself is saved.
void nextLight(LevelContainer& level, Clip& light) {
    level.hints().GlowVisFalseFun();
    level.sounds().playsoundk("lightglow");
    light.gotoAndStop(light.currentFrame() + 1);
    if (light.currentFrame() <= kLampLights) return;
    level.setVar("puzzle17a", 1);
    light.gotoAndStop(1);
}

// "a3" (input back on as every step gives it): the light stops where it stands, on its first
// frame when the close-up has just opened, and takes presses.
void armLamp(CloseUpPanels& panels, LevelContainer& level) {
    auto light = lampLight(panels);
    if (!light) return;
    light->stop();
    light->addEventListener(EventType::PointerDown, "n17ffun", [&level, weak = std::weak_ptr<Clip>(light)](Event&) {
        if (auto l = weak.lock(); l && !level.detached()) nextLight(level, *l);
    });
}

}  // namespace

void addScene2CloseUps(CloseUpPanels& panels, LevelContainer&) {
    {
        PanelSpec p = panel(13, true);
        p.setUp = [&panels](LevelContainer&) { art::frame(art::at(panels.container(13), "mc13"), 1); };
        p.pickups = {level26Pickup(14), level26Pickup(13)};
        panels.add(std::move(p));
    }
    panels.add(dropAndTake(14, false, {"twostick"}, 15));
    panels.add(dropAndTake(15, false, {"attach", "globeopen"}, 16));
    {
        PanelSpec p = panel(16, true);
        p.stepClip = mc(16);
        p.soundCues = {"metalslide"};
        p.steps = {waitsFor("puzzle16", 1), boardWaitsForItsPuzzle(), boardOpen()};
        panels.add(std::move(p));
    }
    {
        PanelSpec p = panel(17, true);
        p.stepClip = mc(17);
        p.soundCues = {"swooshattach", "attach"};
        p.steps = {waitsFor("puzzle17", 1), waitsFor("puzzle17", 2),
                   StepRow{.then = [&panels](LevelContainer& level) { armLamp(panels, level); }}};
        panels.add(std::move(p));
    }
    {
        PanelSpec p = panel(18, true);
        p.setUpSets = {{"puzzle18", 1}};
        panels.add(std::move(p));
    }
    panels.add(pickupOnly(20, false));
    panels.add(pickupOnly(21, false));
    panels.add(pickupOnly(22, true));
    panels.add(pickupOnly(23, true));
    panels.add(dropAndTake(24, true, {"watertake"}, 24));
}

}  // namespace qm
