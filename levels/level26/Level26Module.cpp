/*
 * Builds level 26's module entry at compile time and hands out a reference that stays valid
 * throughout.
 */
#include "levels/level26/Level26Module.h"

#include "level_runtime/LevelModuleClasses.h"
#include "levels/level26/Rgamecontainer26.h"

namespace qm {

const LevelModuleEntry& level26ModuleEntry() {
    static constexpr LevelModuleEntry entry = levelModuleEntry<Rgamecontainer26, 26, LevelPagers::None>();
    return entry;
}

}  // namespace qm
