#pragma once
// The prices of help, by how far the player has come (the number of completed levels) and by
// whether a puzzle screen is showing. This one function is what every charge takes and, through
// the level host's prices, what every price label shows.
//
//   SpendCosts costs = spendCosts(fields.LearderValue, onPuzzleScreen);
//   label.setText("-" + std::to_string(costs.walkthrough));
#include <string_view>

#include "level_runtime/HelpPrices.h"

namespace qm {

// The price band: 1 below 10 completed levels, 2 from 10 to 24, 3 from 25.
constexpr int priceBand(int completedLevels) {
    return completedLevels >= 25 ? 3 : completedLevels >= 10 ? 2 : 1;
}

constexpr SpendCosts spendCosts(int completedLevels, bool puzzleScreen) {
    switch (priceBand(completedLevels)) {
        case 3:
            return {puzzleScreen ? 2 : 1, puzzleScreen ? 8 : 4, 8, 4};
        case 2:
            return {1, puzzleScreen ? 4 : 2, 4, 2};
        default:
            return {1, puzzleScreen ? 2 : 1, 2, 1};
    }
}

// The puzzle screens that raise the skip (and, from 25 levels, the hint) price.
constexpr bool isPuzzleScreen(std::string_view label) {
    return label == "zoom51" || label == "zoom52" || label == "zoom53" || label == "zoom54" || label == "zoom55";
}

}  // namespace qm
