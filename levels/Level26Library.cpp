// Level 26 as the application package ships it: a level library whose one exported entry
// point hands the game level 26's entry.
#include "levels/level26/Level26Module.h"

QM_EXPORT_LEVEL_MODULE(qm::level26ModuleEntry())
