#pragma once
// Close-up 21's five buttons on the panel's art: the StepClip's children a1 to a5 (frame 1
// up, frame 2 pressed) and the bar lbar, one frame further on each tap. Armed by the panel's
// step "a2" while the box is shut; each arming starts a fresh try (PressOrderPuzzle).
//
// Before object 31 has been used in panel 20 the buttons do nothing and a tap anywhere on the
// picture asks for an object (message 2). Once solved: input locked, 100 ms later the box is
// open (puzzle21 = 2), "boxopen", the solution slide and the hint button go, and the picture
// plays on to the step that offers object 32. Solving adds no progress step.
#include "level_kit/LevelFwd.h"
namespace qm {

class PressOrderButtons {
public:
    static constexpr int kPanel = 21;
    static constexpr double kOpenDelayMs = 100;

    static void arm(CloseUpPanels& panels, LevelContainer& level);
};

}  // namespace qm
