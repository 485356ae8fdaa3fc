#pragma once
// Level 1's puzzle screens in one place: the frame with level 1's rows, the maze of "zoom51"
// and the tile swap of "zoom52", and the handlers of the frame's labels, which Level1Script
// adds to its own.
#include <memory>

#include "level_kit/puzzles/PuzzleFrame.h"
#include "level_runtime/LevelScript.h"
#include "levels/level01/puzzles/Level1PuzzleRows.h"
#include "levels/level01/puzzles/MazeScreen.h"
#include "levels/level01/puzzles/TileSwapScreen.h"

namespace qm {

class Level1Puzzles {
public:
    explicit Level1Puzzles(LevelContainer& level);

    // "zoom51", "zoom52", "zoom53", "zoom58" and "cong".
    void addHandlers(LabelHandlers& handlers);

    // Where a skip or a solved maze goes on into a close-up or an inner window.
    Level1PuzzleHooks& hooks() { return hooks_; }
    PuzzleFrame& frame() { return frame_; }
    MazeScreen& maze() { return maze_; }
    TileSwapScreen& tiles() { return tiles_; }

private:
    Level1PuzzleHooks hooks_;
    PuzzleFrame frame_;
    MazeScreen maze_;
    TileSwapScreen tiles_;
};

}  // namespace qm
