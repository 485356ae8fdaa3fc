// Close-ups 34 to 40 of the garage, scene "main4" (close-up 37's dial lock is LockCloseUps):
//   34  the shelf: a tap lifts the cloth, the jack handle (26) lies under it
//   35  the cleaning things: the white bottle, the duster and the spark plug (27, 28, 29) in any order
//   36  the grimy sign: a tap, then the white bottle, then the duster; cleaned, it shows the dial code
//   38  the wooden blocks: a tap, the spark plug, the alternation puzzle, then coolant and
//       engine oil (31, 32)
//   39  the corner: the radiator cap (33)
//   40  the flat wheel: the wheel brace (30), the spare wheel (34), two nuts tightened; its
//       last step asks whether the car is repaired (task 2)
// Every step's progress is its panel's variable, saved when the step is taken, so a panel
// opened again replays to the first step not yet done.
#include <string>
#include <utility>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level26/Level26Script.h"
#include "levels/level26/puzzles/AlternationPuzzle.h"
#include "levels/level26/closeups/Level26CloseUps.h"
#include "levels/level26/objects/Level26ObjectTable.h"

namespace qm {

namespace {

// A panel whose steps run on its content clip mc<N>; a place still waiting for an object
// answers presses on its `hit` with the panel's message.
PanelSpec steppedPanel(int number, bool decoration, std::vector<std::string> soundCues) {
    PanelSpec p;
    p.number = number;
    p.decoration = decoration;
    p.stepClip = "mc" + std::to_string(number);
    p.soundCues = std::move(soundCues);
    p.needArea = "hit";
    p.needSparkle = false;
    return p;
}

// A panel without steps whose objects lie in its picture: each hidden once taken.
PanelSpec pickupPanel(int number, bool decoration, std::vector<int> objects) {
    PanelSpec p;
    p.number = number;
    p.decoration = decoration;
    p.holder = PanelHolderOnSetUp::FirstFrameAndInput;
    for (int object : objects) p.pickups.push_back(level26Pickup(object));
    return p;
}

VarTest reached(const std::string& variable, int value) { return VarTest{{ge(variable, value)}}; }

// A tap on the whole picture (or on its child) plays it on from the step.
StepRow tapStep(const std::string& variable, int doneAt, std::string sound = {}, std::string child = {}) {
    return StepRow{.done = reached(variable, doneAt),
                   .click = StepClick{std::move(sound), variable, std::move(child)}};
}

StepRow dropStep(const std::string& variable, int doneAt) {
    return StepRow{.done = reached(variable, doneAt), .waitsForObject = true};
}

}  // namespace

void addScene4CloseUps(CloseUpPanels& panels, LevelContainer&) {
    {
        PanelSpec p = steppedPanel(34, false, {"cloth"});
        p.steps = {tapStep("puzzle34", 1), StepRow{.pickups = {level26Pickup(26)}}};
        panels.add(std::move(p));
    }
    panels.add(pickupPanel(35, true, {27, 28, 29}));
    {
        // Cleaned, the sign rests showing the code of close-up 37's lock.
        PanelSpec p = steppedPanel(36, false, {"bottlecap", "waterpour", "wipe", "writing"});
        p.steps = {tapStep("puzzle36", 1, "swoosh"), dropStep("puzzle36", 2), dropStep("puzzle36", 3), StepRow{}};
        panels.add(std::move(p));
    }
    {
        PanelSpec p = steppedPanel(38, true, {"woodencub"});
        // The clue card, once bought with its hint, stays until the puzzle is solved.
        p.setUp = [&panels](LevelContainer& level) {
            art::visible(art::at(panels.container(38), "slide5"),
                         level.var("slide5") >= 1 && level.var("puzzle38") < 3);
        };
        StepRow puzzle{.done = reached("puzzle38", 3)};
        puzzle.then = AlternationPuzzle::arm;
        p.steps = {tapStep("puzzle38", 1), dropStep("puzzle38", 2), std::move(puzzle),
                   StepRow{.pickups = {level26Pickup(31), level26Pickup(32)}}};
        panels.add(std::move(p));
    }
    panels.add(pickupPanel(39, false, {33}));
    {
        PanelSpec p = steppedPanel(40, true, {"screwrem", "swoosh", "attach"});
        StepRow last;
        last.then = [](LevelContainer& level) { Level26Script::of(level).scenes().checkTask2(); };
        p.steps = {dropStep("puzzle40", 1), dropStep("puzzle40", 2), tapStep("puzzle40", 3, "Screwattach", "a1"),
                   tapStep("puzzle40", 4, {}, "b1"), std::move(last)};
        panels.add(std::move(p));
    }
}

}  // namespace qm
