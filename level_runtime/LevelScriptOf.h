#pragma once
// The base of one level's script class: its level number, its rows made once from the
// script's static makeRows() (which begins with startRows()), and the way from a container back to its script, which
// content rows take to reach the level's parts:
//
//   class Level1Script final : public LevelScriptOf<Level1Script, 1> {
//   public:
//       static LevelRows makeRows();
//       ...
//   };
//   Level1Script::of(level).panels().chainOpen(23);
#include <string>

#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelScript.h"

namespace qm {

template <class Script, int Level>
class LevelScriptOf : public LevelScript {
public:
    static constexpr int kLevel = Level;

    // The script of a container of this level (std::bad_cast for any other level).
    static Script& of(LevelContainer& level) { return dynamic_cast<Script&>(level.script()); }

    const LevelRows& rows() const final {
        static const LevelRows rows = Script::makeRows();
        return rows;
    }

protected:
    // What the level's rows start from: its number and the prefix of its texts' keys ("L26_").
    static LevelRows startRows() {
        LevelRows r;
        r.level = Level;
        r.textPrefix = "L" + std::to_string(Level) + "_";
        return r;
    }
};

}  // namespace qm
