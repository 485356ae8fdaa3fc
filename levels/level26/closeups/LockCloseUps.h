#pragma once
// The rows of level 26's three lock close-ups (9, 19 and 37), read by their panels
// (LockCloseUps.cpp, added by addLockCloseUps) and by the tests.
#include <string>
#include <vector>

#include "level_kit/locks/ReelLock.h"
#include "level_runtime/EngineRows.h"

namespace qm {

struct Level26LockRow {
    static constexpr double kPlayOnMs = 250;

    int panel = 0;
    std::string variable{};   // the panel's progress variable
    int openAt = 0;           // its value once the lock is open
    std::string stepLabel{};  // the content clip's label that shows the lock ("a1" or "a2")
    VarTest clueSeen{};       // the clue is known and the lock still shut: hint button, no `hit`
    std::string card{};       // clue card in n<N>, with a saved flag of the same name
    std::string soundCue{};   // the content clip's cue "s1" on the way to the lock or the prize
    std::vector<int> prizes{};  // objects offered once open
    ReelLockRows reels{};
    bool tapKeepsInput = false;  // the tap step before the lock leaves input as it is
};

const std::vector<Level26LockRow>& level26LockRows();

}  // namespace qm
