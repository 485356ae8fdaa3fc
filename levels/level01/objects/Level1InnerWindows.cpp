/*
 * Builds the level's inner windows from their step specs and connects their requests to the object
 * layer. A window reports that a step wants a pick-up, a click trigger or an object handed back,
 * and the matching handler passes it to the layer with its arguments unchanged.
 */
#include "levels/level01/objects/Level1InnerWindows.h"

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/LevelContainer.h"
#include "levels/level01/objects/Level1WindowSteps.h"

namespace qm {

namespace {

// A container without its object layer (a bare engine test) arms nothing.
LevelObjectLayer* layerOf(LevelContainer& level) { return dynamic_cast<LevelObjectLayer*>(level.objects()); }

}  // namespace

// The handlers hold the level by reference, so it must outlive the returned windows. Each looks
// the layer up when it is called, not here, so the windows can be built before the layer is in
// place.
std::unique_ptr<InnerWindows> makeLevel1InnerWindows(LevelContainer& level, std::function<void(int panel)> chainOpen) {
    auto windows = std::make_unique<InnerWindows>(level, level1InnerWindowSpecs());
    windows->setPickupArming([&level](int slot, const std::shared_ptr<DisplayObject>& clip, int object,
                                      const std::string& variable, int value) {
        if (LevelObjectLayer* layer = layerOf(level)) layer->object_takenfun(slot, clip, object, variable, value);
    });
    windows->setClickArming([&level](const std::shared_ptr<DisplayObject>& anim, const std::shared_ptr<DisplayObject>& press,
                                     const std::string& variable, const std::string& label, const std::string& sound,
                                     int value) {
        if (LevelObjectLayer* layer = layerOf(level)) layer->Click_Movefun(anim, press, variable, label, sound, value);
    });
    windows->setHandBack([&level](int object) {
        if (LevelObjectLayer* layer = layerOf(level)) layer->visibletrue(object);
    });
    windows->setChainOpen(std::move(chainOpen));
    return windows;
}

}  // namespace qm
