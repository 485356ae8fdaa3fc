/*
 * Builds the game from one set of options, starts it and takes it down. The constructor makes the
 * platform parts and gathers them into the context; start() then loads the main module with that
 * context and places its root on the stage. The destructor undoes start() first, while the parts
 * the root works with still exist.
 */
#include "app/game/Game.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/game/GameName.h"
#include "app/game/GameSubsystems.h"
#include "core/level_host/RootLevelHost.h"
#include "platform/net/ScriptedHttp.h"

namespace qm {

namespace {

// Fills only the factories the caller left empty: the constructor calls all three, and calling an
// empty std::function throws.
GameOptions withDefaults(GameOptions options) {
    if (!options.settings)
        options.settings = [](const std::filesystem::path& package, PrivateStorage& storage) {
            return Settings::load(package / "settings.json", storage,
                                  [](const std::string& p) { std::cerr << kApplicationId << ": " << p << '\n'; });
        };
    // Without a network a scripted client with no answers fails every request, as a device
    // without a connection does.
    if (!options.http) options.http = [](EventLoop& loop) { return std::make_unique<ScriptedHttp>(loop); };
    if (!options.services)
        options.services = [](EventLoop& loop, const PrivateStorage&) { return makeOfflineServices(loop); };
    return options;
}

}  // namespace

// Members are made in the order Game.h declares them, whatever the order here: options first,
// since its factories make the settings, the HTTP client and the services, then the loop and
// storage those take.
Game::Game(GameOptions o)
    : options(withDefaults(std::move(o))),
      loop(options.timeMode),
      storage(options.dataDir),
      settings(options.settings(options.packageDir, storage)),
      httpClient(options.http(loop)),
      services(options.services(loop, storage)),
      mainSpace(ClassSpace::create("main")),
      sharedSpace(ClassSpace::create("shared", mainSpace)),
      // An attached level's own sounds are in its space, whose chain ends in the shared one.
      sound(loop,
            [this](const std::string& name, SoundService::IfUnknown ifUnknown) -> std::optional<double> {
                // Looked up on each call, so a level attached later is searched too; before
                // start() sets the root, the shared space answers.
                const auto& level = root ? root->levelHost().levelSpace() : nullptr;
                const ClassSpace& space = level ? *level : *sharedSpace;
                if (ifUnknown == SoundService::IfUnknown::AnswerNone) return space.findSoundLengthMs(name);
                return space.soundLengthMs(name);
            }),
      lifecycle(loop, storage, kApplicationId),
      context{loop,
              storage,
              settings,
              services,
              *httpClient,
              links,
              sound,
              lifecycle,
              mainSpace,
              sharedSpace,
              options.packageDir,
              options.appVersion,
              options.deviceServiceAvailable,
              options.moduleArrivalMs,
              options.builtInLevels,
              gameSubsystems()} {
    loop.setTrace(options.trace);
    // A damaged save is told where the settings file's problems are: beside the game, on stderr.
    context.notice = [](const std::string& problem) { std::cerr << kApplicationId << ": " << problem << '\n'; };
}

Game::~Game() {
    // The stage is declared before the services, the sound and the context, so it is destroyed
    // after them: a root left on it could outlive what it uses.
    stage.removeChildren();
    root.reset();
    mainModule.reset();
}

GameRoot& Game::start() {
    // Written before the module loads, so a failed write throws with nothing started.
    if (options.startingRecord && !storage.writeValue("quellmere.conf", *options.startingRecord))
        throw std::runtime_error("the starting save record could not be written");
    mainModule = Module::loadFile(options.packageDir / "Main.json", mainSpace, GameRoot::behaviours(context),
                                  Module::Reading::OnDemand);
    root = std::dynamic_pointer_cast<GameRoot>(mainModule->root());
    if (!root) throw std::runtime_error("the main module's root is not GameRoot");
    root->setName("root");
    // Set before the root is placed, or the screen entered at frame 1 would go untold.
    if (options.onScreen) root->setScreenListener(options.onScreen);
    // Placing the root shows its frame 1: start-up begins.
    stage.addChild(root);
    loop.runFor(0);
    return *root;
}

// Label "declaration", frame 2 and 4916.67 ms give "declaration (frame 2) at 4917 ms"; an empty
// label gives "frame 2 at 4917 ms".
std::string Game::describe(const GameRoot::ScreenEntry& entry) {
    std::ostringstream out;
    out << (entry.label.empty() ? "frame " + std::to_string(entry.frame)
                                : entry.label + " (frame " + std::to_string(entry.frame) + ")")
        << " at " << std::llround(entry.ms) << " ms";
    return out.str();
}

}  // namespace qm
