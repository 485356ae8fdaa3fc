#pragma once
// Level 26 as a level module of the application package: its entry (the classes it binds to
// its symbol names, LevelModuleClasses.h); its art is the manifest QM_26 of the package.
#include "platform/modules/LevelModuleEntry.h"

namespace qm {

const LevelModuleEntry& level26ModuleEntry();

}  // namespace qm
