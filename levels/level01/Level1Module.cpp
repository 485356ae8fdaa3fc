/*
 * Hands out level 1's module entry, a constant built at compile time from the container class, the
 * number 1 and the Slide pagers, always as a reference to the same static object.
 */
#include "levels/level01/Level1Module.h"

#include "level_runtime/LevelModuleClasses.h"
#include "levels/level01/Rgamecontainer1.h"

namespace qm {

const LevelModuleEntry& level1ModuleEntry() {
    static constexpr LevelModuleEntry entry = levelModuleEntry<Rgamecontainer1, 1, LevelPagers::Slide>();
    return entry;
}

}  // namespace qm
