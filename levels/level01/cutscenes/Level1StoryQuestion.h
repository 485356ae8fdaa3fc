#pragma once
// Level 1's story question, asked in close-up 16 of scene 2 (the frozen cage): "hot" opens the
// cage with warmth, plays the panel on and turns the level's branch (dynamicgame) on, which
// brings hotspots 17 and 18 into scene 2 and another walkthrough; "cold" hands the player
// object 27 through a pick-up flight and leaves the branch off.
#include "level_kit/LevelFwd.h"
#include "level_kit/story/StoryQuestion.h"

namespace qm {

class Level1StoryQuestion {
public:
    static constexpr int kCagePanel = 16;
    static constexpr int kColdObject = 27;

    Level1StoryQuestion(LevelContainer& level, CloseUpPanels& panels);

    // atxt shown with its three texts and its two answers armed (close-up 16's first step).
    void show();
    void hotclick();
    void coldclick();

private:
    LevelContainer& level_;
    CloseUpPanels& panels_;
    StoryQuestion question_;
};

}  // namespace qm
