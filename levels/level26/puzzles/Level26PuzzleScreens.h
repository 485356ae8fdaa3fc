#pragma once
// Level 26's two puzzle screens with the puzzle bar: the button-pair puzzle of "zoom51"
// (close-up 16 of scene 2 leads there) and the sliding board of "zoom52" (close-up 29 of
// scene 3), on the kit's puzzle frame: the bar's skip, reset and help, the close button
// `butt`, and the result of a solved or skipped puzzle, which goes back to the scene with
// its close-up open and played on:
//
//   puzzle51 / puzzle52 (saved)   0 unsolved, 1 solved with the result still to apply,
//                                 2 applied: scene 2 with close-up 16 (its clip mc16 plays
//                                 on from "a2") / scene 3 with close-up 29 (its step "a3")
//
// A granted skip sets the variable to 2 at once and opens the close-up at its first step.
//
//   Level26PuzzleScreens screens(level, panels);
//   screens.addHandlers(handlers);   // zoom51Handler and zoom52Handler
#include <memory>

#include "level_kit/LevelFwd.h"
#include "level_kit/puzzles/PuzzleFrame.h"
#include "level_runtime/LevelScript.h"
#include "levels/level26/puzzles/ButtonPairScreen.h"
#include "levels/level26/puzzles/SlidingBoardScreen.h"

namespace qm {

class Level26PuzzleScreens {
public:
    Level26PuzzleScreens(LevelContainer& level, CloseUpPanels& panels, PuzzleFrame& frame);

    void addHandlers(LabelHandlers& handlers);
    void zoom51Handler();
    void zoom52Handler();

    PuzzleFrame& frame() { return frame_; }
    ButtonPairScreen& buttons() { return buttons_; }
    SlidingBoardScreen& board() { return board_; }

    // The level's puzzle frame rows of "zoom51" and "zoom52": screens, skips, completions.
    static PuzzleFrameRows rows(CloseUpPanels& panels);

private:
    LevelContainer& level_;
    CloseUpPanels& panels_;
    PuzzleFrame& frame_;
    ButtonPairScreen buttons_;
    SlidingBoardScreen board_;
};

}  // namespace qm
