// Level 26's hint rows of its screens: the puzzle screens' help texts, the hidden-object
// screen's ten finds in their order, and the five scenes, each following the walkthrough so
// that an earlier row names an earlier step.
#include "levels/level26/hints/Level26HintRows.h"

namespace qm {

// Scene 1's walkthrough up to the key slot: scene 1 itself and close-ups 31 to 33 start with it.
std::vector<HintRowText> level26Scene1Guidance() {
    return {
        {"puzzle10 < 1", "SceneHint main1, 10"}, {"puzzle1 < 1", "SceneHint main1, 1"},
        {"puzzle2 < 1", "SceneHint main1, 2"},   {"puzzle3 < 1", "SceneHint main1, 3"},
        {"puzzle4 < 1", "SceneHint main1, 4"},   {"puzzle5 < 2", "SceneHint main1, 5"},
        {"puzzle5a < 1", "SceneHint main1, 5"},  {"puzzle6 < 2", "SceneHint main1, 6"},
        {"puzzle7 < 3", "SceneHint main1, 7"},   {"puzzle11a < 1", "SceneHint main1, 11"},
        {"puzzle9 < 2", "SceneHint main1, 9"},   {"puzzle9b < 1", "SceneHint main1, 9"},
        {"puzzle9c < 1", "SceneHint main1, 9"},  {"puzzle9d < 1", "SceneHint main1, 9"},
        {"ipuzzle1 < 1", "InventoryHint 1"},     {"ipuzzle2 < 3", "InventoryHint 7"},
        {"puzzle11 < 2", "SceneHint main1, 11"}, {"ipuzzle3 < 2", "InventoryHint 10"},
        {"puzzle12 < 1", "SceneHint main1, 12"},
    };
}

// Scene 3's steps on the two story branches: scene 3 and close-ups 29 and 30 ask them.
std::vector<HintRowText> level26Scene3StoryRows() {
    return {
        {"puzzle20 < 1 and dynamicgame", "SceneHint main3, 24"},
        {"puzzle22 < 1 and dynamicgame", "SceneHint main3, 25"},
        {"puzzle23 < 1 and dynamicgame", "SceneHint main3, 26"},
        {"puzzle24 < 2 and dynamicgame", "SceneHint main3, 27"},
        {"puzzle25 < 1 and dynamicgame", "SceneHint main3, 28"},
        {"puzzle26 < 2 and dynamicgame", "SceneHint main3, 23"},
        {"puzzle27 < 1 and not dynamicgame", "SceneHint main3, 29"},
        {"puzzle28 < 5 and not dynamicgame", "SceneHint main3, 30"},
    };
}

std::vector<HintPlaceText> level26ScreenHintPlaces() {
    return {
        // The puzzle screens: their help text. zoom52 and zoom53 share frame 16, so one paid
        // key (1216) serves both.
        puzzleTextHint("zoom51", 14),
        puzzleTextHint("zoom52", 16),
        puzzleTextHint("zoom53", 16),
        puzzleTextHint("zoom7", 17),
        // The sixth find lies under the cut: hotspot 76 until the cut is made on this visit,
        // 77 after it.
        hintPlace("zoom3",
                  {{"puzzle61 < 1", "SceneHint zoom3, 71"},
                   {"puzzle62 < 1", "SceneHint zoom3, 72"},
                   {"puzzle63 < 1", "SceneHint zoom3, 73"},
                   {"puzzle64 < 1", "SceneHint zoom3, 74"},
                   {"puzzle65 < 1", "SceneHint zoom3, 75"},
                   {"puzzle66 < 1 and cutNotMade", "SceneHint zoom3, 76"},
                   {"puzzle66 < 1", "SceneHint zoom3, 77"},
                   {"puzzle67 < 1", "SceneHint zoom3, 78"},
                   {"puzzle68 < 1", "SceneHint zoom3, 79"},
                   {"puzzle69 < 1", "SceneHint zoom3, 80"},
                   {"puzzle70 < 1", "SceneHint zoom3, 81"}},
                  {.otherwise = "SpotHint 60"}),
        // InventoryHint rows on objects 1, 7 and 10 show the object in the bar and the
        // inner-window markers again. With ipuzzle1 at 1 this scene points at object 7 while
        // iner2 points back at object 1 (see Level26WindowHintRows.cpp); kept as the game has it.
        hintPlace("main1", joinHintRows({
                               level26Scene1Guidance(),
                               {{"puzzle19 < 3", "SceneHint main1, 8"},
                                {"puzzle16 < 3", "SceneHint main1, 8"},
                                {"otherwise", "SceneHint main1, 47"}},
                           })),
        hintPlace("main2",
                  {{"puzzle13 < 1", "SceneHint main2, 13"},
                   {"puzzle13a < 1", "SceneHint main2, 13"},
                   {"puzzle14 < 2", "SceneHint main2, 14"},
                   {"puzzle15 < 2", "SceneHint main2, 15"},
                   {"puzzle16 < 3", "SceneHint main2, 16"},
                   {"HidPuzvar2 < 2", "SceneHint main2, 20"},
                   {"puzzle17a < 1", "SceneHint main2, 17"},
                   {"puzzle18 < 1", "SceneHint main2, 18"},
                   {"puzzle19 < 3", "SceneHint main2, 19"}},
                  {.otherwise = "SceneHint main2, 21"}),
        hintPlace("main3", joinHintRows({
                               {{"puzzle21 < 1", "SceneHint main3, 22"}, {"puzzle26c < 1", "SceneHint main3, 23"}},
                               level26Scene3StoryRows(),
                               {{"puzzle29 < 4", "SceneHint main3, 31"},
                                {"puzzle19 < 3", "SceneHint main3, 33"},
                                {"puzzle31 < 1", "SceneHint main3, 32"},
                                {"puzzle16 < 3", "SceneHint main3, 46"},
                                {"otherwise", "SceneHint main3, 34"}},
                           })),
        // No last row: with everything done here a press shows nothing.
        hintPlace("main4", {{"puzzle4b < 1", "SceneHint main4, 35"},
                            {"puzzle39 < 1", "SceneHint main4, 36"},
                            {"puzzle34 < 2", "SceneHint main4, 37"},
                            {"puzzle35a < 1", "SceneHint main4, 38"},
                            {"puzzle35b < 1", "SceneHint main4, 38"},
                            {"puzzle35c < 1", "SceneHint main4, 38"},
                            {"puzzle38 < 4", "SceneHint main4, 39"},
                            {"puzzle38a < 1", "SceneHint main4, 39"},
                            {"puzzle36 < 3", "SceneHint main4, 40"},
                            {"puzzle37 < 3", "SceneHint main4, 41"},
                            {"puzzle4a < 1", "InventoryHint 26, drag 30"},
                            {"puzzle40 < 4", "SceneHint main4, 42"},
                            {"puzzle16 < 3", "SceneHint main4, 45"},
                            {"puzzle5e < 3", "SceneHint main4, 43"},
                            {"puzzle5d < 3", "SceneHint main4, 43"},
                            {"puzzle5b < 3", "SceneHint main4, 43"},
                            {"puzzle5f < 1", "SceneHint main4, 43"}}),
        hintPlace("main5",
                  {{"puzzle5e = 1 and puzzle38a >= 1", "InventoryHint 32, drag 26"},
                   {"puzzle5b = 1 and puzzle38 >= 4", "InventoryHint 31, drag 27"},
                   {"puzzle5f < 1 and puzzle39 >= 1", "InventoryHint 33, drag 28"},
                   // The brake fluid goes into its reservoir, not the radiator: its own path, 29 (the
                   // radiator cap's 28 would send the hand to the radiator).
                   {"puzzle5d = 1 and puzzle16 >= 3 and puzzle5f >= 1", "InventoryHint 17, drag 29"},
                   {"puzzle5e < 1", "SceneHint main5, 48"},
                   {"puzzle5b < 1", "SceneHint main5, 50"},
                   {"puzzle5d < 1 and puzzle5f >= 1", "SceneHint main5, 52"},
                   {"puzzle5e = 2", "SceneHint main5, 49"},
                   {"puzzle5b = 2", "SceneHint main5, 51"},
                   {"puzzle5d = 2", "SceneHint main5, 53"},
                   {"puzzle16 < 3", "SceneHint main5, 44"},
                   {"puzzle39 < 1", "SceneHint main5, 44"},
                   {"puzzle38a < 1", "SceneHint main5, 44"},
                   {"puzzle38 < 4", "SceneHint main5, 44"}},
                  {.otherwise = "SceneHint main5, 44"}),
    };
}

}  // namespace qm
