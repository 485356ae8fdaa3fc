#pragma once
// What the entry of a level's screens shares, whichever level it is:
//
//   recordScreen(level, panels, "main2");  // the screen to resume at; a pending opening dropped
//   showPlayBars(level);                    // HUD, inventory strip and scroll bar; no puzzle bar
#include <string>

namespace qm {

class CloseUpPanels;
class LevelContainer;

// currentlabel and the record's labelname become label, saved "saved"; a close-up opening
// still waiting (CloseUpPanels::openLater) is dropped, so it never opens over this screen.
void recordScreen(LevelContainer& level, CloseUpPanels& panels, const std::string& label);
// The heads-up display, the inventory strip and its scroll bar shown; the puzzle bar hidden.
void showPlayBars(LevelContainer& level);

}  // namespace qm
