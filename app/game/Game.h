#pragma once
// The game, assembled once: the loop, the stage, private storage, the settings, HTTP, links,
// the outside services, the sound service, the device, the class spaces, the main module with
// GameRoot and its subsystems on the stage. The terminal (`play`, `run`), the window, the
// fixture session and every test harness build the game through this and one GameOptions, so
// there is one order of making things and one order of taking them down.
//
//   GameOptions options;
//   options.dataDir = dir;  options.packageDir = "data";  options.builtInLevels = shippedLevels;
//   Game game(options);
//   GameRoot& root = game.start();      // frame 1 runs
//   game.loop.runFor(6000);
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GameRoot.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/modules/BuiltInLevelModules.h"
#include "platform/net/Http.h"
#include "platform/net/Links.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundService.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"
#include "platform/values/Value.h"

namespace qm {

struct GameOptions {
    EventLoop::TimeMode timeMode = EventLoop::TimeMode::Virtual;
    // The private storage folder (--data).
    std::filesystem::path dataDir;
    // The application package: the module manifests, the default settings, the text tables.
    std::filesystem::path packageDir;
    std::string appVersion;
    // Where the settings come from: by default the package's settings.json under the player's
    // own settings file in storage, problems reported on stderr.
    std::function<Settings(const std::filesystem::path& packageDir, PrivateStorage& storage)> settings;
    // The HTTP client and the outside services; by default a client with no network and the
    // offline services.
    std::function<std::unique_ptr<Http>(EventLoop& loop)> http;
    std::function<Services(EventLoop& loop, const PrivateStorage& storage)> services;
    // Whether the device offers its display and device-identity service.
    bool deviceServiceAvailable = true;
    // How long the package takes to hand over a module, by name (none: at once).
    std::function<double(const std::string& module)> moduleArrivalMs;
    // The levels that come with the game.
    BuiltInLevelRegistration builtInLevels;
    // A save record written before the game starts (none: the data folder's own, if any).
    std::optional<Value> startingRecord;
    bool trace = false;
    // Told of every root screen entered.
    std::function<void(const GameRoot::ScreenEntry&)> onScreen;
};

class Game {
public:
    // The main module's manifest is packageDir/Main.json.
    explicit Game(GameOptions options);
    // The game goes before the services and the device it was started with.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Writes the starting record, loads the main module and places GameRoot on the stage:
    // frame 1 runs. Throws ManifestError when the package's art can't be read.
    GameRoot& start();
    bool started() const { return root != nullptr; }

    // "declaration (frame 2) at 4916.67 ms"
    static std::string describe(const GameRoot::ScreenEntry& entry);

    // In the order they are made (and taken down in reverse).
    GameOptions options;
    EventLoop loop;
    Stage stage{loop};
    PrivateStorage storage;
    Settings settings;
    std::unique_ptr<Http> httpClient;
    Links links;
    Services services;
    std::shared_ptr<ClassSpace> mainSpace;
    std::shared_ptr<ClassSpace> sharedSpace;
    SoundService sound;
    Lifecycle lifecycle;
    GameRoot::Context context;
    std::unique_ptr<Module> mainModule;
    std::shared_ptr<GameRoot> root;
};

}  // namespace qm
