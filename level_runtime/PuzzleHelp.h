#pragma once
// The help panel of a puzzle (library symbol solveUI5, one instance kept as solveUI1): n1
// shows the puzzle's text hint without a charge, n2 restarts the puzzle, n3 asks for the
// paid skip under the puzzle's video number. The puzzle's own code places it into the
// holder of its close-up while the puzzle is unsolved and takes it out when it is solved or
// skipped. What each button does is the level's first help row of the open close-up whose
// test holds; without one a press only clears the hint displays.
#include <memory>
#include <string>

#include "platform/display/Event.h"

namespace qm {

class DisplayObject;
class LevelContainer;

class PuzzleHelp {
public:
    explicit PuzzleHelp(LevelContainer& level);

    // Puts the panel into holder (a dotted path inside gameMc.panell) and arms solvefun.
    void place(const std::string& holder);
    void remove();
    void solvefun(Event& event);
    void press(const std::string& button);

private:
    LevelContainer& level_;
};

}  // namespace qm
