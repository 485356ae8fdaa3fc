#include "levels/level26/closeups/Level26CloseUps.h"

namespace qm {

void addScene3CloseUps(CloseUpPanels&, LevelContainer&) {}

}  // namespace qm
