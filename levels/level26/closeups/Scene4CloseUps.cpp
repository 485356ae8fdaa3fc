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
#include "level_kit/closeups/PanelBuilders.h"
#include "level_kit/steps/StepBuilders.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level26/Level26Script.h"
#include "levels/level26/closeups/Level26CloseUps.h"
#include "levels/level26/objects/Level26ObjectTable.h"
#include "levels/level26/puzzles/AlternationPuzzle.h"

namespace qm {

namespace {

// Panels 35 and 39 start on their first frame with input on.
constexpr PanelHolderOnSetUp kLyingInPicture = PanelHolderOnSetUp::FirstFrameAndInput;

VarTest reached(const std::string& variable, int value) {
    return VarTest{{ge(variable, value)}};
}

}  // namespace

void addScene4CloseUps(CloseUpPanels& panels, LevelContainer&) {
    {
        PanelSpec p = stepPanel(34, false, {"cloth"}, {}, StepNeed::onHit());
        p.steps = {clickOn("puzzle34", 1), StepRow{.pickups = {level26Pickup(26)}}};
        panels.add(std::move(p));
    }
    panels.add(pickupPanel(35, true, {level26Pickup(27), level26Pickup(28), level26Pickup(29)}, kLyingInPicture,
                           StepInput::Keep));
    {
        // Cleaned, the sign rests showing the code of close-up 37's lock.
        PanelSpec p = stepPanel(36, false, {"bottlecap", "waterpour", "wipe", "writing"}, {}, StepNeed::onHit());
        p.steps = {clickOn("puzzle36", 1, "swoosh"), waitsFor("puzzle36", 2), waitsFor("puzzle36", 3), StepRow{}};
        panels.add(std::move(p));
    }
    {
        PanelSpec p = stepPanel(38, true, {"woodencub"}, {}, StepNeed::onHit());
        // The clue card, once bought with its hint, stays until the puzzle is solved.
        p.setUp = [&panels](LevelContainer& level) {
            art::visible(art::at(panels.container(38), "slide5"),
                         level.var("slide5") >= 1 && level.var("puzzle38") < 3);
        };
        StepRow puzzle{.done = reached("puzzle38", 3)};
        puzzle.then = AlternationPuzzle::arm;
        p.steps = {clickOn("puzzle38", 1), waitsFor("puzzle38", 2), std::move(puzzle),
                   StepRow{.pickups = {level26Pickup(31), level26Pickup(32)}}};
        panels.add(std::move(p));
    }
    panels.add(pickupPanel(39, false, {level26Pickup(33)}, kLyingInPicture, StepInput::Keep));
    {
        PanelSpec p = stepPanel(40, true, {"screwrem", "swoosh", "attach"}, {}, StepNeed::onHit());
        StepRow last;
        last.then = [](LevelContainer& level) { Level26Script::of(level).scenes().checkTask2(); };
        p.steps = {waitsFor("puzzle40", 1), waitsFor("puzzle40", 2), clickOn("puzzle40", 3, "Screwattach", "a1"),
                   clickOn("puzzle40", 4, {}, "b1"), std::move(last)};
        panels.add(std::move(p));
    }
}

}  // namespace qm
