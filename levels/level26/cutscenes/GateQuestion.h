#pragma once
// Close-up 26, the gate, asks the level's story question: 300 ms after each opening, until it
// is answered. "Yes" leaves the bird in peace: the gate stays open and the yard offers the
// places of the yes way (hotspots 20 and 22 to 25), with that way's walkthrough. "No" closes
// the gate at once (no scene refresh) and offers the clue on the wall and the postbox
// (hotspots 27 and 28) instead. Either answer is final and adds no progress step. While the
// question shows, the close-up's Close takes no press.
#include "level_kit/LevelFwd.h"
#include "level_kit/story/StoryQuestion.h"
#include "level_kit/visits/ScreenVisit.h"

namespace qm {

class GateQuestion {
public:
    static constexpr int kPanel = 26;

    GateQuestion(LevelContainer& level, CloseUpPanels& panels);

    // The close-up's Close takes presses only while no question waits over it: the story's
    // question is answered before the gate is left. Called wherever the question box shows
    // or hides.
    static void closeFollowsQuestion(LevelContainer& level);

    // The gate's set-up: the bird's message after the answer, the question's delay, the bird.
    void setUp();
    void yesfun();
    void nofun();

private:
    bool gateShows() const;
    // The answer saved (its flag, the question answered, the branch); false once answered.
    bool answer(const char* flag, bool branch);
    void ask();

    LevelContainer& level_;
    CloseUpPanels& panels_;
    StoryQuestion question_;
    ScreenVisit visit_;
};

}  // namespace qm
