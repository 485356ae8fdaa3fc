#pragma once
// The in-panel hint button of a close-up: the level's one shared button `hintUI` moved into
// the holder n<N>.hintUI2 of the panel that shows it, answering presses with the hint table,
// and taken out again (nothing when that holder does not hold it). A lock or puzzle panel
// shows it once its clue is known and takes it out when it is solved.
namespace qm {

class CloseUpPanels;
class LevelContainer;

void showPanelHintButton(CloseUpPanels& panels, LevelContainer& level, int number);
void removePanelHintButton(CloseUpPanels& panels, LevelContainer& level, int number);

}  // namespace qm
