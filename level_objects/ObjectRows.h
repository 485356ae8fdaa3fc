#pragma once
// The rows a level hands its object layer: which object id shows which name, which objects
// open an inner window, what the end of every pick-up checks, the drop table, and the few
// press rules in which levels differ. Everything the layer does is the same code for every
// level; only these rows change (level 1's: levels/level01/objects/Level1ObjectRows.cpp).
#include <map>
#include <string>
#include <vector>

#include "level_objects/DropRows.h"
#include "level_runtime/EngineRows.h"

namespace qm {

// Pressing this object opens the inner window (a label of panell) instead of dragging it,
// while `when` holds; its bar cell carries the inner-window mark meanwhile.
struct InnerWindowEntry {
    int object = 0;
    std::string window{};  // "iner1"
    VarTest when{};
};

// Checked at the end of every pick-up, in table order, each on the state the earlier rows
// left: while panell shows `panel` ("" any), the test holds and a step clip stands at its
// label, the saved values are set, the step clip moves on to its next label and stops, then
// the open window closes (the level's closezoom), the task banner shows, and the object
// leaves the bar (0 none).
struct PickupEndRow {
    std::string panel{};
    VarTest test{};
    VarSets sets{};
    bool closeWindow = false;
    bool taskBanner = false;
    int removeObject = 0;
    std::string clip{};    // step clip, path from gameMc; "" none
    std::string clipAt{};  // the label it must show
    std::string clipTo{};  // the label it is moved to
};

// What a carried object's slot says while `when` holds, in place of the art's caption for the
// object's frame: an object whose use changes as play goes on says how it is used now.
struct SlotCaptionRow {
    int object = 0;
    VarTest when{};
    std::string caption{};
};

struct ObjectRows {
    // Object id -> k of the level text key <prefix>object_<k>; an id not listed has no name.
    std::map<int, int> names{};
    std::vector<InnerWindowEntry> innerWindows{};
    std::vector<PickupEndRow> pickupEnds{};
    DropTable drops{};
    // Level 1 stops the effects channel on every press; level 26 only on an inner-window press.
    bool everyPressStopsEffects = true;
    // An inner-window press also clears the cells and the selected-object box (level 26).
    bool windowPressClearsSelection = false;
    // Objects dragged without the highlight glow (level 26: 17).
    std::vector<int> dragWithoutGlow{};
    // Objects whose `txt` shows when their drag is cancelled over a HUD zone (level 26: 6).
    std::vector<int> cancelShowsText{};
    // Checked whenever the bar's marks are set again; the first row of an object that holds wins.
    std::vector<SlotCaptionRow> slotCaptions{};
};

}  // namespace qm
