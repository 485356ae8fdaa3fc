#pragma once
// The close-up side of the secret drawer: the six items the drawer offers are tried on one
// close-up, each by a clip of its own in the panel's step clip, and one of them (the drawer's
// completion item) is the right one. The drawer (level_runtime/SecretDrawer) plays an item's
// clip from "a1" at the drop and locks input while it plays; this is what the clip's labels do:
//
//   "a1"  the clip stops. A clip whose result has come already goes straight on to "a2" (the
//         right item's while rightDone holds; with triedShowTheirEnd, any other item tried
//         before), so a sequence cut short by leaving the level ends at the next opening; any
//         other clip waits at its start (the level's `waiting` share).
//   "s1"  the item's sound.
//   "a2"  the clip stops. Another item: input comes back, then the level's wrongEnd. The right
//         item: the drawer slides away while it is in view (with rightSlidesFromAnywhere,
//         wherever it stands), else input comes back; then the level's rightEnd.
//
// arm() is a step's share, run at every opening of the panel: the bag's pointer shows while the
// drawer is shut, its gate open and the right item unused, and every item clip stands on its
// first frame with its labels bound (the bound "a1" runs at the next redraw).
#include <functional>
#include <string>

#include "level_runtime/EngineRows.h"

namespace qm {

class CloseUpPanels;
class LevelContainer;

// The level's share at an item clip's label; `item` is 1..6.
using DrawerTrialAction = std::function<void(CloseUpPanels&, LevelContainer&, int item)>;

// The close-up is the drawer's target panel (its rows' targetPanel "a<n>"): close-up n.
struct DrawerTrialRows {
    std::string itemClip{};                // an item's clip in the step clip, "<k>" for the item's number
    std::string itemSound{};               // what an item clip's "s1" plays, "<k>" for the item's number
    VarTest rightDone{};                   // the right item's result has come: its "a1" goes on to "a2"
    bool triedShowTheirEnd = false;        // another item tried before (puzzle7<k> >= 1) goes on too
    bool startReleasesInput = false;       // "a1" gives input back
    bool rightSlidesFromAnywhere = false;  // the right item's end slides the drawer even out of view
    DrawerTrialAction waiting{};           // "a1" of a clip that stays at its start
    DrawerTrialAction wrongEnd{};          // "a2" of another item, input back
    DrawerTrialAction rightEnd{};          // "a2" of the right item, the drawer on its way
};

class DrawerTrial {
public:
    static constexpr int kItems = 6;

    // The rows are kept by the clips' scripts: they must outlive the panel (a level's rows are
    // made once).
    static void arm(CloseUpPanels& panels, LevelContainer& level, const DrawerTrialRows& rows);
};

}  // namespace qm
