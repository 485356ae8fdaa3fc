#pragma once
// Close-up 38's alternation puzzle: a blue button (but2) and a green one (but1), pressed in
// turn, blue first, three of each. A press out of turn starts the puzzle again and counts for
// nothing; there is no message. Its counters are the level's own, not saved
// (Level26Scenes::AlternationCounters: r blue presses taken, t green presses taken, k the next
// blue mark, l the next green mark): scene 4's refresh sets them back while no close-up shows,
// so every opening of the close-up starts a new round.
//
// The art is the puzzle clip mc38.puzz38, shown at the close-up's step "a3": the two buttons,
// the gauges `blue` and `green` (their frame is the next mark), the marks b1..b3 and g1..g3
// (frame 2 once set) and the blocks q1..q3 (blue) and a1..a3 (green), hidden one by one as
// presses are taken.
//
//   AlternationPuzzle::arm(level)       the step "a3" while unsolved: hint button, help panel,
//                                       the buttons armed
//   AlternationPuzzle::restart(level)   the help panel's n2
//   AlternationPuzzle::askSkip(level)   the help panel's n3: the paid skip of puzzle 4
//   AlternationPuzzle::skipRows()       what a granted skip does while close-up 38 shows
//
// Solved or skipped: the buttons and the hint and help go, input is locked, the clue card
// goes, puzzle38 becomes 3 (saved at once) and 250 ms later the close-up plays on to its
// prize. Left meanwhile, the close-up opens at the prize next time and input comes back.
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/puzzles/PuzzleFrame.h"
#include "levels/level26/scenes/Level26Scenes.h"

namespace qm {

enum class AlternationButton { Blue, Green };

// One press on the counters: true when it was taken, else false with the counters back at
// their start.
bool alternationPress(Level26Scenes::AlternationCounters& counters, AlternationButton button);
bool alternationSolved(const Level26Scenes::AlternationCounters& counters);

class AlternationPuzzle {
public:
    static constexpr int kPanel = 38;
    static constexpr int kSkipPuzzle = 4;
    static constexpr int kPresses = 3;
    static constexpr double kPlayOnMs = 250;

    static void arm(LevelContainer& level);
    static void press(LevelContainer& level, AlternationButton button);
    static void restart(LevelContainer& level);
    static void askSkip(LevelContainer& level);
    static std::vector<PuzzleSkipRow> skipRows();
};

}  // namespace qm
