// Level 1 as the application package ships it: a level library whose one exported entry point
// hands the game level 1's entry.
#include "levels/level01/Level1Module.h"

QM_EXPORT_LEVEL_MODULE(qm::level1ModuleEntry())
