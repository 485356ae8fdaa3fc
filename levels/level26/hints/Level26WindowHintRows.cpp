// Level 26's hint rows of its three inner windows: the toolbox's rings (object 1), the clock
// (object 7) and the case (object 10). They have no way out: with every row done a press
// shows nothing.
#include "levels/level26/hints/Level26HintRows.h"

namespace qm {

std::vector<HintPlaceText> level26WindowHintPlaces() {
    return {
        hintPlace("iner1", {{"ipuzzle1 < 1", "TextHint 2"}, {"ipuzzle1 < 2", "SpotHint 51"}}),
        // With ipuzzle1 at 1 this window points back at object 1 while scene 1 points at
        // object 7; kept as the game has it.
        hintPlace("iner2", {{"ipuzzle2 < 1 and ipuzzle1 >= 2", "InventoryHint 8, drag 11"},
                            {"ipuzzle2a < 1 and puzzle9 >= 2 and ipuzzle2 >= 1", "InventoryHint 2, drag 12"},
                            {"ipuzzle2b < 1 and puzzle9b >= 1 and ipuzzle2 >= 1", "InventoryHint 3, drag 12"},
                            {"ipuzzle2c < 1 and puzzle9c >= 1 and ipuzzle2 >= 1", "InventoryHint 4, drag 12"},
                            {"ipuzzle2d < 1 and puzzle9d >= 1 and ipuzzle2 >= 1", "InventoryHint 5, drag 12"},
                            {"puzzle7 < 3", "SceneHint main1, 7"},
                            {"ipuzzle1 < 2", "InventoryHint 1"},
                            {"puzzle11a < 1", "SceneHint main1, 11"},
                            {"puzzle9 < 2", "SceneHint main1, 9"},
                            {"puzzle9b < 1", "SceneHint main1, 9"},
                            {"puzzle9c < 1", "SceneHint main1, 9"},
                            {"puzzle9d < 1", "SceneHint main1, 9"},
                            {"ipuzzle2 < 3", "SpotHint 52"}}),
        hintPlace("iner3", {{"puzzle10 < 1", "SceneHint main1, 10"},
                            {"puzzle7 < 3", "SceneHint main1, 7"},
                            {"puzzle11a < 1", "SceneHint main1, 11"},
                            {"puzzle9 < 2", "SceneHint main1, 9"},
                            {"puzzle9b < 1", "SceneHint main1, 9"},
                            {"puzzle9c < 1", "SceneHint main1, 9"},
                            {"puzzle9d < 1", "SceneHint main1, 9"},
                            {"ipuzzle1 < 2", "InventoryHint 1"},
                            {"ipuzzle2 < 3", "InventoryHint 7"},
                            {"ipuzzle3 < 1", "InventoryHint 9, drag 13"},
                            {"ipuzzle3 < 2", "SpotHint 53"}}),
    };
}

}  // namespace qm
