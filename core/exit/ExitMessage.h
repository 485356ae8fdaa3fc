#pragma once
// The message of the exit panel. Outside a level it asks whether to quit the game (frame 1);
// inside a level it asks whether to leave it (frame 2), and at a play label with 1 to 70 % of
// the level still to play it names that share (frame 3, the number in progress_text).
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct ExitMessage {
    static constexpr int kQuitGame = 1;
    static constexpr int kLeaveLevel = 2;
    static constexpr int kLeaveLevelWithShareLeft = 3;

    int frame = kQuitGame;
    // What progress_text shows on frame 3: the percentage left, as a whole number.
    std::string shareLeft;

    // levelInPlay is only read with a level attached. progressBarText is the level's progress
    // bar text, the whole percentage done; one that is not a number names no share.
    static ExitMessage choose(bool levelAttached, bool levelInPlay, std::string_view progressBarText);
};

}  // namespace qm
