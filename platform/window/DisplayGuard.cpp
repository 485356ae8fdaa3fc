/*
 * Turns Xlib errors about vanished windows or drawables into a flag that takeWindowLost reads.
 */
#include "platform/window/DisplayGuard.h"

#include <X11/Xlib.h>

#include <atomic>

namespace qm {

namespace {

std::atomic<bool> windowLost{false};
XErrorHandler before = nullptr;

int onDisplayError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        windowLost = true;
        return 0;
    }
    return before ? before(display, error) : 0;
}

}  // namespace

void guardDisplayErrors() {
    static bool started = false;
    // A second install would store onDisplayError in before, so any other error would recurse
    // endlessly.
    if (started) return;
    started = true;
    before = XSetErrorHandler(onDisplayError);
}

bool takeWindowLost() {
    // Reads and clears in one step, so no error raised in between is lost.
    return windowLost.exchange(false);
}

}  // namespace qm
