#pragma once
// The prices of help as a level shows them: the host (its economy) sets them, the level's price
// labels read them through LevelHost::prices, and every charge takes the same, so a label can
// never promise another price than the one charged.
namespace qm {

struct SpendCosts {
    int hint = 1;         // hints for a hint (REQUIRED_HINT_PUZZLE_COINS)
    int skipPuzzle = 1;   // skips for a puzzle skip (REQUIRED_SKIP_PUZZLE_COINS)
    int walkthrough = 2;  // videos for the level's walkthrough (REQUIRED_WALKTHROUGH_COINS)
    int videoPuzzle = 1;  // videos for a puzzle's solution video (REQUIRED_VIDEO_PUZZLE_COINS)
};

}  // namespace qm
