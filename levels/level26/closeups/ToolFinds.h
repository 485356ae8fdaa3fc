#pragma once
// The six tools of scene 1's close-ups 1 to 6, found by a tap and counted (they never go into
// the bar): a tap clears the hint displays and, while the tool is still to be found, sends it
// in a 0.5 s flight to the panel's marker i1 with input off. At the flight's end the tool is
// counted (saved), turns fully transparent where it landed and the six-finds check runs: with
// all six found, HidPuzvar becomes 2 and the secret drawer can be used over close-up 11.
//
// One handler serves every find; the rows say where each lies and what counts it. A flight
// cut short (the level left) counts nothing: the tool waits in its place again.
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"

namespace qm {

struct ToolFindRow {
    int panel = 0;
    std::string clip{};  // path inside n<N>
    std::string variable{};
    int foundAt = 1;     // the variable's value once found
    std::string tool{};  // what the player finds, in the scene's words ("the axe")
};

class ToolFinds {
public:
    static constexpr double kFlightMs = 500;

    static const std::vector<ToolFindRow>& rows();
    static const ToolFindRow& row(int panel);

    // The find of close-up N armed: hidden once found, else its tap starts the flight.
    static void arm(CloseUpPanels& panels, LevelContainer& level, int panel);
    // The place i1 of close-up N says how many tools are still to find (armed finds say it too).
    static void captionPlace(CloseUpPanels& panels, const LevelContainer& level, int panel);
    // The HUD's bag counts the finds (its secret drawer is where they lead) until the drawer's
    // last tool has been used.
    static void captionBag(const LevelContainer& level);
    static bool allFound(const LevelContainer& level);
    // How many of the six tools are still to be found.
    static int left(const LevelContainer& level);
    // HidPuzvar to 2 once every tool is found (also at scene 1's entry, for a record saved
    // between the last count and the drawer's gate).
    static void sixFindsCheck(LevelContainer& level);
};

}  // namespace qm
