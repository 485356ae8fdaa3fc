#pragma once
// Level 1 as a level module built into the program: its entry (the classes it binds to its
// symbol names, LevelModuleClasses.h); its art is the manifest QM_1 of the application package.
#include "platform/modules/LevelModuleEntry.h"

namespace qm {

const LevelModuleEntry& level1ModuleEntry();

}  // namespace qm
