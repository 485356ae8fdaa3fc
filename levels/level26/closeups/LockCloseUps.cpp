#include "levels/level26/closeups/Level26CloseUps.h"

namespace qm {

void addLockCloseUps(CloseUpPanels&, LevelContainer&) {}

}  // namespace qm
