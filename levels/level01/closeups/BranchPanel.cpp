#include "levels/level01/closeups/BranchPanel.h"

#include <utility>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level01/closeups/CloseUpActions.h"

namespace qm {

namespace {
constexpr int kWaitMessage = 4;
}  // namespace

void BranchPanel::answerHotByDrop(LevelContainer& level) {
    art::visible(art::at(level.gameMc, "atxt"), false);
    level.setVar("puzzle1l", 1);
    level.setVar("ipuzzle9a", 1);
    level.setBranch(true);
    level.chooseWalkthroughLink();
}

void BranchPanel::add(CloseUpPanels& panels, std::function<void(LevelContainer&)> showQuestion) {
    PanelSpec p;
    p.number = kPanel;
    p.decoration = false;
    p.stepClip = "mc16.mc16a";
    p.steps = {
        StepRow{.done = VarTest{{ge("puzzle16", 1)}},
                .then =
                    [show = std::move(showQuestion)](LevelContainer& level) {
                        if (level.var("ipuzzle9a") >= 1) return;
                        if (show)
                            show(level);
                        else
                            art::visible(art::at(level.gameMc, "atxt"), true);
                    }},
        // The cage's animation raises nothing by itself: puzzle16 goes to 2 with the hand-over
        // at "a3", so a level left while the cage opens finds object 44 and the way in again.
        StepRow{.done = VarTest{{ge("puzzle16", 2)}},
                .autoPlay = StepAutoPlay{.when = VarTest{{ge("ipuzzle9", 2)}}, .effect = "flowermove"},
                .enter =
                    [](LevelContainer& level) {
                        if (level.var("puzzle16") >= 1 && level.var("ipuzzle9a") < 1) answerHotByDrop(level);
                        // "Something is missing here" only while the bird still waits: with
                        // the potted flower at hand the cage goes on to take it.
                        if (level.var("puzzle16") < 2 && level.var("ipuzzle9") < 2) level.texts().MFuntxt(kWaitMessage);
                    }},
        StepRow{.input = StepInput::Lock,
                .then =
                    [&panels](LevelContainer& level) {
                        art::visible(art::at(level.gameMc, "ss"), true);
                        level.explainLock("the bird takes the potted flower", kHandOverDelayMs);
                        // The hand-over lands even with the close-up left: it saves the
                        // shield's way on and gives input back.
                        panels.visit(kPanel).afterEvenIfLeft(kHandOverDelayMs, [&panels, &level] {
                            level.enabletrue();
                            LevelObjectLayer* objects = LevelObjectLayer::in(level);
                            // Object 44 goes, and with puzzle16 at 2 the scene refresh takes
                            // object 24: the record takes all of it with object 27's landing.
                            level.holdRecord();
                            if (level.var("puzzle16") < 2) level.setVar("puzzle16", 2);
                            if (objects) objects->visiblefalse(44);
                            panels.selfEnd();
                            if (level.var("puzzle16") >= 3) {
                                art::visible(art::at(level.gameMc, "ss"), false);
                            } else if (objects && !(objects->pickups().flying() && objects->pickups().CCnum == 27)) {
                                // A flight of it already under way owns the shield and raises
                                // puzzle16 to 3 when it lands.
                                objects->clickFunction(27, "puzzle16", level.var("puzzle16"));
                            }
                            level.releaseRecord();
                        });
                    }},
    };
    panels.add(std::move(p));
}

}  // namespace qm
