#pragma once
// What a script closing a window by force does (xdotool windowclose): another client of the
// display destroys the window, with no word to the program that owns it. Kept apart from the
// tests, as the X headers' macros clash with ordinary names.
#include <cstdint>
#include <string>

namespace qm::windowtest {

// Destroys the SDL window with this id from a second connection to the display; false with
// the reason where the window is not an X11 one or the display can't be opened.
bool destroyFromOutside(std::uint32_t sdlWindowId, std::string* why);

}  // namespace qm::windowtest
