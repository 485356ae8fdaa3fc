#pragma once
// SDL and SDL_ttf started for as long as this object lives. SDL counts its starts, so
// several sessions (a window and a screenshot, or one test after another) may overlap.
#include <stdexcept>
#include <string>

namespace qm {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlSession {
public:
    enum class Video { No, Yes };
    // With Video::No only the font library starts: enough to draw into a picture in memory.
    // Throws WindowError with SDL's reason when something can't start (no display, say).
    explicit SdlSession(Video video = Video::Yes);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    bool video_;
};

// SDL's last error message, for WindowError texts.
std::string sdlError();

}  // namespace qm
