#pragma once
// Level 1's rows of the puzzle frame: its three puzzle screens (the maze "zoom51", the tile
// swap "zoom52", the empty "zoom53"), what a granted skip does on each and on the
// hidden-object screen "zoom4", the maze's result and the solution videos.
//
// Where a row goes on into a close-up or an inner window, the view's own set-up belongs to
// the level's close-up and object parts; they are reached through these hooks (unset: the
// view just shows).
#include <functional>
#include <string>

#include "level_kit/puzzles/PuzzleFrame.h"

namespace qm {

struct Level1PuzzleHooks {
    // Run first on entering any screen of the frame (a close-up due to open by itself
    // is dropped there).
    std::function<void()> enteringScreen;
    // The set-up of a view of gameMc.panell by its label: "iner8" (iner8Handler), "a6"
    // (panelln6fun2), "iner7" (iner7Handler).
    std::function<void(const std::string& view)> setUpView;
    // imc8fun2: the box of inner window iner8 opens once the maze is solved.
    std::function<void()> openMazeBox;
    // The hidden-object game after a granted skip of "zoom4", on its screen or after it was left.
    std::function<void()> hogSkipGranted;
    // The puzzle screens' visit (the frame's), whose delays a granted skip goes on with.
    ScreenVisit* visit = nullptr;
};

// The rows keep a reference to hooks, which must outlive them.
PuzzleFrameRows level1PuzzleRows(const Level1PuzzleHooks& hooks);

}  // namespace qm
