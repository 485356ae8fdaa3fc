#pragma once
// `quellmere window`: the running game in an SDL window, played with the mouse or a touch
// screen. The caller builds the game (loop in real time, stage, lifecycle) exactly as for
// `quellmere play` and hands it over; this runs until the game quits or the player closes
// the window.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm::app {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::filesystem::path font;  // empty: $QM_FONT, else DejaVu Sans
    // --screenshot FILE: once the loop's clock reaches screenshotAtMs and the stage has been
    // drawn, the frame is saved as a PNG and the window closes as a player would close it.
    std::optional<std::filesystem::path> screenshot;
    double screenshotAtMs = 0;
};

// Takes the window's own options out of args and leaves the rest for the main parser:
//   --screenshot FILE   --screenshot-at MS   --size WIDTHxHEIGHT
// Throws std::invalid_argument with a message for the user on a malformed value.
WindowOptions takeWindowOptions(std::vector<std::string>& args);

// Plays the game in a window. 0 when the game quit or the window was closed; 2 when no
// window can be opened (no display, no font...) or the screenshot can't be written, with
// the reason on stderr.
int runWindow(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, const WindowOptions& options);

// Whether a window can be opened here; why not, when it can't (so `make play` can fall back
// to the terminal with a line saying why).
bool windowAvailable(std::string* whyNot = nullptr);

}  // namespace qm::app
