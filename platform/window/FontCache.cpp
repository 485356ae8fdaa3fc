#include "platform/window/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "platform/window/SdlSession.h"

namespace qm {

std::filesystem::path FontCache::resolve(const std::filesystem::path& chosen) {
    if (!chosen.empty()) return chosen;
    if (const char* env = std::getenv("QM_FONT"); env && *env) return env;
    return kDefaultFont;
}

int FontCache::clampPixels(int pixels) { return std::clamp(pixels, 1, kMaxPixels); }

FontCache::FontCache(const std::filesystem::path& chosen) : path_(resolve(chosen)) {
    // Open one size now, so a missing font is an error at start-up, not a blank screen later.
    font(12);
}

FontCache::~FontCache() {
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* FontCache::font(int pixels) {
    pixels = clampPixels(pixels);
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixels);
    if (!f)
        throw WindowError("can't open the font " + path_.string() + " (" + TTF_GetError() +
                          "); install fonts-dejavu-core or set QM_FONT to a TrueType file");
    fonts_.emplace(pixels, f);
    return f;
}

}  // namespace qm
