#pragma once
// The window front end as the executable sees it: a library (quellmere-window.so, beside the
// executable) opened only for `quellmere window` and `play --prefer-window`, so that every
// other run starts without SDL, its display and audio back-ends and the font libraries. The
// library uses the executable's own copy of the platform and the driver.
#include <string>

#include "app/window_loader/WindowOptions.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm::app {

// What the library hands over (its one exported function, quellmereWindowEntry). The version
// changes whenever this layout or the types it passes change.
constexpr int kWindowEntryVersion = 1;
struct WindowEntry {
    int version;
    int (*run)(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, const WindowOptions& options);
    bool (*available)(std::string* whyNot);
};

// The window's run (app/window/WindowMain.h) through the library: 2, with the reason on
// stderr, when the library cannot be opened.
int runWindowModule(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, const WindowOptions& options);

// Whether the library opens and a window can be opened here; why not, when not.
bool windowModuleAvailable(std::string* whyNot);

}  // namespace qm::app
