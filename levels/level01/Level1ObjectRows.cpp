// Level 1's rows of the object layer and its saved variables.
#include "levels/level01/Level1ObjectRows.h"

#include "levels/level01/Level1DropRows.h"

namespace qm {

namespace {

// Fills level 1's object table in one pass. The three helpers below each build one kind of pick-up
// end row, so the long list further down reads as a test with its effect.
ObjectRows makeRows() {
    // An id is often not its art number: id 7 uses L1_object_34, and ids 25, 26 and 44 all use
    // L1_object_20. The window and removal rows below go by id.
    ObjectRows r;
    // id -> k of L1_object_<k>; several objects share a name.
    r.names = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 34},  {8, 8},   {9, 35},
               {10, 7},  {11, 9},  {12, 10}, {13, 11}, {14, 12}, {15, 6},  {16, 13}, {17, 1},  {18, 14},
               {19, 15}, {20, 16}, {21, 17}, {22, 18}, {23, 17}, {24, 19}, {25, 20}, {26, 20}, {27, 21},
               {28, 22}, {29, 23}, {30, 24}, {31, 10}, {32, 25}, {33, 26}, {34, 25}, {35, 10}, {36, 21},
               {37, 27}, {38, 28}, {39, 29}, {40, 25}, {41, 30}, {42, 31}, {43, 30}, {44, 20}};
    // Maps an object id to the window it opens. Object 4 opens iner1, and once ipuzzle1 reaches 3
    // the rows below close iner1 and remove object 4. The list of end rows has nothing for iner6
    // and iner8, or for their objects 23 and 24. ipuzzle3 serves two windows: at 3 it lets object
    // 8 open iner5, and at 4 it finishes iner3.
    r.innerWindows = {{4, "iner1"},  {1, "iner2"},  {16, "iner3"}, {17, "iner4"},
                      {8, "iner5", {{ge("ipuzzle3", 3)}}},
                      {23, "iner6"}, {32, "iner7"}, {24, "iner8"}, {25, "iner9"}};
    // Closing a window and removing its object are two rows with the same test. A changed count
    // must be changed in both: iner5 and object 8, for instance, both wait for ipuzzle5 to reach
    // 7.
    auto closes = [](const char* window, VarTest test) {
        PickupEndRow row;
        row.panel = window;
        row.test = std::move(test);
        row.closeWindow = true;
        return row;
    };
    // The test passed in has to include lt(task, 1), which makes the row work once. With puzzle23
    // at 2 and tasvar2 at 0 it sets tasvar2 to 1 and asks for the banner; at the next pick-up the
    // lt part fails.
    auto opensTask = [](VarTest test, const char* task) {
        PickupEndRow row;
        row.test = std::move(test);
        row.sets = {{task, 1}};
        row.taskBanner = true;
        return row;
    };
    auto removes = [](VarTest test, int object) {
        PickupEndRow row;
        row.test = std::move(test);
        row.removeObject = object;
        return row;
    };
    // The counts are tested with "at least", so a counter that has gone past its mark still
    // passes. iner2 needs two counters together: ipuzzle2 at 3 and ipuzzle2a at 1.
    r.pickupEnds = {
        closes("iner1", {{ge("ipuzzle1", 3)}}),
        closes("iner2", {{ge("ipuzzle2", 3), ge("ipuzzle2a", 1)}}),
        closes("iner3", {{ge("ipuzzle3", 4)}}),
        closes("iner4", {{ge("ipuzzle4", 3)}}),
        closes("iner5", {{ge("ipuzzle5", 7)}}),
        closes("iner7", {{ge("ipuzzle7", 2)}}),
        closes("iner9", {{ge("ipuzzle9", 2)}}),
        opensTask({{ge("puzzle23", 2), lt("tasvar2", 1)}}, "tasvar2"),
        opensTask({{ge("puzzle28", 3), lt("tasvar3", 1)}}, "tasvar3"),
        removes({{ge("ipuzzle1", 3)}}, 4),
        removes({{ge("ipuzzle2", 3), ge("ipuzzle2a", 1)}}, 1),
        removes({{ge("ipuzzle3", 4)}}, 16),
        removes({{ge("ipuzzle4", 3)}}, 17),
        removes({{ge("ipuzzle5", 7)}}, 8),
        removes({{ge("ipuzzle7", 2)}}, 32),
        removes({{ge("ipuzzle9", 2)}}, 25),
    };
    r.drops = level1DropRows();
    r.everyPressStopsEffects = true;
    r.lockFailMessage = 15;
    return r;
}

}  // namespace

const ObjectRows& level1ObjectRows() {
    // Built at the first call and then shared, so callers get the same object each time and may
    // keep the reference.
    static const ObjectRows rows = makeRows();
    return rows;
}

RecordKeys level1RecordKeys() {
    RecordKeys keys;
    // These are matched as text, so a new counter of the level needs its name here or restore and
    // reset will pass it by. Watch the spelling: panell, panell0 and panell1 have a second letter
    // l where panel1 has the digit 1. The task variables tasvar2 and tasvar3, set by the rows
    // above, are not in this list.
    keys.ints = {
        // the last main scene, the pick-up stack counters and the level's unused counters
        "labclose", "incval", "Gobj1", "Gobj2", "Gobj3", "invcount", "LastFNotxt", "LGobj1", "LGobj2", "LGobj3",
        "LGobjnext",
        // story flags
        "panel1", "panel2", "panel3", "panel4", "panel5", "panel6", "panel7", "panel8", "panel9", "panell", "panell0",
        "panell1",
        // close-ups, zoom screens, puzzles and finds
        "puzzle1", "puzzle1a", "puzzle1b", "puzzle1c", "puzzle1d", "puzzle1e", "puzzle1f", "puzzle1g", "puzzle1h",
        "puzzle1i", "puzzle1j", "puzzle1k", "puzzle1l", "puzzle2", "puzzle2a", "puzzle2b", "puzzle3", "puzzle3a",
        "puzzle4", "puzzle4a", "puzzle4b", "puzzle5", "puzzle5a", "puzzle6", "puzzle6a", "puzzle6b", "puzzle6c",
        "puzzle7", "puzzle7a", "puzzle8", "puzzle8a", "puzzle8b", "puzzle8c", "puzzle9", "puzzle9a", "puzzle9b",
        "puzzle9c", "puzzle9d", "puzzle10", "puzzle10a", "puzzle11", "puzzle11a", "puzzle12", "puzzle12a", "puzzle13",
        "puzzle13a", "puzzle14", "puzzle14a", "puzzle15", "puzzle15a", "puzzle16", "puzzle17", "puzzle17a",
        "puzzle17b", "puzzle17c", "puzzle18", "puzzle18a", "puzzle19", "puzzle20", "puzzle20a", "puzzle20b",
        "puzzle21", "puzzle21a", "puzzle22", "puzzle22a", "puzzle22b", "puzzle22c", "puzzle22d", "puzzle23",
        "puzzle24", "puzzle24a", "puzzle25", "puzzle26", "puzzle26a", "puzzle27", "puzzle28", "puzzle28a",
        "puzzle28b", "puzzle29", "puzzle29a", "puzzle30", "puzzle30a", "puzzle31", "puzzle32", "puzzle32a",
        "puzzle33", "puzzle34", "puzzle35", "puzzle36", "puzzle37", "puzzle38", "puzzle39", "puzzle40", "puzzle41",
        "puzzle41a", "puzzle48", "puzzle51", "puzzle52", "puzzle60", "puzzle61", "puzzle62", "puzzle63", "puzzle64",
        "puzzle65", "puzzle66", "puzzle71", "puzzle72", "puzzle73", "puzzle74", "puzzle75", "puzzle75a", "puzzle76",
        // inner windows
        "ipuzzle1", "ipuzzle1a", "ipuzzle1b", "ipuzzle1c", "ipuzzle1d", "ipuzzle2", "ipuzzle2a", "ipuzzle2b",
        "ipuzzle2c", "ipuzzle2d", "ipuzzle3", "ipuzzle3a", "ipuzzle3b", "ipuzzle3c", "ipuzzle3d", "ipuzzle3e",
        "ipuzzle4", "ipuzzle4a", "ipuzzle5", "ipuzzle5a", "ipuzzle5b", "ipuzzle6", "ipuzzle6a", "ipuzzle7",
        "ipuzzle7a", "ipuzzle7b", "ipuzzle8", "ipuzzle9", "ipuzzle9a", "ipuzzle10a", "ipuzzle10b", "ipuzzle10c",
        "ipuzzle10d", "ipuzzle10e",
        // clue
        "clue1"};
    keys.flags = {"collected1"};
    return keys;
}

}  // namespace qm
