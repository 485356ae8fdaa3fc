// Level 1's rows of the object layer and its saved variables.
#include "levels/level01/objects/Level1ObjectRows.h"

#include "levels/level01/objects/Level1DropRows.h"
#include "levels/level01/objects/Level1ObjectTable.h"
#include "levels/level01/objects/Level1WindowRows.h"

namespace qm {

// The rows are gathered on the first call and later calls return the same object, so the reference
// stays good until the program's end.
const ObjectRows& level1ObjectRows() {
    // The window list, the pick-up end rows and the slot captions come from one window table, so
    // their conditions agree: object 8's caption and its window both wait for ipuzzle3 to reach 3.
    // Designated initialisers must follow the order in which ObjectRows declares its fields.
    static const ObjectRows rows{.names = level1ObjectNames(),
                                 .innerWindows = level1InnerWindowList(),
                                 .pickupEnds = level1PickupEndRows(),
                                 .drops = level1DropRows(),
                                 .everyPressStopsEffects = true,
                                 .slotCaptions = level1SlotCaptionRows()};
    return rows;
}

// The keys must match, letter for letter, the names that drop rows, window steps and the story
// question use, such as puzzle28a, ipuzzle2a and puzzle1l, which ends in the letter l. The hint
// table takes variable words from a record's integers too, so renaming a key touches the hint rows
// as well as the saved state.
RecordKeys level1RecordKeys() {
    RecordKeys keys;
    keys.ints = {
        // story flags
        "panel1", "panel2", "panel3", "panel4", "panel5", "panel6", "panel7", "panel8", "panel9", "panell", "panell0",
        "panell1",
        // close-ups, zoom screens, puzzles and finds
        "puzzle1", "puzzle1a", "puzzle1b", "puzzle1c", "puzzle1d", "puzzle1e", "puzzle1f", "puzzle1g", "puzzle1h",
        "puzzle1i", "puzzle1j", "puzzle1k", "puzzle1l", "puzzle2", "puzzle2a", "puzzle2b", "puzzle3", "puzzle3a",
        "puzzle4", "puzzle4a", "puzzle4b", "puzzle5", "puzzle5a", "puzzle6", "puzzle6a", "puzzle6b", "puzzle6c",
        "puzzle7", "puzzle7a", "puzzle8", "puzzle8a", "puzzle8b", "puzzle8c", "puzzle9", "puzzle9a", "puzzle9b",
        "puzzle9c", "puzzle9d", "puzzle10", "puzzle10a", "puzzle11", "puzzle11a", "puzzle12", "puzzle12a", "puzzle13",
        "puzzle13a", "puzzle14", "puzzle14a", "puzzle15", "puzzle15a", "puzzle16", "puzzle17", "puzzle17a", "puzzle17b",
        "puzzle17c", "puzzle18", "puzzle18a", "puzzle19", "puzzle20", "puzzle20a", "puzzle20b", "puzzle21", "puzzle21a",
        "puzzle22", "puzzle22a", "puzzle22b", "puzzle22c", "puzzle22d", "puzzle23", "puzzle24", "puzzle24a", "puzzle25",
        "puzzle26", "puzzle26a", "puzzle27", "puzzle28", "puzzle28a", "puzzle28b", "puzzle29", "puzzle29a", "puzzle30",
        "puzzle30a", "puzzle31", "puzzle32", "puzzle32a", "puzzle33", "puzzle34", "puzzle35", "puzzle36", "puzzle37",
        "puzzle38", "puzzle39", "puzzle40", "puzzle41", "puzzle41a", "puzzle48", "puzzle51", "puzzle52", "puzzle60",
        "puzzle61", "puzzle62", "puzzle63", "puzzle64", "puzzle65", "puzzle66", "puzzle71", "puzzle72", "puzzle73",
        "puzzle74", "puzzle75", "puzzle75a", "puzzle76",
        // inner windows
        "ipuzzle1", "ipuzzle1a", "ipuzzle1b", "ipuzzle1c", "ipuzzle1d", "ipuzzle2", "ipuzzle2a", "ipuzzle2b",
        "ipuzzle2c", "ipuzzle2d", "ipuzzle3", "ipuzzle3a", "ipuzzle3b", "ipuzzle3c", "ipuzzle3d", "ipuzzle3e",
        "ipuzzle4", "ipuzzle4a", "ipuzzle5", "ipuzzle5a", "ipuzzle5b", "ipuzzle6", "ipuzzle6a", "ipuzzle7", "ipuzzle7a",
        "ipuzzle7b", "ipuzzle8", "ipuzzle9", "ipuzzle9a", "ipuzzle10a", "ipuzzle10b", "ipuzzle10c", "ipuzzle10d",
        "ipuzzle10e",
        // clue
        "clue1"};
    // Flags are listed apart from the integers; level1HintWords reads the integers alone, so this
    // entry adds no word for the hint rows.
    keys.flags = {"collected1"};
    return keys;
}

}  // namespace qm
