#pragma once
// Level 1 as a level module built into the program: its entry (the classes it binds to its
// symbol names) and its art, the manifest QM_1 of the application package.
//
//   BuiltInLevelModules builtIns;
//   builtIns.add(level1ModuleEntry(), packageDir / level1ManifestName());
#include <string>

#include "platform/modules/LevelModuleEntry.h"

namespace qm {

const LevelModuleEntry& level1ModuleEntry();
inline std::string level1ManifestName() {
    return QM_LEVEL_MODULE_PREFIX "1.json";
}

}  // namespace qm
