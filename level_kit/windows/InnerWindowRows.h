#pragma once
// How an inner window of a level is declared: the steps of its content clip panell.mc as rows
// of the kit's step runner (steps/StepRows.h). Window k is the frame "iner<k>" of
// gameMc.panell; its content's labels "a1", "a2", ... are the steps and "s1", "s2", ... the
// sound cues; its children follow the step-clip conventions (objtext, spark, obj<id>). Paths
// in these rows are inside the content. A window's steps leave input released (the default
// rule), and a window opens a close-up over itself through a step's `link`.
#include <string>
#include <utility>
#include <vector>

#include "level_kit/steps/StepRows.h"

namespace qm {

struct InnerWindowSpec : StepSheet {
    int number = 0;
    // Runs last in the window's set-up, after its labels are bound (a window whose picture
    // depends on more than its steps: an overlay earned by a hint).
    LevelAction setUp{};
};

// Window `number` with its steps and sound cues.
inline InnerWindowSpec innerWindow(int number, std::vector<StepRow> steps, std::vector<std::string> soundCues = {}) {
    InnerWindowSpec w;
    w.number = number;
    w.steps = std::move(steps);
    w.soundCues = std::move(soundCues);
    return w;
}

// A step that waits for an object dropped on the window until `done` holds.
inline StepRow waitForObject(VarTest done) {
    return StepRow{.done = std::move(done), .waitsForObject = true};
}

}  // namespace qm
