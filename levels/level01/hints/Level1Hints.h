#pragma once
// Level 1's hint button: the level's table walked by the engine's hint contract, with a note
// of the row that answered (none when no row of the place held).
#include "level_kit/hints/HintTable.h"

namespace qm {

class LevelContainer;

class Level1Hints {
public:
    // Reads the table (a malformed row throws HintTableError here, at the level's load).
    explicit Level1Hints(LevelContainer& level);

    // HintCountFun1: the first row of the player's place whose When holds.
    void HintCountFun1();
    const HintRowInfo* lastRow() const { return last_; }
    const HintTable& table() const { return table_; }

private:
    LevelContainer& level_;
    const HintTable& table_;
    const HintRowInfo* last_ = nullptr;
};

}  // namespace qm
