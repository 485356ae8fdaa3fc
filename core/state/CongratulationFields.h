#pragma once
// The level reward panel: the two refunds on offer and which rows were claimed, and the
// refund still owed. (The big-star celebration's starplay is the catalogue's.)
//
// The refund owed (LevelRewardHintPending, LevelRewardSkipPending, saved) is what a first
// completion earned and the player has not claimed yet. It is set the moment the completion
// is recorded, so leaving the congratulation screen before the reward panel opens (or closing
// the game) loses nothing: the title and the level page offer it again. A row's claim takes
// its part off. Several unclaimed first completions add up.
#include <cstdint>

namespace qm {

struct CongratulationFields {
    std::int32_t numRewardsHint = 0;
    std::int32_t numRewardsSkip = 0;
    bool g1 = false;  // reward row 1 (hints) claimed
    bool g2 = false;  // reward row 2 (skips) claimed
    bool g3 = false;
    std::int32_t LevelRewardHintPending = 0;
    std::int32_t LevelRewardSkipPending = 0;
};

}  // namespace qm
