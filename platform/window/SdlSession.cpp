#include "platform/window/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/window/DisplayGuard.h"

namespace qm {

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown SDL error";
}

SdlSession::SdlSession(Video video) : video_(video == Video::Yes) {
    if (video_) {
        // The game draws its own hand cursor rules and takes touches itself; a touch must not
        // also arrive as a mouse press, or each tap would land twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Before SDL's own X handler, which hands errors on to the one it found and puts that
        // one back when it closes the display.
        guardDisplayErrors();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw WindowError("can't open the display: " + sdlError());
        // With no display SDL falls back to drawing off screen, and a player would get a
        // window nobody can see. That is only right when someone asked for it (tests do).
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw WindowError("there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)");
        }
    }
    if (TTF_Init() != 0) {
        const std::string why = TTF_GetError();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("can't start the font library: " + why);
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace qm
