/*
 * Reads one package module at a time through the event loop and keeps the result. A request
 * becomes a closure queued under the loader's own owner id, which lets a newer request or the
 * destructor cancel it. When the closure runs, it loads the module, starts its root clip and then
 * calls one of the two handlers.
 */
#include "core/startup/ModuleLoader.h"

#include <exception>

#include "platform/display/Clip.h"

namespace qm {

ModuleLoader::ModuleLoader(EventLoop& loop, std::filesystem::path packageDir, double arrivalMs)
    : loop_(loop), packageDir_(std::move(packageDir)), arrivalMs_(arrivalMs), owner_(loop.newOwner()) {}

ModuleLoader::~ModuleLoader() {
    // The queued closure captures this, so it must be cancelled before the members go.
    loop_.cancelOwner(owner_);
}

void ModuleLoader::load(const std::string& moduleName, const ModuleLoadSettings& settings, Complete onComplete,
                        Failed onFailed, ClassSpace::Behaviours behaviours) {
    loop_.cancelOwner(owner_);
    moduleName_ = moduleName;
    pending_ = true;
    const std::filesystem::path file = packageDir_ / (moduleName + ".json");
    auto deliver = [this, file, space = settings.space, behaviours = std::move(behaviours),
                    onComplete = std::move(onComplete), onFailed = std::move(onFailed)]() {
        // Cleared before either handler runs, so a handler already sees the loader as idle.
        pending_ = false;
        std::string failure;
        try {
            module_ = Module::loadFile(file, space, behaviours, Module::Reading::OnDemand);
            // As the device's loader does, the loaded root's timeline starts at once: its
            // first frame's children (the interface library's bridge) exist on arrival.
            if (auto root = module_->root())
                if (Clip* clip = root->asClip()) clip->initialise();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // The handlers run outside the try block, so an exception thrown by onComplete isn't taken
        // for a failed load.
        if (failure.empty()) {
            if (onComplete) onComplete(*this);
            return;
        }
        if (onFailed) onFailed(*this, failure);
        throw ModuleLoadError("module " + moduleName_ + " of the application package can't be loaded: " + failure);
    };
    if (arrivalMs_ > 0)
        loop_.setTimeout(arrivalMs_, std::move(deliver), owner_);
    else
        loop_.post(std::move(deliver), owner_);
}

std::shared_ptr<DisplayObject> ModuleLoader::content() const {
    return module_ ? module_->root() : nullptr;
}

void ModuleLoader::unload() {
    if (module_) module_->unload();
}

}  // namespace qm
