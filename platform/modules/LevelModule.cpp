#include "platform/modules/LevelModule.h"

#include "platform/display/DisplayObject.h"

namespace qm {

// Lives here, beside the unload it makes safe, so that every program that loads levels carries
// it for the levels' libraries to find.
std::shared_ptr<DisplayObject> adoptLevelObject(DisplayObject* object) {
    return std::shared_ptr<DisplayObject>(object);
}

LevelModule::LevelModule(PassKey, Parts parts) : parts_(std::move(parts)) {}

std::unique_ptr<LevelModule> LevelModule::make(Parts parts) {
    return std::make_unique<LevelModule>(PassKey{}, std::move(parts));
}

LevelModule::~LevelModule() {
    unload();
}

std::shared_ptr<DisplayObject> LevelModule::root() const {
    return parts_.module ? parts_.module->root() : nullptr;
}

bool LevelModule::unload() {
    if (!loaded_) return released_;
    loaded_ = false;
    if (parts_.loop && parts_.owner) parts_.loop->cancelOwner(parts_.owner);
    if (parts_.stopSounds) parts_.stopSounds();
    if (parts_.module) parts_.module->unload();
    parts_.module.reset();
    parts_.space.reset();
    // The tracker lets go of its weak references while the library's code is still there: for
    // an object the level made with std::make_shared, that runs the library's code.
    if (parts_.instances && !parts_.instances->releaseIfNoneAlive() && parts_.library) {
        parts_.library->keepLoaded();
        released_ = false;
    }
    parts_.library.reset();
    return released_;
}

}  // namespace qm
