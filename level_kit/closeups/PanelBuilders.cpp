/*
 * Packs its arguments into a PanelSpec for a panel of steps or one of pickups; fields not set here
 * keep PanelSpec's own defaults.
 */
#include "level_kit/closeups/PanelBuilders.h"

#include <utility>

namespace qm {

PanelSpec stepPanel(int number, bool decoration, std::vector<std::string> cues, std::vector<StepRow> steps,
                    StepNeed need) {
    PanelSpec p;
    p.number = number;
    p.decoration = decoration;
    // Number 12 gives "mc12", the same name CloseUpPanels::setUp stops inside the panel's
    // container.
    p.stepClip = "mc" + std::to_string(number);
    p.needArea = std::move(need.area);
    p.needSparkle = need.sparkle;
    p.soundCues = std::move(cues);
    p.steps = std::move(steps);
    return p;
}

PanelSpec pickupPanel(int number, bool decoration, std::vector<StepPickup> pickups, PanelHolderOnSetUp holder,
                      StepInput input) {
    PanelSpec p;
    p.number = number;
    p.decoration = decoration;
    p.holder = holder;
    p.setUpInput = input;
    p.pickups = std::move(pickups);
    return p;
}

}  // namespace qm
