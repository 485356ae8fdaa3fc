#pragma once
// Level 1's hint table as written: the puzzle screens, the hidden-object screen and the five
// scenes (Level1ScreenHintRows.cpp), the twenty-eight close-up panels
// (Level1PanelHintRows.cpp) and the nine inner windows (Level1WindowHintRows.cpp).
#include <vector>

#include "level_kit/hints/HintPlaces.h"

namespace qm {

std::vector<HintPlaceText> level1ScreenHintPlaces();
std::vector<HintPlaceText> level1PanelHintPlaces();
std::vector<HintPlaceText> level1WindowHintPlaces();

}  // namespace qm
