#pragma once
// The one typeface of the placeholder art, opened once per pixel size as text needs it.
// Which file: the one named in the window settings, else $QM_FONT, else Debian's DejaVu Sans.
#include <filesystem>
#include <map>

struct _TTF_Font;

namespace qm {

class FontCache {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMaxPixels = 400;  // larger text is drawn from this size, scaled

    // Needs the font library started (SdlSession). Throws WindowError when the file
    // can't be opened as a font, naming it and how to choose another.
    explicit FontCache(const std::filesystem::path& chosen = {});
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The face at a pixel size clamped to 1..kMaxPixels (never null).
    _TTF_Font* font(int pixels);
    static int clampPixels(int pixels);

    // The file to use: chosen if given, else $QM_FONT if set and not empty, else the default.
    static std::filesystem::path resolve(const std::filesystem::path& chosen);

private:
    std::filesystem::path path_;
    std::map<int, _TTF_Font*> fonts_;
};

}  // namespace qm
