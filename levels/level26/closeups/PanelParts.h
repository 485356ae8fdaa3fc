#pragma once
// Small pieces that level 26's close-ups share and that their rows cannot say by themselves:
// the in-panel hint button in n<N>.hintUI2, and a clue card shown by a test of its own.
// Each reaches the panel's art through the panels, so it does nothing while another panel
// frame shows.
#include <string>

#include "level_runtime/EngineRows.h"

namespace qm {

class CloseUpPanels;
class LevelContainer;

namespace level26 {

// The shared hint button `hintUI` into n<N>.hintUI2, answering presses with the hint table;
// and out of it again (nothing when that holder does not hold it).
void showHintButton(CloseUpPanels& panels, LevelContainer& level, int number);
void removeHintButton(CloseUpPanels& panels, LevelContainer& level, int number);

// The clue card n<N>.<card> shows while its flag (the saved variable of the card's name) is
// set and `when` holds; hidden otherwise.
void showClueCard(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& card,
                  const VarTest& when);

}  // namespace level26
}  // namespace qm
