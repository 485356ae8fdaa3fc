#pragma once
// The two close-up panels most levels have many of: a picture whose steps run on its content
// clip mc<N>, and a picture with objects lying in it and no steps.
#include <string>
#include <vector>

#include "level_kit/closeups/PanelRows.h"

namespace qm {

// Where a step waiting for an object answers presses (the sheet's needArea) and whether the
// sparkle marker shows there.
struct StepNeed {
    std::string area = "objtext";
    bool sparkle = true;
    // The picture's own `hit` area, with no sparkle.
    static StepNeed onHit() { return StepNeed{"hit", false}; }
};

// Panel `number` whose steps run on mc<number>, with its sound cues.
PanelSpec stepPanel(int number, bool decoration, std::vector<std::string> cues, std::vector<StepRow> steps,
                    StepNeed need = {});

// Panel `number` with no steps whose objects are armed by its set-up (each hidden once taken);
// `holder` and `input` are what the set-up does with the panel clip and the input.
PanelSpec pickupPanel(int number, bool decoration, std::vector<StepPickup> pickups,
                      PanelHolderOnSetUp holder = PanelHolderOnSetUp::Stop, StepInput input = StepInput::Release);

}  // namespace qm
