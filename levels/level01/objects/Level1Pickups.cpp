/*
 * Passes pick-up requests from scenes and close-ups to the level's object layer, which is looked
 * up anew on each call.
 */
#include "levels/level01/objects/Level1Pickups.h"

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

namespace {
// The cast gives null both for a level with no objects and for objects of another type, and the
// callers then do nothing.
LevelObjectLayer* layerOf(LevelContainer& level) { return dynamic_cast<LevelObjectLayer*>(level.objects()); }
}  // namespace

void armPickup(LevelContainer& level, int slot, const std::shared_ptr<DisplayObject>& clip, int object,
               const std::string& variable, int value) {
    if (LevelObjectLayer* layer = layerOf(level)) layer->object_takenfun(slot, clip, object, variable, value);
}

void giveObject(LevelContainer& level, int object) {
    if (LevelObjectLayer* layer = layerOf(level)) layer->visibletrue(object);
}

void forgetPressedItem(LevelContainer& level) {
    if (LevelObjectLayer* layer = layerOf(level)) layer->drag().CFrameL = 0;
}

}  // namespace qm
