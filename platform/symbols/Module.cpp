/*
 * Turns a manifest into art, registers that art with a class space and makes its root clip;
 * destroying the module or calling unload takes the art out again. Both public loaders only choose
 * how the art is read, then hand over to load, which does the registering.
 */
#include "platform/symbols/Module.h"

#include "platform/symbols/ManifestReader.h"

namespace qm {

std::unique_ptr<Module> Module::loadFile(const std::filesystem::path& path, std::shared_ptr<ClassSpace> into,
                                         ClassSpace::Behaviours behaviours, Reading reading) {
    // Whole reading checks every symbol here, before the space is touched; on demand, a faulty
    // symbol may surface only when it is first made.
    std::shared_ptr<const ModuleArt> art = reading == Reading::OnDemand
                                               ? ModuleArt::onDemand(readManifestText(path), path.string())
                                               : ModuleArt::whole(readManifestFile(path));
    return load(std::move(art), std::move(into), behaviours);
}

std::unique_ptr<Module> Module::loadString(std::string_view json, const std::string& source,
                                           std::shared_ptr<ClassSpace> into, ClassSpace::Behaviours behaviours,
                                           Reading reading) {
    std::shared_ptr<const ModuleArt> art = reading == Reading::OnDemand ? ModuleArt::onDemand(std::string(json), source)
                                                                        : ModuleArt::whole(readManifest(json, source));
    return load(std::move(art), std::move(into), behaviours);
}

std::unique_ptr<Module> Module::load(std::shared_ptr<const ModuleArt> art, std::shared_ptr<ClassSpace> into,
                                     const ClassSpace::Behaviours& behaviours) {
    if (!into) throw ManifestError(art->source(), "", "", "no class space to load into");
    // Registered before the Module exists: if this throws, no destructor runs to remove art that
    // was not added.
    into->addModule(art, behaviours);
    auto module = std::make_unique<Module>(PassKey{}, art, std::move(into));
    if (!art->rootClass().empty()) {
        // A root that can't be made (a child of an unknown class on its first frame, say)
        // fails the load; the unique_ptr going out of scope takes the classes out again.
        module->root_ = module->space_->getClass(art->rootClass());
    }
    return module;
}

Module::Module(PassKey, std::shared_ptr<const ModuleArt> art, std::shared_ptr<ClassSpace> space)
    : art_(std::move(art)), space_(std::move(space)) {}

Module::~Module() {
    unload();
}

void Module::unload() {
    if (!loaded_) return;
    // Cleared first, so the destructor's call after an explicit unload returns early.
    loaded_ = false;
    space_->removeModule(*art_);
}

}  // namespace qm
