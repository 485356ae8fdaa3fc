/*
 * Finds the X window behind an SDL id and destroys it over a second, short-lived connection, so
 * SDL hears of it only from the X server.
 */
#include "DestroyFromOutside.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace qm::windowtest {

bool destroyFromOutside(std::uint32_t sdlWindowId, std::string* why) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version to learn the struct's layout and fails without it.
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GetWindowFromID(sdlWindowId);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        *why = "not an X11 window: " + std::string(SDL_GetError());
        return false;
    }
    Display* other = XOpenDisplay(nullptr);
    if (!other) {
        *why = "can't open the display a second time";
        return false;
    }
    XDestroyWindow(other, info.info.x11.window);
    // XDestroyWindow only queues the request; closing the connection sends it.
    XCloseDisplay(other);
    return true;
}

}  // namespace qm::windowtest
