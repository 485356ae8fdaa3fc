#include "levels/level26/closeups/Level26CloseUps.h"

namespace qm {

void addScene1CloseUps(CloseUpPanels&, LevelContainer&) {}

}  // namespace qm
