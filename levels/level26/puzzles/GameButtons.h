#pragma once
// The buttons each of level 26's mini-game screens carries beside its game: fhint (the level's
// hint table, at once; its caption txt in the player's language), freehint (the puzzle frame's
// help) and skipbtn (the paid skip, under the screen's puzzle number).
#include <functional>
#include <memory>

#include "level_kit/LevelFwd.h"

namespace qm {

struct GameButtons {
    std::function<void()> askSkip;
    std::function<void()> help;

    // Arms the three buttons found in screen and sets videoID1 for the skip.
    void arm(LevelContainer& level, const std::shared_ptr<DisplayObject>& screen, int puzzleNumber) const;
};

}  // namespace qm
