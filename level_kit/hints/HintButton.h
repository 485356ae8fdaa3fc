#pragma once
// A level's hint button (HintCountFun1): the level's hint table walked by the engine's hint
// contract, after the level's own first step where it has one, with a note of the row that
// answered (none when no row of the player's place held).
//
//   HintButton button(level, level1HintTable(level.rows()));
//   button.setFirstStep([&] { ... });   // runs before every walk
//   button.press();
//   button.lastRow();                   // the row the walk took, or null
#include <functional>

#include "level_kit/hints/HintTable.h"

namespace qm {

class LevelContainer;

class HintButton {
public:
    HintButton(LevelContainer& level, const HintTable& table);

    void setFirstStep(std::function<void()> step) { firstStep_ = std::move(step); }
    // The first row of the player's place whose When holds.
    void press();
    const HintRowInfo* lastRow() const { return last_; }
    const HintTable& table() const { return table_; }

private:
    LevelContainer& level_;
    const HintTable& table_;
    std::function<void()> firstStep_;
    const HintRowInfo* last_ = nullptr;
};

}  // namespace qm
