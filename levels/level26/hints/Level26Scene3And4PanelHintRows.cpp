// Level 26's hint rows of close-ups 25 to 40 (scenes 3 and 4).
#include "levels/level26/hints/Level26HintRows.h"

namespace qm {

namespace {

// Scene 2's locks, asked after scene 1's walkthrough by close-ups 32 and 33.
std::vector<HintRowText> scene2LockRows() {
    return {{"HidPuzvar2 < 2", "SceneHint main2, 20"},
            {"puzzle13 < 1", "SceneHint main2, 13"},
            {"puzzle17a < 1", "SceneHint main2, 17"},
            {"puzzle18 < 1", "SceneHint main2, 18"},
            {"puzzle19 < 3", "SceneHint main2, 19"}};
}

// The garage's first steps, which close-ups 37 and 40 send the player back to.
std::vector<HintRowText> scene4GarageRows() {
    return {{"puzzle35a < 1", "SceneHint main4, 38"},
            {"puzzle35b < 1", "SceneHint main4, 38"},
            {"puzzle36 < 3", "SceneHint main4, 40"}};
}

}  // namespace

std::vector<HintPlaceText> level26LatePanelHintPlaces() {
    return {
        // Close-ups 25 to 30 first send the player back to scene 3's unfinished steps, the two
        // story branches guarded by dynamicgame as in the scene itself.
        closeUpHints("a25", {{"puzzle22 < 1 and dynamicgame", "SceneHint main3, 25"},
                             {"puzzle23 < 1 and dynamicgame", "SceneHint main3, 26"},
                             {"puzzle24 < 2 and dynamicgame", "SceneHint main3, 27"},
                             {"puzzle25a < 1", "InventoryHint 24, drag 20"},
                             {"puzzle25b < 1", "InventoryHint 23, drag 20"}}),
        closeUpHints("a26", {{"puzzle26c < 1", "SceneHint main3, 23"},
                             {"puzzle20 < 1 and dynamicgame", "SceneHint main3, 24"},
                             {"puzzle22 < 1 and dynamicgame", "SceneHint main3, 25"},
                             {"puzzle23 < 1 and dynamicgame", "SceneHint main3, 26"},
                             {"puzzle24 < 2 and dynamicgame", "SceneHint main3, 27"},
                             {"puzzle25 < 1 and dynamicgame", "SceneHint main3, 28"},
                             {"puzzle26 < 1", "InventoryHint 20, drag 20"},
                             {"puzzle26 < 2", "SpotHint 34"}}),
        // A single row: with puzzle28 at 2 or more a press here shows nothing.
        hintPlace("a27", {{"puzzle28 < 2", "SceneHint main3, 30"}}),
        // The five-wheel lock: while it shows (its step clip on a2) only its clue card.
        hintPlace("a28", {{"puzzle27 < 1 and not dynamicgame", "SceneHint main3, 29"},
                          {"puzzle28 < 1", "SpotHint 35"},
                          {"wheelLock28Shown and puzzle28 < 2", "TextHint 4"},
                          {"not wheelLock28Shown and puzzle28 < 5", "SpotHint 36"},
                          {"not wheelLock28Shown", "LeavePanelHint"}}),
        closeUpHints("a29", joinHintRows({
                                {{"puzzle26c < 1", "SceneHint main3, 23"}},
                                level26Scene3StoryRows(),
                                {{"puzzle29 < 1", "SpotHint 36"},
                                 {"puzzle29 < 2", "InventoryHint 25, drag 21"},
                                 {"puzzle29 < 4", "SpotHint 36"}},
                            })),
        closeUpHints("a30", joinHintRows({
                                {{"puzzle26c < 1", "SceneHint main3, 23"}, {"puzzle21 < 1", "SceneHint main3, 22"}},
                                level26Scene3StoryRows(),
                                {{"puzzle29 < 4", "SceneHint main3, 31"}},
                            })),
        // Close-ups 31, 32 and 33 repeat scenes 1 and 2's guidance first, as the game has it
        // (31 asks puzzle13 before HidPuzvar2, the lock panels the other way round).
        hintPlace("a31", joinHintRows({
                             level26Scene1Guidance(),
                             {{"puzzle13 < 1", "SceneHint main2, 13"},
                              {"HidPuzvar2 < 2", "SceneHint main2, 20"},
                              {"puzzle17a < 1", "SceneHint main2, 17"},
                              {"puzzle18 < 1", "SceneHint main2, 18"},
                              {"puzzle19 < 3", "SceneHint main2, 19"},
                              {"puzzle32 < 3", "SpotHint 37"},
                              {"puzzle33 < 3", "SpotHint 38"},
                              {"otherwise", "SpotHint 17"}},
                         })),
        closeUpHints("a32", joinHintRows({
                                level26Scene1Guidance(),
                                scene2LockRows(),
                                {{"puzzle32 < 1", "InventoryHint 19, drag 22"},
                                 {"puzzle32 < 2", "InventoryHint 21, drag 22"},
                                 {"puzzle32 < 3", "SpotHint 39"}},
                            })),
        closeUpHints("a33", joinHintRows({
                                level26Scene1Guidance(),
                                scene2LockRows(),
                                {{"puzzle33 < 1", "InventoryHint 19, drag 22"},
                                 {"puzzle33 < 2", "InventoryHint 21, drag 22"},
                                 {"puzzle33 < 3", "SpotHint 39"}},
                            })),
        closeUpHints("a34", {{"puzzle34 < 2", "SpotHint 40"}}),
        closeUpHints(
            "a35",
            {{"puzzle35a < 1", "SpotHint 41"}, {"puzzle35b < 1", "SpotHint 42"}, {"puzzle35c < 1", "SpotHint 43"}}),
        // No way out: with everything done the sign sends the player to the wooden box.
        hintPlace("a36",
                  {{"puzzle36 < 1", "SpotHint 40"},
                   {"puzzle35a < 1", "SceneHint main4, 38"},
                   {"puzzle35b < 1", "SceneHint main4, 38"},
                   {"puzzle36 < 2", "InventoryHint 27, drag 25"},
                   {"puzzle36 < 3", "InventoryHint 28, drag 25"}},
                  {.otherwise = "SceneHint main4, 41"}),
        // The four-dial lock: while it shows (its step clip on a2) the answer dialled, else its
        // clue card.
        hintPlace("a37", joinHintRows({{{"puzzle37 < 1", "SpotHint 40"}},
                                       scene4GarageRows(),
                                       {{"dialLock37Shown and dials37Answer", "SpotHint 44"},
                                        {"dialLock37Shown and puzzle37 < 2", "TextHint 5"},
                                        {"not dialLock37Shown and puzzle37 < 3", "SpotHint 44"},
                                        {"not dialLock37Shown", "LeavePanelHint"}}})),
        closeUpHints("a38", {{"puzzle38 < 1", "SpotHint 40"},
                             {"puzzle35c < 1", "SceneHint main4, 38"},
                             {"puzzle38 < 2", "InventoryHint 29, drag 23"},
                             {"puzzle38 < 3", "TextHint 6"},
                             {"puzzle38 < 4", "SpotHint 45"},
                             {"puzzle38a < 1", "SpotHint 46"}}),
        closeUpHints("a39", {{"puzzle39 < 1", "SpotHint 47"}}),
        closeUpHints("a40", joinHintRows({{{"puzzle4b < 1", "SceneHint main4, 35"}},
                                          scene4GarageRows(),
                                          {{"puzzle37 < 3", "SceneHint main4, 41"},
                                           {"puzzle40 < 1", "InventoryHint 30, drag 24"},
                                           {"puzzle40 < 2", "InventoryHint 34, drag 24"},
                                           {"puzzle40 < 3", "SpotHint 48"},
                                           {"puzzle40 < 4", "SpotHint 49"}}})),
        // The engine close-up only shows the engine: what is left to do lies in the scene
        // around it, so its hint shows the way out rather than nothing.
        closeUpHints("a41", {}),
    };
}

}  // namespace qm
