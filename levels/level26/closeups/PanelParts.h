#pragma once
// A piece that level 26's lock close-ups share and that their rows cannot say by themselves:
// a clue card shown by a test of its own. It reaches the panel's art through the panels, so
// it does nothing while another panel frame shows.
#include <string>

#include "level_runtime/EngineRows.h"

namespace qm {

class CloseUpPanels;
class LevelContainer;

namespace level26 {

// The clue card n<N>.<card> shows while its flag (the saved variable of the card's name) is
// set and `when` holds; hidden otherwise.
void showClueCard(CloseUpPanels& panels, LevelContainer& level, int number, const std::string& card,
                  const VarTest& when);

}  // namespace level26
}  // namespace qm
