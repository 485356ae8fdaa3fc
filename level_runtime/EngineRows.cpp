#include "level_runtime/EngineRows.h"

#include "level_runtime/LevelContainer.h"

namespace qm {

bool VarTest::holds(const LevelContainer& level) const {
    for (const VarRange& range : all) {
        const int v = level.var(range.var);
        if (v < range.atLeast || v >= range.below) return false;
    }
    return true;
}

void applySets(LevelContainer& level, const VarSets& sets) {
    for (const auto& [name, value] : sets) level.setVar(name, value);
}

}  // namespace qm
