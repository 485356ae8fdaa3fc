/*
 * Builds level 1's container: the base takes ownership of a new script first, then the constructor
 * body attaches the object layer.
 */
#include "levels/level01/Rgamecontainer1.h"

#include "level_objects/LevelObjectLayer.h"
#include "levels/level01/Level1Script.h"
#include "levels/level01/objects/Level1ObjectRows.h"

namespace qm {

Rgamecontainer1::Rgamecontainer1(EventLoop& loop, OwnerId owner)
    : LevelContainer(loop, owner, std::make_unique<Level1Script>()) {
    setObjects(std::make_unique<LevelObjectLayer>(*this, level1ObjectRows()));
}

}  // namespace qm
