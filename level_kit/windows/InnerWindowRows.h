#pragma once
// How an inner window of a level is declared: the steps of its content clip panell.mc as rows
// that InnerWindows walks. Window k is the frame "iner<k>" of gameMc.panell; its content's
// labels "a1", "a2", ... are the steps and "s1", "s2", ... the sound cues; its children follow
// the panel conventions (objtext, spark, obj<id>). Paths in these rows are inside the content.
//
// What a step does when the content arrives at "a<j>", in this order:
//   1. the content stops and input is released;
//   2. the objects to hand back come back to the bar while their test holds (nothing when the
//      bar already shows them);
//   3. while `done` holds: jump-and-stop to "a<j+1>", which runs the next step; nothing else;
//   4. pick-ups: a clip whose variable is at least takenAt is hidden, else armed on its slot
//      with the variable's current value;
//   5. waitsForObject: objtext answers presses with the window's need-object message and the
//      shared sparkle marker goes into spark (the drop itself is a drop row that plays the
//      content on from this label);
//   6. click: a click trigger on the whole content (its sound, the variable raised by one,
//      the content played on from this label, one progress step);
//   7. autoPlay, while its test holds: input locked, after the delay the values are saved,
//      the effect plays and the content plays on from this label;
//   8. the `then` action runs.
#include <optional>
#include <string>
#include <vector>

#include "level_runtime/EngineRows.h"
#include "level_kit/closeups/PanelRows.h"

namespace qm {

struct WindowClick {
    std::string sound{};     // level effect, "" none
    std::string variable{};  // raised from its current value by one
};

struct WindowStep {
    std::optional<VarTest> done{};
    std::vector<int> handBack{};
    LevelTest handBackWhen{};  // empty: always
    std::vector<PanelPickup> pickups{};
    bool waitsForObject = false;
    std::optional<WindowClick> click{};
    std::optional<StepAutoPlay> autoPlay{};
    LevelAction then{};
};

// A child of the content that, pressed at the window's last step, opens a close-up panel
// over the window (the chained opening, hint displays cleared first).
struct WindowPanelLink {
    std::string child{};
    int panel = 0;
};

struct InnerWindowSpec {
    int number = 0;
    std::vector<WindowStep> steps{};         // step j is steps[j-1], label "a<j>"
    std::vector<std::string> soundCues{};    // cue j is soundCues[j-1], label "s<j>"
    std::optional<WindowPanelLink> link{};
};

}  // namespace qm
