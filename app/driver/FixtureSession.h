#pragma once
// A running platform with one module's art on the stage: the loop, the stage, a class space
// with the module loaded, the module's root symbol placed on the stage, the sound service
// and the device, and a driver over them. The runtime's own scenario scripts drive small
// fixture manifests through it (`quellmere run --manifest FILE --root SYMBOL`).
#include <filesystem>
#include <memory>
#include <string>

#include "app/driver/Driver.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundService.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"

namespace qm::driver {

struct FixtureOptions {
    EventLoop::TimeMode timeMode = EventLoop::TimeMode::Virtual;
    std::filesystem::path dataDir;
    std::filesystem::path manifest;
    std::string rootSymbol;
    ClassSpace::Behaviours behaviours;  // C++ classes bound to symbols of the manifest
    bool trace = false;
};

class FixtureSession {
public:
    // Throws ManifestError for art that can't be read and UnknownClassError for a root
    // symbol the art doesn't have.
    explicit FixtureSession(const FixtureOptions& options);

    EventLoop& loop() { return loop_; }
    Stage& stage() { return stage_; }
    DisplayObject& root() { return *root_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    SoundService& sound() { return sound_; }
    Driver& driver() { return driver_; }

private:
    EventLoop loop_;
    Stage stage_;
    PrivateStorage storage_;
    std::shared_ptr<ClassSpace> space_;
    SoundService sound_;
    Lifecycle lifecycle_;
    std::unique_ptr<Module> module_;
    std::shared_ptr<DisplayObject> root_;
    Driver driver_;
};

}  // namespace qm::driver
