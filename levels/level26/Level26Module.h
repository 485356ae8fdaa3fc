#pragma once
// Level 26 as a level module of the application package: its entry (the classes it binds to
// its symbol names) and its art, the manifest QM_26 of the package.
//
//   BuiltInLevelModules builtIns;
//   builtIns.add(level26ModuleEntry(), packageDir / level26ManifestName());
#include <string>

#include "platform/modules/LevelModuleEntry.h"

namespace qm {

const LevelModuleEntry& level26ModuleEntry();
inline std::string level26ManifestName() {
    return QM_LEVEL_MODULE_PREFIX "26.json";
}

}  // namespace qm
