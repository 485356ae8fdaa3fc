// Scene 1's close-ups 1 to 12 but the reel lock 9 (LockCloseUps.cpp) and the picture 10,
// which has no set-up: the six tool finds of panels 1 to 6 (ToolFinds), the step panels 5, 6
// and 7, the view 8, the tool box 11 (tried with the drawer's tools on the kit's DrawerTrial) and the door's key slot
// 12, which achieves task 1.
#include <string>
#include <utility>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/closeups/PanelBuilders.h"
#include "level_kit/drawer/DrawerTrial.h"
#include "level_kit/steps/StepBuilders.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/TaskBoard.h"
#include "levels/level26/closeups/Level26CloseUps.h"
#include "levels/level26/closeups/ToolFinds.h"
#include "levels/level26/objects/Level26ObjectTable.h"

namespace qm {

namespace {

// Close-up 11's locked box, tried with the six tools of the secret drawer (level 26's drawer
// rows: tool 6, the box key, is the right one). A wrong tool shows its failure on the fail
// panel, once: at every later opening its clip shows its end again, without a word. The key
// sends the drawer away and opens the box; a level left while it turns opens the box at the
// next opening (its variable was saved at the drop), so object 10 is never lost.
const DrawerTrialRows& toolBoxRows() {
    static const DrawerTrialRows rows{
        .itemClip = "h<k>",
        .itemSound = "h<k>",
        .rightDone = {{ge("puzzle76", 1)}},
        .triedShowTheirEnd = true,
        .wrongEnd =
            [](CloseUpPanels&, LevelContainer& level, int k) {
                const std::string tool = "puzzle7" + std::to_string(k);
                if (level.var(tool) >= 2) return;
                level.setVar(tool, 2);
                level.texts().showFailPanel(k);
            },
        .rightEnd =
            [](CloseUpPanels& panels, LevelContainer& level, int k) {
                if (level.var("puzzle7" + std::to_string(k)) < 1) return;
                ToolFinds::captionBag(level);
                level.setVar("puzzle11", 1);
                if (auto box = panels.stepClip(11)) box->gotoAndStop("a2");
            },
    };
    return rows;
}

// The box open: its magnet gone once object 10 is taken.
void openToolBox(CloseUpPanels& panels, LevelContainer& level) {
    if (level.var("puzzle11") < 2) return;
    auto magnet = art::at(panels.stepClip(11), "magnet");
    art::visible(magnet, false);
    art::alpha(magnet, 0);
}

LevelAction armFind(CloseUpPanels& panels, int panel) {
    return [&panels, panel](LevelContainer& level) { ToolFinds::arm(panels, level, panel); };
}

// Panels 1 to 4: nothing but the tool to find.
PanelSpec findPanel(CloseUpPanels& panels, int n) {
    PanelSpec p;
    p.number = n;
    p.decoration = false;
    p.setUp = armFind(panels, n);
    return p;
}

// Panel 12's last step: the key in the slot achieves task 1 once.
void reportTask1(LevelContainer& level) {
    if (level.var("tasvar1") >= 1 || level.var("puzzle12") < 1) return;
    level.setVar("tasvar1", 1);
    level.tasks().taskappearfun();
}

}  // namespace

void addScene1CloseUps(CloseUpPanels& panels, LevelContainer&) {
    for (int n = 1; n <= 4; ++n) panels.add(findPanel(panels, n));
    // The cupboard: a tap opens it on object 6 and the steel rope, taken in either order.
    // Their finds' place counts the tools from the first look, before the find is in reach.
    PanelSpec cupboard =
        stepPanel(5, false, {"rope"}, {clickOn("puzzle5", 1), offers(level26Pickup(6, "a5"), armFind(panels, 5))},
                  StepNeed::onHit());
    cupboard.setUp = [&panels](LevelContainer& level) { ToolFinds::captionPlace(panels, level, 5); };
    panels.add(std::move(cupboard));
    // The sink: object 6 tied on brings up the magnet.
    PanelSpec sink =
        stepPanel(6, false, {"ropeknot"},
                  {waitsFor("puzzle6", 1, StepInput::Keep), StepRow{.then = armFind(panels, 6)}}, StepNeed::onHit());
    sink.setUp = [&panels](LevelContainer& level) { ToolFinds::captionPlace(panels, level, 6); };
    panels.add(std::move(sink));
    // The bookcase: two taps bring the book down and open it on object 1.
    panels.add(stepPanel(7, true, {"bookcome", "bookopen"},
                         {clickOn("puzzle7", 1), clickOn("puzzle7", 2), offers(level26Pickup(1, "a7"))},
                         StepNeed::onHit()));
    {
        // The view out of the window: looked at is all.
        PanelSpec p;
        p.number = 8;
        p.holder = PanelHolderOnSetUp::Keep;
        p.setUpSets = {{"puzzle8", 1}};
        panels.add(std::move(p));
    }
    {
        // The tool box; every opening shows the reel code of close-up 9, so it counts as seen.
        PanelSpec p = stepPanel(
            11, true, {},
            {StepRow{.done = VarTest{{ge("puzzle11", 1)}},
                     .waitsForObject = true,
                     .then = [&panels](LevelContainer& level) { DrawerTrial::arm(panels, level, toolBoxRows()); }},
             offers(level26Pickup(10, "a11"), [&panels](LevelContainer& level) { openToolBox(panels, level); })},
            StepNeed::onHit());
        p.setUpSets = {{"puzzle11a", 1}};
        panels.add(std::move(p));
    }
    // The door's key slot: object 11 goes in.
    panels.add(
        stepPanel(12, true, {"keyinsert"}, {waitsFor("puzzle12", 1), StepRow{.then = reportTask1}}, StepNeed::onHit()));
}

}  // namespace qm
