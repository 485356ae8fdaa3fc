#pragma once
// The typefaces of the placeholder art, each opened once per pixel size as text needs it.
// The main face draws Latin, Cyrillic, Greek, Hebrew and Arabic; a text it lacks letters for
// is drawn in the first fallback face that has them all (Chinese, Japanese and Korean, Thai,
// Devanagari), so every language's own name reads on the language screen. Right-to-left
// scripts are shaped right to left, and each script is shaped by its own rules (Arabic
// letters joined, Devanagari vowel signs placed).
// Text laid out in columns (a puzzle's board) is drawn in a fixed-width face, so that its
// columns line up as they do in the terminal.
// Which main file: the one named in the window settings, else $QM_FONT, else DejaVu Sans.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace qm {

// The script a text is shaped in, as ISO 15924 names it, and its direction.
struct TextScript {
    const char* name = "Latn";
    bool rightToLeft = false;
};
// The script of the first letter that is not common to all scripts (digits, spaces, signs).
TextScript scriptOf(std::string_view utf8);
// The code points of a UTF-8 text (a stray byte reads as U+FFFD).
std::vector<std::uint32_t> codePoints(std::string_view utf8);

// A line cut where its direction changes, in the order it is written: a Hebrew or Arabic run
// (with the spaces and signs between its letters) is shaped right to left, and what follows
// it in a left-to-right line (", chosen" after a language's own name) keeps its own order.
struct DirectionRun {
    std::string text;
    bool rightToLeft = false;
    friend bool operator==(const DirectionRun&, const DirectionRun&) = default;
};
std::vector<DirectionRun> directionRuns(std::string_view utf8);

class FontCache {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFixedWidthFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    // From the Debian packages tools/install-deps installs; those missing are skipped.
    static std::vector<std::filesystem::path> defaultFallbacks();
    static constexpr int kMaxPixels = 400;  // larger text is drawn from this size, scaled

    // Needs the font library started (SdlSession). Throws WindowError when the main file
    // can't be opened as a font, naming it and how to choose another.
    // fixedWidth: the face for columns (skipped when missing: the main face draws them).
    explicit FontCache(const std::filesystem::path& chosen = {},
                       std::vector<std::filesystem::path> fallbacks = defaultFallbacks(),
                       const std::filesystem::path& fixedWidth = kFixedWidthFont);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The main face at a pixel size clamped to 1..kMaxPixels (never null).
    _TTF_Font* font(int pixels);
    static int clampPixels(int pixels);

    // The face to draw this text in, set to shape it in its script and direction: the main
    // face if it has every letter, else the first fallback that does. complete: false when
    // no face has them all (the main face then draws it, with boxes for what it lacks).
    // fixedWidth: the fixed-width face first, where it has every letter.
    struct Choice {
        _TTF_Font* font = nullptr;
        bool complete = true;
        TextScript script;
        bool fixedWidth = false;  // drawn in the fixed-width face
    };
    Choice faceFor(std::string_view utf8, int pixels, bool fixedWidth = false);

    // A line drawn white, each of its direction runs in its own face and direction, laid side
    // by side from the left (null surface when no face can draw it); and its width alone.
    struct Rendered {
        SDL_Surface* surface = nullptr;  // the caller frees it
        bool complete = true;            // every run's letters in its face
        bool rightToLeft = false;        // a run of it is shaped right to left
        bool fixedWidth = false;         // every run in the fixed-width face
    };
    Rendered render(std::string_view utf8, int pixels, bool fixedWidth = false);
    int width(std::string_view utf8, int pixels, bool fixedWidth = false);

    // The file to use: chosen if given, else $QM_FONT if set and not empty, else the default.
    static std::filesystem::path resolve(const std::filesystem::path& chosen);

private:
    _TTF_Font* open(std::size_t face, int pixels);  // null when a fallback won't open

    std::vector<std::filesystem::path> faces_;  // the main face first, then the fallbacks
    std::size_t fixedFace_ = 0;                 // in faces_; 0: there is none
    std::filesystem::path path_;
    std::map<std::pair<std::size_t, int>, _TTF_Font*> fonts_;
};

}  // namespace qm
