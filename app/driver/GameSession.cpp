#include "app/driver/GameSession.h"

#include "app/game/GameSubsystems.h"
#include "core/level_host/RootLevelHost.h"

#include <cmath>
#include <sstream>

#include "platform/net/CurlHttp.h"
#include "platform/net/ScriptedHttp.h"

namespace qm::driver {

namespace {

Services makeServices(EventLoop& loop, const GameOptions& options, const PrivateStorage& storage) {
    if (!options.localServices) return makeOfflineServices(loop);
    return makeLocalServices(loop, storage.root() / "services");
}

// Offline, the network is down too: a scripted client with no answers fails every request
// as a device without a connection does. With the local services the real client runs.
std::unique_ptr<Http> makeHttp(EventLoop& loop, const GameOptions& options) {
    if (options.localServices) return std::make_unique<CurlHttp>(loop);
    return std::make_unique<ScriptedHttp>(loop);
}

}  // namespace

std::string GameSession::describe(const GameRoot::ScreenEntry& entry) {
    std::ostringstream out;
    out << (entry.label.empty() ? "frame " + std::to_string(entry.frame)
                                : entry.label + " (frame " + std::to_string(entry.frame) + ")")
        << " at " << std::round(entry.ms * 100) / 100 << " ms";
    return out.str();
}

GameSession::GameSession(const GameOptions& options)
    : loop_(options.timeMode),
      stage_(loop_),
      storage_(options.dataDir),
      settings_(Settings::load(options.packageDir / "settings.json", storage_)),
      http_(makeHttp(loop_, options)),
      services_(makeServices(loop_, options, storage_)),
      mainSpace_(ClassSpace::create("main")),
      sharedSpace_(ClassSpace::create("shared", mainSpace_)),
      // A level's own sounds are in its space, whose chain ends in the shared one.
      sound_(loop_,
             [this](const std::string& name) {
                 const auto& level = root_ ? root_->levelHost().levelSpace() : nullptr;
                 return (level ? level : sharedSpace_)->soundLengthMs(name);
             }),
      lifecycle_(loop_, storage_),
      context_{loop_,     storage_,     settings_,  services_,           *http_,
               links_,    sound_,       lifecycle_, mainSpace_,          sharedSpace_,
               options.packageDir, options.appVersion, true, nullptr, options.builtInLevels, gameSubsystems()},
      mainModule_(Module::loadFile(options.packageDir / "Main.json", mainSpace_, GameRoot::behaviours(context_))),
      root_(std::dynamic_pointer_cast<GameRoot>(mainModule_->root())),
      driver_({&loop_, &stage_, root_.get(), &lifecycle_, &sound_, [this] { return linkLines(); }}) {
    if (!root_) throw std::runtime_error("the main module's root is not GameRoot");
    loop_.setTrace(options.trace);
    root_->setName("root");
    if (options.onScreen) root_->setScreenListener(options.onScreen);
    // Placing the root shows its frame 1: start-up begins.
    stage_.addChild(root_);
    loop_.runFor(0);
}

// What the game handed to the browser or the mail composer, oldest first; nothing while it
// has handed over nothing.
std::vector<std::string> GameSession::linkLines() const {
    if (links_.requests().empty()) return {};
    std::vector<std::string> lines{"links:"};
    for (const Links::Request& r : links_.requests())
        lines.push_back(std::string("  ") + (r.kind == Links::Request::Kind::Mail ? "mail " : "") + r.url);
    return lines;
}

GameSession::~GameSession() {
    // The game goes before the services and the device it was started with.
    stage_.removeChildren();
    root_.reset();
    mainModule_.reset();
}

}  // namespace qm::driver
