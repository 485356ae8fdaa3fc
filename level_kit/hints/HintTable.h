#pragma once
// A level's hint table as the level designers write it, read once into the rows the hint
// engine walks (HintEngine::runTable).
//
// A place lists its rows in walkthrough order; the first row whose When holds is the next
// step. A row is two texts, its When (HintCondition.h) and its hint:
//
//   InventoryHint 4                   the object's cell in the bar
//   InventoryHint 25, drag 15         and the hand along drag path 15
//   InventoryHint (drawer key), drag 36   the drag path only: the object waits in the drawer
//   InventoryHint (drawer key), drag 50, key 1400   the same, charged under a key of its own
//   SceneHint 5                       back to the place's scene, hotspot 5 glows
//   SceneHint main2, 19               to the scene named, hotspot 19 glows
//   SpotHint 81                       a glow on spot 81 over whatever shows
//   SceneSpotHint 81, key 437788      the same with a sound and a key of its own
//   TextHint 14                       the text box frame 14
//   LeavePanelHint                    the close-up's way out (free)
//   shows handmc                      the bag pointer (free)
//
// A trailing † hides the open close-up first; a level may add marks of its own that hide it
// and show one of its scenes first (HintMark). A place may carry a guard, a When that all its
// rows also need. Anything else is refused with HintTableError naming the place, the row and
// the word. A level writes its places through the builders of HintPlaces.h.
#include <cstddef>
#include <string>
#include <vector>

#include "level_kit/hints/HintCondition.h"
#include "level_runtime/HintEngine.h"

namespace qm {

struct HintRowText {
    std::string when;
    std::string hint;
};

struct HintPlaceText {
    std::string place;  // screen label, or the label of the open close-up or inner window
    std::string scene;  // where its SceneHints go; "" when it has none
    std::string guard;  // "" none
    std::vector<HintRowText> rows;
};

// A trailing mark of a hint text: the open close-up hides first and, when `sceneFirst` names
// one, that scene shows first.
struct HintMark {
    std::string mark;
    std::string sceneFirst;
};

enum class HintKindName { Inventory, Scene, Spot, SceneSpot, Text, LeavePanel, BagPointer };

// A row as the table read it, for the level's tests and for telling which row answered.
struct HintRowInfo {
    std::string place;
    int number = 0;  // 1-based within its place
    HintKindName kind = HintKindName::Inventory;
    int value = 0;      // object, hotspot, spot or text frame; 0 for the kinds without one
    int drag = 0;       // drag path; 0 none
    int key = 0;        // a key number of its own; 0: the kind's key
    std::string scene;  // where a SceneHint goes
    bool free = false;  // never charged: the way out, the bag pointer, spot 90
    HintCondition when;
};

class HintTable {
public:
    // † (hide the open close-up first) is always known; `marks` adds the level's own.
    static HintTable compile(const std::vector<HintPlaceText>& places, const HintWords& words,
                             const std::vector<HintMark>& marks = {});

    const std::vector<HintRow>& rows() const { return rows_; }
    const std::vector<HintRowInfo>& info() const { return info_; }
    // The row the engine used, by the pointer it returned; null for none or a foreign row.
    const HintRowInfo* infoOf(const HintRow* row) const;

private:
    std::vector<HintRow> rows_;
    std::vector<HintRowInfo> info_;
};

}  // namespace qm
