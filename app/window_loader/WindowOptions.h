#pragma once
// The window's own options on the command line, read by the executable before it knows
// whether a window will open (so without the window's libraries).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm::app {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::filesystem::path font;  // empty: $QM_FONT, else DejaVu Sans
    // --screenshot FILE: once the loop's clock reaches screenshotAtMs and the stage has been
    // drawn, the frame is saved as a PNG and the window closes as a player would close it.
    std::optional<std::filesystem::path> screenshot;
    double screenshotAtMs = 0;
    // --script FILE: a play script (the commands of `quellmere run`) played in virtual time
    // before the window opens, so the window starts where it leaves the game (in a level, on
    // a panel); the game goes on from there in real time. The screenshot's time counts on
    // from where the script left the game's clock.
    std::optional<std::filesystem::path> script;
};

// Takes the window's own options out of args and leaves the rest for the main parser:
//   --screenshot FILE   --screenshot-at MS   --size WIDTHxHEIGHT   --script FILE
// Throws std::invalid_argument with a message for the user on a malformed value.
WindowOptions takeWindowOptions(std::vector<std::string>& args);

}  // namespace qm::app
