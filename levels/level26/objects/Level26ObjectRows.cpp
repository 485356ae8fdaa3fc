// Level 26's rows of the object layer and its saved variables.
#include "levels/level26/objects/Level26ObjectRows.h"

#include "level_kit/windows/WindowEnds.h"
#include "levels/level26/objects/Level26DropRows.h"

namespace qm {

namespace {

constexpr int kNamedObjects = 35;

// A finished inner window: the pick-up that finishes it raises its variable one step and
// closes it; from then on the object that opened it leaves the bar after every pick-up.
std::vector<PickupEndRow> pickupEndRows() {
    const struct {
        const char* window;
        const char* var;
        int from;
        int object;
    } windows[] = {{"iner1", "ipuzzle1", 2, 1},
                   {"iner2", "ipuzzle2", 3, 7},
                   {"iner3", "ipuzzle3", 2, 10},
                   {"iner4", "ipuzzle4", 4, 0},
                   {"iner5", "ipuzzle5", 2, 0}};
    std::vector<FinishedWindow> finished;
    for (const auto& w : windows)
        finished.push_back(
            {w.window, {{within(w.var, w.from, w.from + 1)}}, {{w.var, w.from + 1}}, w.object, {{ge(w.var, w.from)}}});
    // Close-up 17's last find: its content stops on its closing step.
    PickupEndRow last17{"a17", {{ge("puzzle17", 3)}}, {}, false, false, 0};
    last17.clip = "panell.n17.mc17";
    last17.clipAt = "a3";
    last17.clipTo = "a4";
    return finishedWindowEnds(finished, {last17});
}

// Every object up to the last named one is named by its own number.
std::map<int, int> objectNames() {
    std::map<int, int> names;
    for (int k = 1; k <= kNamedObjects; ++k) names[k] = k;
    return names;
}

}  // namespace

const ObjectRows& level26ObjectRows() {
    static const ObjectRows rows{
        .names = objectNames(),
        .innerWindows = {{1, "iner1", {}}, {7, "iner2", {}}, {10, "iner3", {}}},
        .pickupEnds = pickupEndRows(),
        .drops = level26DropRows(),
        .everyPressStopsEffects = false,
        .windowPressClearsSelection = true,
        .dragWithoutGlow = {17},
        .cancelShowsText = {6},
        // The clock, its four parts in, is mended.
        .slotCaptions = {{7, {{ge("ipuzzle2", 2)}}, "The mended clock in the bag: press it to look closer"}}};
    return rows;
}

RecordKeys level26RecordKeys() {
    RecordKeys keys;
    keys.ints = {
        // story flags: the dialogues, the intro, the bird and the finds of the first scene
        "panel1", "panel2", "panel3", "panel4", "panel5", "panel6", "panel7", "panel8", "panel9", "panell", "panell0",
        "panell1", "cutscene1", "bird2", "scountf1",
        // close-ups, zoom screens, puzzles, finds and the drawer's tools
        "puzzle1", "puzzle1a", "puzzle1b", "puzzle1c", "puzzle1d", "puzzle1e", "puzzle2", "puzzle2a", "puzzle3",
        "puzzle3a", "puzzle3b", "puzzle3c", "puzzle3d", "puzzle4", "puzzle4a", "puzzle4b", "puzzle4c", "puzzle4d",
        "puzzle5", "puzzle5a", "puzzle5b", "puzzle5c", "puzzle5d", "puzzle5e", "puzzle5f", "puzzle6", "puzzle6a",
        "puzzle6b", "puzzle6c", "puzzle6s", "puzzle7", "puzzle7a", "puzzle8", "puzzle8a", "puzzle8b", "puzzle8c",
        "puzzle9", "puzzle9a", "puzzle9b", "puzzle9c", "puzzle9d", "puzzle10", "puzzle10a", "puzzle11", "puzzle11a",
        "puzzle11c", "puzzle12", "puzzle12a", "puzzle13", "puzzle13a", "puzzle14", "puzzle14a", "puzzle15", "puzzle15a",
        "puzzle16", "puzzle16a", "puzzle17", "puzzle17a", "puzzle17b", "puzzle17c", "puzzle18", "puzzle18a", "puzzle19",
        "puzzle20", "puzzle20a", "puzzle20b", "puzzle21", "puzzle21a", "puzzle22", "puzzle22a", "puzzle22b",
        "puzzle22c", "puzzle22d", "puzzle23", "puzzle24", "puzzle24a", "puzzle25", "puzzle25a", "puzzle25b", "puzzle26",
        "puzzle26a", "puzzle26b", "puzzle26c", "puzzle27", "puzzle28", "puzzle28a", "puzzle29", "puzzle29a", "puzzle30",
        "puzzle30a", "puzzle31", "puzzle31a", "puzzle32", "puzzle32a", "puzzle33", "puzzle34", "puzzle35", "puzzle35a",
        "puzzle35b", "puzzle35c", "puzzle36", "puzzle37", "puzzle38", "puzzle38a", "puzzle39", "puzzle40", "puzzle40a",
        "puzzle41", "puzzle51", "puzzle52", "puzzle55a", "puzzle61", "puzzle62", "puzzle63", "puzzle64", "puzzle65",
        "puzzle66", "puzzle67", "puzzle68", "puzzle69", "puzzle70", "puzzle71", "puzzle72", "puzzle73", "puzzle74",
        "puzzle75", "puzzle75a", "puzzle76", "puzzle100", "puzzle101", "HidPuzvar2",
        // inner windows
        "ipuzzle1", "ipuzzle1a", "ipuzzle1b", "ipuzzle1c", "ipuzzle1d", "ipuzzle2", "ipuzzle2a", "ipuzzle2b",
        "ipuzzle2c", "ipuzzle2d", "ipuzzle3", "ipuzzle3a", "ipuzzle3b", "ipuzzle3c", "ipuzzle3d", "ipuzzle3e",
        "ipuzzle4", "ipuzzle4a", "ipuzzle5", "ipuzzle5a", "ipuzzle5b", "ipuzzle6", "ipuzzle6a", "ipuzzle7", "ipuzzle7a",
        "ipuzzle7b", "ipuzzle8", "ipuzzle9",
        // clue
        "clue1"};
    keys.flags = {"collected1"};
    return keys;
}

}  // namespace qm
