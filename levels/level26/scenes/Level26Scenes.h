#pragma once
// Level 26's scenes "main1" to "main5": entering one (recorded as the screen to resume, its
// music, the heads-up display and inventory shown, the boxes put away, the close-up that
// stands on the hidden panel clip set up, the refresh, the progress bar) and the scene refresh
// updatecheckFun, whose scene rules are Level26SceneRows. Scene 1's entry also starts the
// intro the first time and reports task 1 when its key slot was used; scene 4's entry and
// refresh run the task-2 check, and its entry ends the level once task 2 is acknowledged.
//
// Entering a scene writes `labelname` and restarts the music; closing a close-up only
// refreshes the scene (CloseUpPanels::closezoom), so neither happens there.
//
// The level's other parts plug in here: the animated spots bind their labels in the scene
// refresh (setSpotBinder), the intro cut-scene is started by scene 1's first entry
// (setIntro; while none is set the scene plays on as after the intro).
#include <functional>
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_kit/scenes/SceneRules.h"
#include "level_runtime/EngineRows.h"

namespace qm {

class Level26Scenes {
public:
    Level26Scenes(LevelContainer& level, CloseUpPanels& panels);
    // Its scene rules call back into it.
    Level26Scenes(const Level26Scenes&) = delete;
    Level26Scenes& operator=(const Level26Scenes&) = delete;

    // main<k>Handler, k 1 to 5.
    void enterScene(int k);
    void updatecheckFun();
    // Task 2 achieved once the three fluids are in, the swipe spot is done and close-up 40 is
    // finished (also run by close-up 40's last step).
    void checkTask2();

    void setSpotBinder(std::function<void(const std::string& scene)> bind) { bindSpots_ = std::move(bind); }
    void setIntro(LevelAction intro) { intro_ = std::move(intro); }

    // Close-up 38's alternation counters (container fields, not saved): presses r and t, next
    // slots k and l. Scene 4's refresh starts them afresh while no close-up shows.
    struct AlternationCounters {
        int r = 0;
        int t = 0;
        int k = 1;
        int l = 1;
    };
    AlternationCounters& closeUp38() { return closeUp38_; }

private:
    void putBoxesAway(int k);

    LevelContainer& level_;
    CloseUpPanels& panels_;
    std::function<void(const std::string&)> bindSpots_;
    LevelAction intro_;
    AlternationCounters closeUp38_;
    SceneRules rules_;
    bool resumedTask1_ = false;  // task 1's banner shown by a scene entry once this visit
};

}  // namespace qm
