// quellmere: starts the platform layer and the game, and drives it from the terminal or a
// script. With --manifest and --root it drives the art of one module instead (the runtime's
// own fixtures).
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/driver/DataFolder.h"
#include "app/driver/FixtureSession.h"
#include "app/driver/GameSession.h"
#include "app/driver/Options.h"
#include "app/game/GameName.h"
#include "app/window_loader/WindowModule.h"
#include "levels/ShippedLevels.h"
#include "platform/storage/PrivateStorage.h"

namespace {

using qm::driver::Options;

// Reads the lines a player types while the loop keeps running in real time: timers and
// animations go on between commands. The whole screen is printed at the start and by look;
// after each command, and whenever the screen changes by itself, what changed.
template <class Session>
int playInTerminal(Session& session) {
    auto& driver = session.driver();
    std::cout << driver.screen() << std::flush;
    std::string pending;
    bool open = true;
    while (open && !session.lifecycle().quitRequested()) {
        session.loop().runOnce(20);
        // The screen changed by itself (a new screen, a panel, a dialogue page, a message): what
        // changed, said once.
        std::cout << driver.changes();
        std::cout << std::flush;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, 0) <= 0) continue;
        char buf[512];
        ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            // The end of input ends the game as the device ends an app: in the background first.
            driver.leaveGame();
            open = false;
            continue;
        }
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            try {
                auto cmd = qm::driver::parseCommand(line);
                if (!cmd) continue;
                if (driver.perform(*cmd, std::cout) == qm::driver::Driver::Outcome::Quit) return 0;
            } catch (const qm::driver::CommandError& e) {
                std::cout << "? " << e.what() << "\n";
            }
            std::cout << std::flush;
        }
    }
    return 0;
}

template <class Session>
int runScript(Session& session, const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script) {
        std::cerr << "quellmere: can't read " << file << "\n";
        return 2;
    }
    return session.driver().runScript(script, std::cout, std::cerr);
}

// The window, after the script of --script: played at once in virtual time (the loop was
// made virtual for it), printing its screens as `run` does; then the clock goes on in real
// time and the window takes the game over where the script left it. A script that fails
// opens no window; one that leaves the game (quit, or the game's own exit) has nothing left
// to show.
template <class Session>
int runWindow(Session& session, const qm::app::WindowOptions& window) {
    if (window.script) {
        if (const int rc = runScript(session, *window.script); rc != 0) return rc;
        if (session.driver().gameOver()) return 0;
        std::cout << std::flush;
        session.loop().continueInRealTime();
    }
    return qm::app::runWindowModule(session.loop(), session.stage(), session.lifecycle(), window);
}

template <class Session>
int drive(Session& session, const Options& options, const qm::app::WindowOptions& window) {
    if (options.mode == Options::Mode::Window) return runWindow(session, window);
    return options.mode == Options::Mode::Play ? playInTerminal(session) : runScript(session, options.script);
}

// Whether the game may be left standing when the process ends. Taking it apart is thousands of
// frees and unlinks nobody sees (the display tree, the art read, the class spaces): a tenth of
// a start-up to the title. It is left only where its teardown has nothing else to do: in the
// terminal (a window has its display to close) and with the offline services (the local ones
// write their database as they disconnect). Saves are written when the game makes them, never
// at teardown. The sanitizer builds take everything apart, so that the leak check still sees
// every object freed.
bool mayLeaveGameStanding(const Options& options) {
#if defined(QM_TAKE_GAME_APART) || defined(__SANITIZE_ADDRESS__)
    (void)options;
    return false;
#else
    return options.mode != Options::Mode::Window && options.services != "local";
#endif
}

// Ends the process with everything said: what the streams hold is written first.
[[noreturn]] void endProcess(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    qm::app::WindowOptions window;
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        window = qm::app::takeWindowOptions(args);
        options = qm::driver::parseOptions(args);
    } catch (const std::exception& e) {
        std::cerr << "quellmere: " << e.what() << "\n\n" << qm::driver::helpText(QM_VERSION);
        return 2;
    }
    if (options.mode == Options::Mode::Version) {
        std::cout << "quellmere " << QM_VERSION << "\n";
        return 0;
    }
    if (options.mode == Options::Mode::Help) {
        std::cout << qm::driver::helpText(QM_VERSION);
        return 0;
    }
    if (options.mode == Options::Mode::Play && options.preferWindow) {
        std::string whyNot;
        if (qm::app::windowModuleAvailable(&whyNot))
            options.mode = Options::Mode::Window;
        else
            std::cout << "No window: " << whyNot << ". Playing in the terminal.\n";
    }
    if (window.script && options.mode != Options::Mode::Window) {
        std::cerr << "quellmere: --script plays a script before a window opens: it goes with window "
                     "(run FILE plays one in the terminal)\n";
        return 2;
    }
    // A script before the window is played in virtual time; the window then goes on in real time.
    const bool virtualFirst = options.mode == Options::Mode::Run || window.script;
    const auto timeMode = virtualFirst ? qm::EventLoop::TimeMode::Virtual : qm::EventLoop::TimeMode::Real;
    try {
        const auto dataDir = options.dataDir.value_or(qm::PrivateStorage::defaultRoot(qm::kApplicationId));
        if (const std::string why = qm::driver::unusableDataFolder(dataDir); !why.empty()) {
            std::cerr << "quellmere: the data folder " << dataDir << " can't be used: " << why << "\n";
            return 2;
        }
        if (options.manifest) {
            qm::driver::FixtureOptions fixture;
            fixture.platform.timeMode = timeMode;
            fixture.platform.dataDir = dataDir;
            fixture.platform.trace = options.trace;
            fixture.manifest = *options.manifest;
            fixture.rootSymbol = options.rootSymbol;
            qm::driver::FixtureSession session(fixture);
            return drive(session, options, window);
        }
        qm::GameOptions game;
        game.timeMode = timeMode;
        game.dataDir = dataDir;
        game.packageDir = QM_DATA_DIR;
        game.appVersion = QM_VERSION;
        // The levels that come with the game are level libraries of the package.
        game.builtInLevels = [](qm::BuiltInLevelModules& levels, const std::filesystem::path& packageDir) {
            qm::registerShippedLevels(levels, packageDir, QM_LEVEL_DIR);
        };
        if (options.services == "local") qm::driver::useLocalServices(game);
        game.trace = options.trace;
        if (options.traceLabels)
            game.onScreen = [](const qm::GameRoot::ScreenEntry& entry) {
                std::cout << "= root " << qm::driver::GameSession::describe(entry) << "\n";
            };
        qm::driver::GameSession session(game);
        const int status = drive(session, options, window);
        if (mayLeaveGameStanding(options)) endProcess(status);
        return status;
    } catch (const std::exception& e) {
        std::cerr << "quellmere: " << e.what() << "\n";
        return 2;
    }
}
