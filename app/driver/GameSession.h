#pragma once
// The game (app/game/Game) with a driver over it: `quellmere play` and `quellmere run` drive
// this. `look` adds the links the game opened below the screen, and the leaderboards the
// local game services showed.
#include <memory>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "app/game/Game.h"

namespace qm::driver {

class GameSession {
public:
    // Starts the game. Throws ManifestError when the package's art can't be read.
    explicit GameSession(GameOptions options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    EventLoop& loop() { return game_.loop; }
    Stage& stage() { return game_.stage; }
    GameRoot& root() { return *game_.root; }
    Lifecycle& lifecycle() { return game_.lifecycle; }
    SoundService& sound() { return game_.sound; }
    Services& services() { return game_.services; }
    Driver& driver() { return driver_; }

    static std::string describe(const GameRoot::ScreenEntry& entry) { return Game::describe(entry); }

private:
    // The lines `look` adds below the screen: the links the game opened, the leaderboards shown.
    std::vector<std::string> linkLines() const;

    Game game_;
    Driver driver_;
};

// The terminal's outside world with --services local: the real HTTP client and the local
// services in the data folder's "services" folder.
void useLocalServices(GameOptions& options);

}  // namespace qm::driver
