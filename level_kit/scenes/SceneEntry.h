#pragma once
// What the entry of a level's screens shares, whichever level it is:
//
//   recordScreen(level, panels, "main2");  // the screen to resume at; a pending opening dropped
//   showPlayBars(level);                    // HUD, inventory strip and scroll bar; no puzzle bar
//   openMainScene(level, panels, 2);        // what every level does first on entering "main2"
#include <string>

namespace qm {

class CloseUpPanels;
class LevelContainer;

// currentlabel and the record's labelname become label, saved "saved"; a close-up opening
// still waiting (CloseUpPanels::openLater) is dropped, so it never opens over this screen.
void recordScreen(LevelContainer& level, CloseUpPanels& panels, const std::string& label);
// The heads-up display, the inventory strip and its scroll bar shown; the puzzle bar hidden.
void showPlayBars(LevelContainer& level);
// The entry of main scene k as every level begins it: the hint mark at full strength, "main<k>"
// recorded as the screen to resume and labclose k, the close-up and the task banner hidden, the
// objects of finished inner windows out of the bar, the scene's music, the play bars, and the
// message box hidden. The level's own rules for the scene follow. Returns the scene's label.
std::string openMainScene(LevelContainer& level, CloseUpPanels& panels, int k);

}  // namespace qm
