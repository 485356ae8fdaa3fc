#pragma once
// The rows of level 26's three lock close-ups (9, 19 and 37), read by their panels
// (LockCloseUps.cpp, added by addLockCloseUps) and by the tests, and the postbox's wheels of
// close-up 28 (a step of that panel).
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/locks/ReelLock.h"
#include "level_runtime/EngineRows.h"

namespace qm {

// One part of a lock's code and where it is found: while it is unseen, the lock's `hit` names it.
struct Level26LockClue {
    VarTest seen{};
    std::string where{};
};

struct Level26LockRow {
    static constexpr double kPlayOnMs = 250;

    int panel = 0;
    std::string variable{};     // the panel's progress variable
    int openAt = 0;             // its value once the lock is open
    std::string stepLabel{};    // the content clip's label that shows the lock ("a1" or "a2")
    VarTest clueSeen{};         // the clue is known and the lock still shut: hint button, no `hit`
    std::string card{};         // clue card in n<N>, with a saved flag of the same name
    std::string soundCue{};     // the content clip's cue "s1" on the way to the lock or the prize
    std::vector<int> prizes{};  // objects offered once open
    ReelLockRows reels{};
    bool tapKeepsInput = false;            // the tap step before the lock leaves input as it is
    std::vector<Level26LockClue> clues{};  // parts of the code `hit` names while they are unseen
    std::string cluesFound{};              // the board's last line once the clue is seen: where the code was
};

const std::vector<Level26LockRow>& level26LockRows();

// Close-up 28's postbox lock: five wheels s1 to s5 of ten positions in the lock clip
// mc28.solvingn28f, each on 5 at every opening of the shut lock; a press clears the hint
// displays, clicks ("metalclick") and steps the wheel on. There is no lock button: the press
// that brings the wheels to 1, 8, 8, 1, 7 opens the lock, with input off, the clue card and
// the in-panel hint button gone and puzzle28 at 2 (saved), and 250 ms later the postbox plays
// on from "a2". A wrong position shows nothing. The step action that arms it:
LevelAction postboxLockStep(CloseUpPanels& panels);

}  // namespace qm
