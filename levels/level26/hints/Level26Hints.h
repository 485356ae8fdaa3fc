#pragma once
// Level 26's hint button: the kit's button on the level's table, whose first step sets the
// pressed item's glow back to its yellow outer glow, and the clips the table reads.
#include "level_kit/LevelFwd.h"
#include "level_kit/hints/HintButton.h"
#include "levels/level26/hints/Level26HintClips.h"

namespace qm {

class Level26Hints {
public:
    // Reads the table (a malformed row throws HintTableError here, at the level's load).
    explicit Level26Hints(LevelContainer& level);

    HintButton& button() { return button_; }
    Level26HintClips& clips() { return clips_; }
    const Level26HintClips& clips() const { return clips_; }

private:
    HintButton button_;
    Level26HintClips clips_;
};

}  // namespace qm
