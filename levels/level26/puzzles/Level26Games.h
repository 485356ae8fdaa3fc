#pragma once
// Level 26's mini-game screens "zoom3" (the hidden-object rounds), "zoom6" (the tool grid)
// and "zoom7" (the timing jump game):
// their screens, the paid skip and the help they ask of the puzzle frame, and their part of
// the entry that every zoom screen of the level shares.
//
//   games.enter("zoom7");   after the level's common zoom entry (screen recorded, way back,
//                           music): the play bars hidden, then the game's own entry
//   games.levelReset();     the level's progress reset: the jump game's flower flag too
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_kit/puzzles/PuzzleFrame.h"
#include "levels/level26/puzzles/HiddenObjectScreen.h"
#include "levels/level26/puzzles/TimingJumpScreen.h"
#include "levels/level26/puzzles/ToolGridScreen.h"

namespace qm {

class Level26Games {
public:
    // The games ask skips and help of the level's one puzzle frame.
    Level26Games(LevelContainer& level, PuzzleFrame& frame);

    // The screen's own entry, when label is one of the games' screens; else nothing.
    void enter(const std::string& label);
    void levelReset() { jump_.levelReset(); }

    HiddenObjectScreen& hog() { return hog_; }
    TimingJumpScreen& jump() { return jump_; }
    ToolGridScreen& grid() { return grid_; }
    PuzzleFrame& frame() { return frame_; }
    // What a granted skip does on "zoom3", "zoom6" and "zoom7" (rows of the level's puzzle frame).
    static std::vector<PuzzleSkipRow> skipRows();

private:
    GameButtons buttons();

    LevelContainer& level_;
    PuzzleFrame& frame_;
    HiddenObjectScreen hog_;
    TimingJumpScreen jump_;
    ToolGridScreen grid_;
};

}  // namespace qm
