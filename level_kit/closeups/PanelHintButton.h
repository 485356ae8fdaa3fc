#pragma once
// The in-panel hint button of a close-up: the level's one hint button symbol (hintUI, price
// "-1") put into the panel's holder n<N>.hintUI2, where a press asks the level's hint table
// (BghintFun); and taken out again once the panel's puzzle is done.
namespace qm {

class CloseUpPanels;
class LevelContainer;

void showPanelHintButton(CloseUpPanels& panels, LevelContainer& level, int number);
// Nothing when the button stands elsewhere (another panel holds it now).
void removePanelHintButton(CloseUpPanels& panels, LevelContainer& level, int number);

}  // namespace qm
