#pragma once
// The steps of a level's content clips, as rows that StepRunner walks. A close-up panel's
// StepClip and an inner window's content clip are both such clips: their frame labels "a1",
// "a2", ... are the steps (step k is steps[k-1]) and "s1", "s2", ... the sound cues (cue k is
// soundCues[k-1]); their children objtext (the tap area of a place that still needs an
// object) and spark (the holder of the sparkle marker) serve the steps that wait for an
// object.
//
// What a step does when its clip arrives at "a<k>", in this order:
//   1. the clip stops; the input rule applies (release, lock or keep);
//   2. the objects to hand back come back to the bar while their test holds (nothing when the
//      bar already shows them);
//   3. the entry effects play (one effect channel: a later one cuts an earlier one), and the
//      `enter` action runs;
//   4. while `done` holds: jump-and-stop to "a<k+1>", which runs the next step; nothing else;
//   5. pick-ups: a clip whose variable is at least takenAt is hidden, else armed on its slot
//      with the variable's current value (taking it sets value + 1);
//   6. waitsForObject: the sheet's needArea (objtext unless it names another, level 26's
//      `hit`) answers presses with the need-object message and, unless the sheet says not,
//      the shared sparkle marker goes into spark (the drop itself is a drop row that plays the clip on
//      from this label);
//   7. click: a click trigger on the whole clip or on its named child (its sound, the
//      variable raised by one, the clip played on from this label, one progress step);
//   8. autoPlay, while its test holds: input locked, after delayMs the sets are saved, the
//      effect plays and the clip plays on from its own label (or from playFromFrame);
//   9. arrive sets are saved; openPage shows a dialogue page while its test holds;
//  10. chainTo opens close-up panel M over this view (no opening sound, input and s_hint as
//      they are); link makes a child of the clip open panel M when pressed, hint displays
//      cleared first;
//  11. the `then` action runs; selfEnd hides the close-up and refreshes the scene.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_runtime/EngineRows.h"

namespace qm {

enum class StepInput { Keep, Release, Lock };

// An object clip of a view: hidden while `variable` >= takenAt, else armed on pick-up slot
// `slot` (1 object_takenfun, 2..9 object_takenfun2..9) with the variable's current value.
struct StepPickup {
    std::string clip{};  // path inside the view's root (see the view's rows)
    int object = 0;
    std::string variable{};
    int takenAt = 1;
    int slot = 1;
};

// A step that starts its own animation: no player action, a short wait with input locked.
struct StepAutoPlay {
    VarTest when{};  // only while this holds; otherwise the step waits
    double delayMs = 0;
    VarSets sets{};         // saved when the wait ends
    std::string effect{};   // level effect played when the wait ends ("" none)
    int playFromFrame = 0;  // 0: play on from the step's own label; else from this frame
};

// A dialogue page shown by a step while `when` holds.
struct StepPage {
    VarTest when{};
    int page = 0;
};

// A tap on the clip (or on its child `child`) plays the clip on.
struct StepClick {
    std::string sound{};     // level effect, "" none
    std::string variable{};  // raised from its current value by one
    std::string child{};     // "" the clip itself
};

// A child of the clip that, pressed, opens a close-up panel over the view.
struct StepPanelLink {
    std::string child{};
    int panel = 0;
};

struct StepRow {
    StepInput input = StepInput::Release;
    std::vector<std::string> entryEffects{};
    std::optional<VarTest> done{};  // none: the step never jumps on
    std::vector<int> handBack{};
    LevelTest handBackWhen{};  // empty: always
    std::vector<StepPickup> pickups{};
    bool waitsForObject = false;
    std::optional<StepClick> click{};
    std::optional<StepAutoPlay> autoPlay{};
    VarSets arrive{};
    std::optional<StepPage> openPage{};
    int chainTo = 0;
    std::optional<StepPanelLink> link{};
    bool selfEnd = false;
    LevelAction enter{};
    LevelAction then{};
};

// k of a step label "a<k>" or a cue label "s<k>" (0 when the rest is not a number).
int stepLabelNumber(std::string_view label);

// The steps and sound cues of one step clip.
struct StepSheet {
    std::vector<StepRow> steps{};          // step k is steps[k-1], label "a<k>"
    std::vector<std::string> soundCues{};  // cue k is soundCues[k-1], label "s<k>"
    // The child of the clip that answers presses with the need-object message while a step
    // waits for an object, and whether the shared sparkle marker goes into its `spark`.
    std::string needArea = "objtext";
    bool needSparkle = true;
};

}  // namespace qm
