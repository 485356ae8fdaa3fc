// quellmere: starts the platform layer and drives the game from the terminal or a script.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/driver/FixtureSession.h"
#include "app/driver/Options.h"
#include "platform/storage/PrivateStorage.h"

namespace {

using qm::driver::Options;

// Reads the lines a player types while the loop keeps running in real time: timers and
// animations go on between commands, and the screen is printed after each command.
int playInTerminal(qm::driver::FixtureSession& session) {
    auto& driver = session.driver();
    std::cout << driver.screen() << std::flush;
    std::string pending;
    bool open = true;
    while (open && !session.lifecycle().quitRequested()) {
        session.loop().runOnce(20);
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, 0) <= 0) continue;
        char buf[512];
        ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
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
                if (driver.execute(*cmd, std::cout) == qm::driver::Driver::Outcome::Quit) return 0;
                if (cmd->kind != qm::driver::CommandKind::Look) std::cout << driver.screen();
            } catch (const qm::driver::CommandError& e) {
                std::cout << "? " << e.what() << "\n";
            }
            std::cout << std::flush;
        }
    }
    return 0;
}

int runScript(qm::driver::FixtureSession& session, const Options& options) {
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "quellmere: can't read " << options.script << "\n";
        return 2;
    }
    return session.driver().runScript(script, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = qm::driver::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "quellmere: " << e.what() << "\n\n" << qm::driver::helpText(QM_VERSION);
        return 2;
    }
    if (options.mode == Options::Mode::Version) {
        std::cout << "quellmere " << QM_VERSION << "\n";
        return 0;
    }
    if (options.mode == Options::Mode::Help || !options.manifest) {
        // Until the game's root object lands, only module art can be driven.
        std::cout << qm::driver::helpText(QM_VERSION);
        return 0;
    }
    try {
        qm::driver::FixtureOptions fixture;
        fixture.timeMode = options.mode == Options::Mode::Play ? qm::EventLoop::TimeMode::Real
                                                               : qm::EventLoop::TimeMode::Virtual;
        fixture.dataDir = options.dataDir.value_or(qm::PrivateStorage::defaultRoot());
        fixture.manifest = *options.manifest;
        fixture.rootSymbol = options.rootSymbol;
        fixture.trace = options.trace;
        qm::driver::FixtureSession session(fixture);
        return options.mode == Options::Mode::Play ? playInTerminal(session) : runScript(session, options);
    } catch (const std::exception& e) {
        std::cerr << "quellmere: " << e.what() << "\n";
        return 2;
    }
}
