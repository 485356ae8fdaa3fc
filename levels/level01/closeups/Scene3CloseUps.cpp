// Close-ups 24 to 28: scene "main3".
#include "levels/level01/closeups/Scene3CloseUps.h"

#include <string>
#include <utility>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/drawer/DrawerTrial.h"
#include "level_kit/steps/StepBuilders.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level01/closeups/CloseUpActions.h"
#include "levels/level01/closeups/DialLocks.h"

namespace qm {

namespace {

// Panel 28's two part clips show the parts already fitted.
void showFittedParts(CloseUpPanels& panels, LevelContainer& level) {
    auto steps = panels.stepClip(28);
    auto l1 = art::at(steps, "l1");
    auto l2 = art::at(steps, "l2");
    art::visible(l1, false);
    art::visible(l2, false);
    if (level.var("puzzle28a") >= 1) art::visible(l1, true);
    if (level.var("puzzle28b") >= 1) art::visible(l2, true);
}

// Close-up 27's six keyholes a1 to a6, fed from the secret drawer once the hidden-object
// game's reward is taken (level 1's drawer rows: key 5 is the right one). A wrong key melts in
// its keyhole and is lost for good (message 23); its keyhole shows its start again at the next
// opening, with the need-object prompt and the sparkle. Key 5 opens the back of the fireplace
// on object 43 and the drawer slides away; at every later opening its keyhole shows its end
// again, object 43 is offered until it is taken, and the drawer slides shut once more.
const DrawerTrialRows& keySlotRows() {
    static const DrawerTrialRows rows{
        .itemClip = "a<k>",
        .itemSound = "watersound",
        .rightDone = {{ge("puzzle27", 2)}},
        .startReleasesInput = true,
        .rightSlidesFromAnywhere = true,
        .waiting =
            [](CloseUpPanels& panels, LevelContainer& level, int) {
                auto steps = panels.stepClip(27);
                if (auto objtext = art::at(steps, "objtext"))
                    objtext->addEventListener(EventType::PointerDown, "needobjtext",
                                              [&level](Event&) { level.texts().needobjtext(); });
                if (auto spark = art::at(steps, "spark"); spark && level.panels().spark1)
                    spark->addChild(level.panels().spark1);
            },
        .wrongEnd = [](CloseUpPanels&, LevelContainer& level, int) { level.texts().MFuntxt(23); },
        .rightEnd =
            [](CloseUpPanels& panels, LevelContainer& level, int) {
                auto steps = panels.stepClip(27);
                art::visible(art::at(steps, "objtext"), false);
                art::visible(art::at(level.gameMc, "handmc"), false);
                art::visible(art::at(steps, "obj43"), true);
                closeups::offerObject(panels, level, 27, "mc27.mc27a.obj43", 43, "puzzle27", 3);
            },
    };
    return rows;
}

// The large gear lies behind the locked back of the fireplace: it shows, and can be taken,
// only once the right key has opened it.
void armKeySlots(CloseUpPanels& panels, LevelContainer& level) {
    if (level.var("puzzle27") < 2) art::visible(art::at(panels.stepClip(27), "obj43"), false);
    DrawerTrial::arm(panels, level, keySlotRows());
}

}  // namespace

void Scene3CloseUps::add(CloseUpPanels& panels) {
    {
        // Objects 35 to 38, one per step and only in that order; the drops at "a3" and "a4"
        // must land on objtext. puzzle24 is also the clue of panel 25's lock.
        PanelSpec p;
        p.number = 24;
        p.stepClip = "mc24.mc24a";
        p.soundCues = {"cloth", "bottleopen1", "liquid1", "knifeslide", "writing"};
        for (int k = 1; k <= 4; ++k) p.steps.push_back(waitsFor("puzzle24", k));
        p.steps.push_back(StepRow{});
        panels.add(std::move(p));
    }
    panels.add(DialLocks::panel(panels, panel25Lock(), "slide3", "", 40));
    {
        PanelSpec p;
        p.number = 26;
        p.decoration = false;
        p.stepClip = "mc26.mc26a";
        p.steps = {waitsFor("puzzle26", 1), StepRow{.pickups = {{"mc26.mc26a.obj41", 41, "puzzle26", 2, 1}}}};
        panels.add(std::move(p));
    }
    {
        // The fire burns whenever the panel opens; object 39 melts the seal, then the keys.
        PanelSpec p;
        p.number = 27;
        p.stepClip = "mc27.mc27a";
        p.steps = {
            StepRow{.entryEffects = {"fire"}, .done = VarTest{{ge("puzzle27", 1)}}, .waitsForObject = true},
            StepRow{.then = [&panels](LevelContainer& level) { armKeySlots(panels, level); }},
        };
        panels.add(std::move(p));
    }
    {
        // Objects 41 and 43 are fitted in either order (the drop table's two-part target).
        PanelSpec p;
        p.number = 28;
        p.decoration = false;
        p.stepClip = "mc28.mc28a";
        p.soundCues = {"boxopen"};
        p.steps = {
            StepRow{.done = VarTest{{ge("puzzle28", 1)}},
                    .then =
                        [&panels](LevelContainer& level) {
                            closeups::armTapOnPicture(panels, level, 28, "puzzle28", "sound59");
                        }},
            StepRow{.done = VarTest{{ge("puzzle28", 2)}},
                    .waitsForObject = true,
                    .enter = [&panels](LevelContainer& level) { showFittedParts(panels, level); }},
            StepRow{.pickups = {{"mc28.mc28a.obj42", 42, "puzzle28", 3, 1}}},
        };
        panels.add(std::move(p));
    }
}

}  // namespace qm
