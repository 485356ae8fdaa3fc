#pragma once
// A running platform with one module's art on the stage: the game's platform (app/game/Game)
// with the module loaded into its main class space, the module's root symbol placed on the
// stage, and a driver over them. The runtime's own scenario scripts drive small
// fixture manifests through it (`quellmere run --manifest FILE --root SYMBOL`).
#include <filesystem>
#include <memory>
#include <string>

#include "app/driver/Driver.h"
#include "app/game/Game.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"

namespace qm::driver {

struct FixtureOptions {
    // The game's options, of which the fixture uses the time mode, the data folder and the trace.
    GameOptions platform;
    std::filesystem::path manifest;
    std::string rootSymbol;
    ClassSpace::Behaviours behaviours;  // C++ classes bound to symbols of the manifest
};

class FixtureSession {
public:
    // Throws ManifestError for art that can't be read and UnknownClassError for a root
    // symbol the art doesn't have.
    explicit FixtureSession(const FixtureOptions& options);

    EventLoop& loop() { return platform_.loop; }
    Stage& stage() { return platform_.stage; }
    DisplayObject& root() { return *root_; }
    Lifecycle& lifecycle() { return platform_.lifecycle; }
    SoundService& sound() { return platform_.sound; }
    Driver& driver() { return driver_; }

private:
    // The game's platform, whose GameRoot is never started: the fixture's root takes its place.
    Game platform_;
    std::unique_ptr<Module> module_;
    std::shared_ptr<DisplayObject> root_;
    Driver driver_;
};

}  // namespace qm::driver
