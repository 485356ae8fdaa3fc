#pragma once
// How a close-up panel of a level is declared: as rows that CloseUpPanels walks. One
// PanelSpec per panel frame N of gameMc.panell (label "a<N>"); its set-up (panelln<N>fun2)
// and its steps (mc<N>afun<k>) are what the rows say, and code appears only where a panel
// does something no row can carry (a `then` or `setUp` action).
//
// The art of panel N (the level's art manifest): on panell's frame N the container n<N> holds the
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
//       // The drop of object 15 is a drop row of the level that plays mc6a on from a1.
//       StepRow{.done = VarTest{{ge("puzzle6", 1)}}, .waitsForObject = true},
//       // a2: stop, release; obj6 hidden once puzzle6 >= 2, else armed on slot 1.
//       StepRow{.pickups = {{"mc6.mc6a.obj6", 6, "puzzle6", 2, 1}}},
//   };
//   panels.add(std::move(p));
//
// A panel's steps are rows of the kit's step runner (steps/StepRows.h); the paths of their
// pick-ups start at n<N>, and chainTo opens the panel over this one.
//
// Set-up (panelln<N>fun2): n<N> stops (or is left, or goes to its frame 1 with input on, by
// `holder`) and mc<N> stops; the decoration moves into n<N>.zoomUI2 (when `decoration`) whose
// input goes off (also without decoration when zoomHolderAlwaysInert); the StepClip goes to
// frame 1; while `exhausted` holds the panel hides (releasing input unless
// exhaustedKeepsInput); every "a<k>" and "s<k>" label of the StepClip gets its step or sound
// cue; the clue cards show by their flags, setUpSets are saved, set-up pick-ups are hidden or
// armed; setUpInput applies; the `setUp` action runs last. Running the set-up twice changes
// nothing: bindings and pick-up arming replace what they bound before.
#include <optional>
#include <string>
#include <vector>

#include "level_kit/steps/StepRows.h"
#include "level_runtime/EngineRows.h"

namespace qm {

// A clue card of a panel (slide<k>): shown once `variable` >= 1, hidden before.
struct PanelClueCard {
    std::string clip{};      // path inside n<N>
    std::string variable{};  // the card's seen-flag (slide<k>)
};

// What a set-up does with the panel clip n<N> first.
enum class PanelHolderOnSetUp {
    Stop,                // stopped where it stands
    Keep,                // left playing
    FirstFrameAndInput,  // put on its frame 1, and input switched on
};

struct PanelSpec : StepSheet {
    int number = 0;
    PanelHolderOnSetUp holder = PanelHolderOnSetUp::Stop;
    bool decoration = true;
    // The holder zoomUI2 takes no input even when this panel puts no decoration into it.
    bool zoomHolderAlwaysInert = false;
    std::vector<PanelClueCard> clueCards{};
    VarSets setUpSets{};     // saved by every set-up (a panel's seen-flag)
    std::string stepClip{};  // path inside n<N>; "" for a panel without one
    std::optional<VarTest> exhausted{};
    bool exhaustedKeepsInput = false;
    StepInput setUpInput = StepInput::Keep;
    std::vector<StepPickup> pickups{};  // armed by the set-up (panels without steps)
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
