#pragma once
// Level 26's hint button (HintCountFun1): the level's table walked by the engine's hint
// contract after the level's own first step (the pressed item's glow set back to its
// yellow outer glow), with a note of the row that answered (none when no row of the place
// held), and the clips the table reads.
#include "level_kit/hints/HintTable.h"
#include "levels/level26/hints/Level26HintClips.h"

namespace qm {

class LevelContainer;

class Level26Hints {
public:
    // Reads the table (a malformed row throws HintTableError here, at the level's load).
    explicit Level26Hints(LevelContainer& level);

    void HintCountFun1();
    const HintRowInfo* lastRow() const { return last_; }
    const HintTable& table() const { return table_; }
    Level26HintClips& clips() { return clips_; }
    const Level26HintClips& clips() const { return clips_; }

private:
    LevelContainer& level_;
    const HintTable& table_;
    Level26HintClips clips_;
    const HintRowInfo* last_ = nullptr;
};

}  // namespace qm
