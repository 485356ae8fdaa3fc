#pragma once
// Level 1's screens: entering a main scene or a cut-scene screen, the scene refresh
// (updatecheckFun) that makes a scene match the level's progress by the tables of
// Level1SceneRows, the glitter marks and the opening rule of scene 1.
//
// Entering a main scene records it as the screen to resume, hides the close-up and the task
// banner, takes finished inner-window objects out of the bar, starts the scene's music, shows
// the heads-up display and the inventory, hides the messages and the dialogue, applies the
// scene's own rule (scenes 2 and 3 hand on to the hub once their task is done; the hub shows
// its dialogues), sets up the close-up that stands on the panel clip, refreshes the scene and
// redraws the progress bar; scene 1 also starts the crow once task 1 is acknowledged.
//
// The opening rule of scene 1: while the opening chain has not run (puzzle3 0) and the
// second opening scene is over (puzzle41 2), every refresh opens close-up 1 300 ms later;
// the wait is dropped when another screen is entered first, so panel 1 never opens over
// another screen. After the chain, while the crow's line (page 18) is unread, every refresh
// shows it.
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/scenes/SceneRules.h"
#include "levels/level01/scenes/Level1SceneRows.h"

namespace qm {

class Level1CutScenes;

class Level1Scenes {
public:
    static constexpr double kOpeningPanelMs = 300;

    Level1Scenes(LevelContainer& level, CloseUpPanels& panels, Level1CutScenes& cutScenes);

    void enterScene(int k);
    void enterCutScene(const std::string& label);

    void updatecheckFun();
    void GlitterFun();
    // The first-screen rule's screen ("" the saved one).
    std::string firstScreen() const;

private:
    SceneHooks hooks();
    void openingRule();
    void hideDialogue();

    LevelContainer& level_;
    CloseUpPanels& panels_;
    Level1CutScenes& cutScenes_;
    SceneRules rules_;
};

}  // namespace qm
