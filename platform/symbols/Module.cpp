#include "platform/symbols/Module.h"

#include "platform/symbols/ManifestReader.h"

namespace qm {

std::unique_ptr<Module> Module::loadFile(const std::filesystem::path& path, std::shared_ptr<ClassSpace> into,
                                         ClassSpace::Behaviours behaviours) {
    return load(readManifestFile(path), std::move(into), behaviours);
}

std::unique_ptr<Module> Module::loadString(std::string_view json, const std::string& source,
                                           std::shared_ptr<ClassSpace> into, ClassSpace::Behaviours behaviours) {
    return load(readManifest(json, source), std::move(into), behaviours);
}

std::unique_ptr<Module> Module::load(SymbolManifest manifest, std::shared_ptr<ClassSpace> into,
                                     const ClassSpace::Behaviours& behaviours) {
    if (!into) throw ManifestError(manifest.source, "", "", "no class space to load into");
    auto shared = std::make_shared<const SymbolManifest>(std::move(manifest));
    into->addModule(shared, behaviours);
    auto module = std::make_unique<Module>(PassKey{}, shared, std::move(into));
    if (!shared->rootClass.empty()) {
        // A root that can't be made (a child of an unknown class on its first frame, say)
        // fails the load; the unique_ptr going out of scope takes the classes out again.
        module->root_ = module->space_->getClass(shared->rootClass);
    }
    return module;
}

Module::Module(PassKey, std::shared_ptr<const SymbolManifest> manifest, std::shared_ptr<ClassSpace> space)
    : manifest_(std::move(manifest)), space_(std::move(space)) {}

Module::~Module() {
    unload();
}

void Module::unload() {
    if (!loaded_) return;
    loaded_ = false;
    space_->removeModule(*manifest_);
}

}  // namespace qm
