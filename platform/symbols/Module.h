#pragma once
// A loaded module: its art manifest and its bound C++ classes, added to a class space. The
// interface and panel libraries go into the shared space, a level module into a space of its
// own whose parent is the shared one. Unloading (or destroying the Module) takes its classes
// out of the space again. Instances already made stay as they are, but a clip of the module
// that comes back into a child's span after the unload can't make that child any more
// (UnknownClassError): the host detaches a level before it unloads the level's module.
//
// Loading is synchronous; whoever needs completion events through the loop wraps it. A module
// read on demand has its symbols read and checked as they are first made (ModuleArt.h); the
// application package's modules load so, and start-up reads only the art it shows.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/ManifestError.h"
#include "platform/symbols/ModuleArt.h"

namespace qm {

class Module {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    enum class Reading { Whole, OnDemand };

    // Throws ManifestError (file, symbol, field) for a manifest that can't be read or doesn't
    // fit the space, and whatever making the root throws; the space is then left as it was.
    static std::unique_ptr<Module> loadFile(const std::filesystem::path& path, std::shared_ptr<ClassSpace> into,
                                            ClassSpace::Behaviours behaviours = {}, Reading reading = Reading::Whole);
    static std::unique_ptr<Module> loadString(std::string_view json, const std::string& source,
                                              std::shared_ptr<ClassSpace> into, ClassSpace::Behaviours behaviours = {},
                                              Reading reading = Reading::Whole);

    Module(PassKey, std::shared_ptr<const ModuleArt> art, std::shared_ptr<ClassSpace> space);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& name() const { return art_->moduleName(); }
    const std::string& source() const { return art_->source(); }
    const ModuleArt& art() const { return *art_; }
    const std::shared_ptr<ClassSpace>& space() const { return space_; }
    bool loaded() const { return loaded_; }

    // The module's root clip, made once when the module loaded (null when the manifest names
    // no root). It is the loaded content: the host places it into a container of its own.
    const std::shared_ptr<DisplayObject>& root() const { return root_; }

    // Removes the module's symbols and bound classes from its space. A second call does nothing.
    void unload();

private:
    static std::unique_ptr<Module> load(std::shared_ptr<const ModuleArt> art, std::shared_ptr<ClassSpace> into,
                                        const ClassSpace::Behaviours& behaviours);

    std::shared_ptr<const ModuleArt> art_;
    std::shared_ptr<ClassSpace> space_;
    std::shared_ptr<DisplayObject> root_;
    bool loaded_ = true;
};

}  // namespace qm
