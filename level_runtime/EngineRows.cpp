/*
 * Evaluates the range tests and progress rows of a level's tables against its current values, and
 * applies rows of values to it, keeping no state of its own.
 */
#include "level_runtime/EngineRows.h"

#include "level_runtime/LevelContainer.h"

namespace qm {

bool VarTest::holds(const LevelContainer& level) const {
    for (const VarRange& range : all) {
        const int v = level.var(range.var);
        // The upper bound is exclusive: eq("task1", 2) stores 2 and 3, so 2 passes and 3 fails.
        if (v < range.atLeast || v >= range.below) return false;
    }
    return true;
}

bool ProgressStepRow::holds(const LevelContainer& level) const {
    if (mode == Mode::Medium && !level.mode()._Mediummode) return false;
    if (mode == Mode::NotMedium && level.mode()._Mediummode) return false;
    if (branch == Branch::On && !level.mode().dynamicgame) return false;
    if (branch == Branch::Off && level.mode().dynamicgame) return false;
    return level.progress().procount >= from && level.progress().procount < below && test.holds(level);
}

void applySets(LevelContainer& level, const VarSets& sets) {
    for (const auto& [name, value] : sets) level.setVar(name, value);
}

}  // namespace qm
