/*
 * Builds the level's container: the base receives a new script first, and the object layer, which
 * takes the container itself, follows once that base exists.
 */
#include "levels/level26/Rgamecontainer26.h"

#include "level_objects/LevelObjectLayer.h"
#include "levels/level26/Level26Script.h"
#include "levels/level26/objects/Level26ObjectRows.h"

namespace qm {

Rgamecontainer26::Rgamecontainer26(EventLoop& loop, OwnerId owner)
    : LevelContainer(loop, owner, std::make_unique<Level26Script>()) {
    setObjects(std::make_unique<LevelObjectLayer>(*this, level26ObjectRows()));
}

}  // namespace qm
