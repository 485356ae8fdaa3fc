#pragma once
// How a close-up panel of level 1 is declared: as rows that CloseUpPanels walks. One
// PanelSpec per panel frame N of gameMc.panell (label "a<N>"); its set-up (panelln<N>fun2)
// and its steps (mc<N>afun<k>) are what the rows say, and code appears only where a panel
// does something no row can carry (a `then` or `setUp` action).
//
// The art of panel N (data/QM_1.json): on panell's frame N the container n<N> holds the
// decoration holder zoomUI2 and the picture mc<N>; a panel with steps has its StepClip inside
// (usually mc<N>.mc<N>a) with frame labels "a1", "a2", ... (the steps, "a1" on frame 1) and
// "s1", "s2", ... (sound cues), and the children objtext (the tap area of a place that still
// needs an object), spark (the holder of the sparkle marker) and obj<id> (pickable objects).
// Every path in these rows is relative to n<N>.
//
// Declaring a panel, for example panel 6 of scene 1 (object 15 in, object 6 out):
//
//   PanelSpec p;
//   p.number = 6;
//   p.stepClip = "mc6.mc6a";
//   p.soundCues = {"water"};                         // s1 plays the level effect "water"
//   p.steps = {
//       // a1: stop, release; done once puzzle6 >= 1 (jump to a2); else objtext + sparkle.
//       // The drop of object 15 is a drop row (Level1DropRows) that plays mc6a on from a1.
//       PanelStep{.done = VarTest{{ge("puzzle6", 1)}}, .waitsForObject = true},
//       // a2: stop, release; obj6 hidden once puzzle6 >= 2, else armed on slot 1.
//       PanelStep{.pickups = {{"mc6.mc6a.obj6", 6, "puzzle6", 2, 1}}},
//   };
//   panels.add(std::move(p));
//
// What a step does when its StepClip arrives at "a<k>", in this order:
//   1. the StepClip stops; the input rule applies (release, lock or keep);
//   2. the entry effects play (one effect channel: a later one cuts an earlier one), and the
//      `enter` action runs;
//   3. while `done` holds: jump-and-stop to "a<k+1>", which runs the next step; nothing else;
//   4. pick-ups: a clip whose variable is at least takenAt is hidden, else armed on its slot
//      with the variable's current value (taking it sets value + 1);
//   5. waitsForObject: objtext answers presses with the open panel's need-object message and
//      the shared sparkle marker goes into spark;
//   6. autoPlay, while its test holds: input locked, after delayMs the sets are saved, the
//      effect plays and the StepClip plays on from its own label (or from playFromFrame);
//   7. arrive sets are saved; openPage shows a dialogue page while its test holds;
//   8. chainTo opens panel M over this one (no opening sound, input and s_hint as they are);
//   9. the `then` action runs; selfEnd hides the panel and refreshes the scene.
// Set-up (panelln<N>fun2): n<N> and mc<N> stop; the decoration moves into n<N>.zoomUI2 (when
// `decoration`) whose input goes off; the StepClip goes to frame 1; while `exhausted` holds
// the panel hides (releasing input unless exhaustedKeepsInput); every "a<k>" and "s<k>" label
// of the StepClip gets its step or sound cue; set-up pick-ups are hidden or armed; setUpInput
// applies; the `setUp` action runs last. Running the set-up twice changes nothing: bindings
// and pick-up arming replace what they bound before.
//
// Who declares what: scene 1 (panels 1 to 12) in panels/Scene1Panels.cpp; panels 13 to 28
// in closeups/ (level1-closeups); each part hands its PanelSpecs to the level's CloseUpPanels
// through one add...Panels(CloseUpPanels&) function that Level1Script calls.
#include <optional>
#include <string>
#include <vector>

#include "level_runtime/EngineRows.h"

namespace qm {

enum class PanelInput { Keep, Release, Lock };

// An object clip of a panel: hidden while `variable` >= takenAt, else armed on pick-up slot
// `slot` (1 object_takenfun, 2..9 object_takenfun2..9) with the variable's current value.
struct PanelPickup {
    std::string clip{};      // path inside n<N>
    int object = 0;
    std::string variable{};
    int takenAt = 1;
    int slot = 1;
};

// A step that starts its own animation: no player action, a short wait with input locked.
struct StepAutoPlay {
    VarTest when{};           // only while this holds; otherwise the step waits
    double delayMs = 0;
    VarSets sets{};           // saved when the wait ends
    std::string effect{};     // level effect played when the wait ends ("" none)
    int playFromFrame = 0;    // 0: play on from the step's own label; else from this frame
};

// A dialogue page shown by a step while `when` holds.
struct StepPage {
    VarTest when{};
    int page = 0;
};

struct PanelStep {
    PanelInput input = PanelInput::Release;
    std::vector<std::string> entryEffects{};
    std::optional<VarTest> done{};   // none: the step never jumps on
    std::vector<PanelPickup> pickups{};
    bool waitsForObject = false;
    std::optional<StepAutoPlay> autoPlay{};
    VarSets arrive{};
    std::optional<StepPage> openPage{};
    int chainTo = 0;
    bool selfEnd = false;
    LevelAction enter{};
    LevelAction then{};
};

struct PanelSpec {
    int number = 0;
    bool decoration = true;
    std::string stepClip{};                  // path inside n<N>; "" for a panel without one
    std::optional<VarTest> exhausted{};
    bool exhaustedKeepsInput = false;
    PanelInput setUpInput = PanelInput::Keep;
    std::vector<PanelPickup> pickups{};      // armed by the set-up (panels without steps)
    std::vector<PanelStep> steps{};          // step k is steps[k-1], label "a<k>"
    std::vector<std::string> soundCues{};    // cue k is soundCues[k-1], label "s<k>"
    LevelAction setUp{};
};

// Which panel frames belong to which scene: the set-up dispatch serves setUp, a close treats
// close as the scene's own (an empty range: none).
struct PanelFrameRange {
    int from = 0;
    int to = -1;
    bool holds(int frame) const { return frame >= from && frame <= to; }
};
struct SceneRangeRow {
    std::string scene{};
    PanelFrameRange setUp{};
    PanelFrameRange close{};
    // Closing one of the scene's own panels while the secret drawer stands out slides it back
    // in (for a scene whose close-up takes the drawer's items).
    bool closeSlidesDrawerIn = false;
};

}  // namespace qm
