#include "levels/level26/closeups/Level26CloseUps.h"

namespace qm {

void addScene4CloseUps(CloseUpPanels&, LevelContainer&) {}

}  // namespace qm
