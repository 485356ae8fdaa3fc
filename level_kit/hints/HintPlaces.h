#pragma once
// The hint places a level writes most, with what most places leave out left out: a close-up
// ends on its free way out, a puzzle screen is its one text hint, and a place names a scene,
// a guard or a last hint only where it has one.
//
//   closeUpHints("a8", {{"puzzle8 < 1", "SpotHint 4"}}),          then LeavePanelHint
//   closeUpHints("a6", {{"puzzle4 < 1", "SceneHint 4"}}, {.scene = "main1"}),
//   puzzleTextHint("zoom51", 14),
//   hintPlace("main1", {...}, {.scene = "main1", .otherwise = "SpotHint 90"}),
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "level_kit/hints/HintTable.h"

namespace qm {

struct HintPlaceOptions {
    std::string scene{};  // where its SceneHints go; "" when they name their scene
    std::string guard{};  // a When all its rows also need; "" none
    // The hint once no row holds; unset: a close-up's way out, elsewhere nothing.
    std::optional<std::string> otherwise{};
};

HintPlaceText hintPlace(std::string place, std::vector<HintRowText> rows, HintPlaceOptions options = {});
// A close-up: its rows, then the free way out once nothing is left to do there.
HintPlaceText closeUpHints(std::string place, std::vector<HintRowText> rows, HintPlaceOptions options = {});
// A puzzle screen: its help text, frame `frame` of the text box.
HintPlaceText puzzleTextHint(std::string place, int frame);
// Rows that several places ask in the same order, written once and joined in the order given.
std::vector<HintRowText> joinHintRows(std::initializer_list<std::vector<HintRowText>> parts);

}  // namespace qm
