#pragma once
// Level 26's hint table as written: the puzzle screens, the hidden-object screen and the five
// scenes (Level26ScreenHintRows.cpp), close-ups 1 to 24 (Level26Scene1And2PanelHintRows.cpp) and 25 to
// 40 (Level26Scene3And4PanelHintRows.cpp), and the three inner windows (Level26WindowHintRows.cpp).
// Every SceneHint names its scene, since a close-up may send the player to another scene.
#include <vector>

#include "level_kit/hints/HintPlaces.h"

namespace qm {

std::vector<HintPlaceText> level26ScreenHintPlaces();
// Rows several places ask in the same order, written once (Level26ScreenHintRows.cpp).
std::vector<HintRowText> level26Scene1Guidance();
std::vector<HintRowText> level26Scene3StoryRows();
std::vector<HintPlaceText> level26PanelHintPlaces();
std::vector<HintPlaceText> level26LatePanelHintPlaces();
std::vector<HintPlaceText> level26WindowHintPlaces();

}  // namespace qm
