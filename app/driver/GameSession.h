#pragma once
// The game itself on the platform: the loop, the stage, private storage (--data), the
// settings, HTTP, links, the outside services (offline or local), the sound service, the
// device, the class spaces, the main module with GameRoot on the stage, and a driver over
// them. `quellmere play` and `quellmere run` drive this.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "core/GameRoot.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"
#include "platform/net/Links.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundService.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"

namespace qm::driver {

struct GameOptions {
    EventLoop::TimeMode timeMode = EventLoop::TimeMode::Virtual;
    std::filesystem::path dataDir;
    // The application package: the module manifests, the default settings, the video links.
    std::filesystem::path packageDir;
    std::string appVersion;
    bool localServices = false;  // --services local; offline otherwise
    bool trace = false;
    // Told of every root screen entered (--trace-labels).
    std::function<void(const GameRoot::ScreenEntry&)> onScreen;
    // The levels that come with the application (GameRoot::Context::builtInLevels).
    BuiltInLevelRegistration builtInLevels;
};

class GameSession {
public:
    // The main module's manifest is packageDir/Main.json. Throws ManifestError when the
    // package's art can't be read.
    explicit GameSession(const GameOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    EventLoop& loop() { return loop_; }
    Stage& stage() { return stage_; }
    GameRoot& root() { return *root_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    SoundService& sound() { return sound_; }
    Services& services() { return services_; }
    Driver& driver() { return driver_; }

    // "declaration (frame 2) at 4916.67 ms"
    static std::string describe(const GameRoot::ScreenEntry& entry);

private:
    // The lines `look` adds below the screen: the links the game opened.
    std::vector<std::string> linkLines() const;

    EventLoop loop_;
    Stage stage_;
    PrivateStorage storage_;
    Settings settings_;
    std::unique_ptr<Http> http_;
    Links links_;
    Services services_;
    std::shared_ptr<ClassSpace> mainSpace_;
    std::shared_ptr<ClassSpace> sharedSpace_;
    SoundService sound_;
    Lifecycle lifecycle_;
    GameRoot::Context context_;
    std::unique_ptr<Module> mainModule_;
    std::shared_ptr<GameRoot> root_;
    Driver driver_;
};

}  // namespace qm::driver
