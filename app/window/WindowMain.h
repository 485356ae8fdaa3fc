#pragma once
// `quellmere window`: the running game in an SDL window, played with the mouse or a touch
// screen. The caller builds the game (loop in real time, stage, lifecycle) exactly as for
// `quellmere play` and hands it over; this runs until the game quits or the player closes
// the window. The executable does not link this: it opens it as a library, with SDL, only
// when a window is asked for (app/window_loader/WindowModule.h).
#include <string>

#include "app/window_loader/WindowOptions.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm::app {

// Plays the game in a window. 0 when the game quit or the window was closed; 2 when no
// window can be opened (no display, no font...) or the screenshot can't be written, with
// the reason on stderr.
int runWindow(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, const WindowOptions& options);

// Whether a window can be opened here; why not, when it can't (so `make play` can fall back
// to the terminal with a line saying why).
bool windowAvailable(std::string* whyNot = nullptr);

}  // namespace qm::app
