#pragma once
// The loader of modules of the application package (the interface library, the panel
// libraries). As on the device, load() only asks: the module is read and added to its class
// space later, as an event of the loop, and the completion handler runs then. A loader holds
// the module it loaded; destroying the loader unloads it and drops a completion still on its
// way.
//
//   ModuleLoader loader(loop, packageDir);
//   loader.load("ZK_UI", {sharedSpace}, [&](ModuleLoader& l) { use(l.content()); });
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"

namespace qm {

class DisplayObject;

// Where a loaded module's classes go (the runtime's load context).
struct ModuleLoadSettings {
    std::shared_ptr<ClassSpace> space;
};

// A module of the package that could not be loaded: a broken or missing manifest. Thrown
// out of the loop event that delivers the load, so the loop traces it.
class ModuleLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ModuleLoader {
public:
    using Complete = std::function<void(ModuleLoader&)>;
    using Failed = std::function<void(ModuleLoader&, const std::string& message)>;

    // The module named M is the manifest packageDir/M.json. arrivalMs is how long the package
    // takes to hand a module over (0: with the next events of the loop).
    ModuleLoader(EventLoop& loop, std::filesystem::path packageDir, double arrivalMs = 0);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Asks for the module; returns at once. Later, through the loop, the module is loaded
    // into settings.space with its bound classes and onComplete runs; or, when it can't be
    // loaded, onFailed runs (when given) and the failure is raised as a ModuleLoadError out
    // of that loop event. A second load() while one is on its way replaces it.
    void load(const std::string& moduleName, const ModuleLoadSettings& settings, Complete onComplete,
              Failed onFailed = nullptr, ClassSpace::Behaviours behaviours = {});

    bool pending() const { return pending_; }
    const std::string& moduleName() const { return moduleName_; }
    // The loaded module and its root clip (the loaded content); null until it has arrived.
    Module* module() const { return module_.get(); }
    std::shared_ptr<DisplayObject> content() const;
    // Takes the module's classes out of its space again.
    void unload();

private:
    EventLoop& loop_;
    std::filesystem::path packageDir_;
    double arrivalMs_;
    OwnerId owner_;
    std::string moduleName_;
    bool pending_ = false;
    std::unique_ptr<Module> module_;
};

}  // namespace qm
