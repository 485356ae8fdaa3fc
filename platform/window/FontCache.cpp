/*
 * Turns lines of UTF-8 text into widths and white surfaces, picking a face for each stretch of one
 * direction. A line is cut by directionRuns, faceFor then chooses a face per run and sets its
 * direction and script, and render joins the drawn runs while width only adds up their sizes.
 * Fonts are kept in one map by face and pixel size, so the direction and script set on a font stay
 * until the next call that picks it. A run must therefore be drawn or measured before the next one
 * is chosen. The font library must be running for the cache's whole life, its destructor included.
 */
#include "platform/window/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "platform/display/Utf8.h"
#include "platform/window/SdlSession.h"

namespace qm {

// Relies on utf8CharLength giving at least 1 and a character that ends within s: the loop advances
// by it and reads the following bytes unchecked.
std::vector<std::uint32_t> codePoints(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = utf8CharLength(s, i);
        const auto c0 = static_cast<unsigned char>(s[i]);
        std::uint32_t c = 0xFFFD;
        if (len == 1)
            c = c0 < 0x80 ? c0 : 0xFFFD;
        else {
            // The mask strips the length bits of the first byte, and each further byte adds six
            // bits. For C3 A9 the length is 2: C3 & 1F is 3, and 3 << 6 | 29 gives E9, é.
            c = c0 & (0x7F >> len);
            for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

// The first character in a listed range decides for the whole text, so "12 Ж" is Cyrl, and a
// Japanese line that opens with a Han character is Hani, not Kana.
TextScript scriptOf(std::string_view utf8) {
    for (std::uint32_t c : codePoints(utf8)) {
        if (c >= 0x0590 && c <= 0x05FF) return {"Hebr", true};
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
            (c >= 0xFE70 && c <= 0xFEFF))
            return {"Arab", true};
        if (c >= 0x0900 && c <= 0x097F) return {"Deva", false};
        if (c >= 0x0E00 && c <= 0x0E7F) return {"Thai", false};
        if (c >= 0xAC00 && c <= 0xD7AF) return {"Hang", false};
        if ((c >= 0x3040 && c <= 0x30FF)) return {"Kana", false};
        if (c >= 0x4E00 && c <= 0x9FFF) return {"Hani", false};
        if (c >= 0x0400 && c <= 0x04FF) return {"Cyrl", false};
        if (c >= 0x0370 && c <= 0x03FF) return {"Grek", false};
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x024F)) return {"Latn", false};
    }
    return {};
}

namespace {

bool rightToLeftLetter(std::uint32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// A letter of a script that runs left to right (a digit or a sign belongs to neither).
bool leftToRightLetter(std::uint32_t c) {
    // The multiplication and division signs (D7, F7), the signs from 2000 to 2E7F and the
    // fullwidth digits count as neither, so they don't end a right-to-left run as letters here do.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000 && !rightToLeftLetter(c)) ||
           (c >= 0x2E80 && !rightToLeftLetter(c) && !(c >= 0xFE30 && c <= 0xFE4F) && !(c >= 0xFF00 && c <= 0xFF20));
}

}  // namespace

std::vector<DirectionRun> directionRuns(std::string_view s) {
    // Byte offsets of each character with its kind: 1 right to left, -1 left to right, 0 neither.
    std::vector<std::pair<std::size_t, int>> chars;
    const std::vector<std::uint32_t> points = codePoints(s);
    std::size_t at = 0;
    for (std::uint32_t c : points) {
        chars.push_back({at, rightToLeftLetter(c) ? 1 : leftToRightLetter(c) ? -1 : 0});
        // Steps by the same length codePoints used, so chars[i] and points[i] stay the same
        // character.
        at += utf8CharLength(s, at);
    }
    // An end mark: the last character's length below is the next offset minus its own.
    chars.push_back({s.size(), -1});
    // A character belongs to a right-to-left run when it is such a letter, or lies between two
    // of them with no left-to-right letter, digit or sign of a line's end between.
    std::vector<bool> rtl(points.size(), false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (chars[i].second == 1) {
            rtl[i] = true;
            continue;
        }
        if (chars[i].second == -1 || (points[i] >= '0' && points[i] <= '9')) continue;
        bool before = false, after = false;
        // k is tested before it is lowered, so the first character scans nothing and the unsigned
        // index never reads below 0.
        for (std::size_t k = i; k-- > 0 && !before;) {
            if (chars[k].second == -1 || (points[k] >= '0' && points[k] <= '9')) break;
            before = chars[k].second == 1;
        }
        for (std::size_t k = i + 1; k < points.size() && !after; ++k) {
            if (chars[k].second == -1 || (points[k] >= '0' && points[k] <= '9')) break;
            after = chars[k].second == 1;
        }
        // In two Hebrew words followed by ", chosen", the space between the words joins their run,
        // while the comma finds no right-to-left letter before the "c" and stays out.
        rtl[i] = before && after;
    }
    std::vector<DirectionRun> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A new run starts only where the direction changes, so the runs' texts joined give back
        // the input, and an empty input gives no runs.
        if (out.empty() || out.back().rightToLeft != rtl[i]) out.push_back({{}, rtl[i]});
        out.back().text.append(s.substr(chars[i].first, chars[i + 1].first - chars[i].first));
    }
    return out;
}

std::filesystem::path FontCache::resolve(const std::filesystem::path& chosen) {
    if (!chosen.empty()) return chosen;
    if (const char* env = std::getenv("QM_FONT"); env && *env) return env;
    return kDefaultFont;
}

// Order matters: faceFor takes the first face that has every letter of a run.
std::vector<std::filesystem::path> FontCache::defaultFallbacks() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",  // Chinese, Japanese, Korean
            "/usr/share/fonts/truetype/tlwg/Loma.ttf",         // Thai
            "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf"};
}

int FontCache::clampPixels(int pixels) {
    return std::clamp(pixels, 1, kMaxPixels);
}

FontCache::FontCache(const std::filesystem::path& chosen, std::vector<std::filesystem::path> fallbacks,
                     const std::filesystem::path& fixedWidth)
    : path_(resolve(chosen)) {
    faces_.push_back(path_);
    // With an error code, a path that can't be checked counts as missing instead of throwing.
    for (auto& f : fallbacks)
        if (std::error_code ec; std::filesystem::exists(f, ec)) faces_.push_back(std::move(f));
    if (std::error_code ec; !fixedWidth.empty() && std::filesystem::exists(fixedWidth, ec)) {
        // The main face already holds index 0, so this is at least 1 and 0 can stand for no
        // fixed-width face.
        fixedFace_ = faces_.size();
        faces_.push_back(fixedWidth);
    }
    // Open one size now, so a missing font is an error at start-up, not a blank screen later.
    font(12);
}

FontCache::~FontCache() {
    // A fallback that failed to open is kept as null.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontCache::open(std::size_t face, int pixels) {
    // Clamped before the lookup, so sizes 400 and 500 share one entry.
    pixels = clampPixels(pixels);
    if (auto it = fonts_.find({face, pixels}); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(faces_[face].c_str(), pixels);
    if (!f && face == 0)
        throw WindowError("can't open the font " + path_.string() + " (" + TTF_GetError() +
                          "); install fonts-dejavu-core or set QM_FONT to a TrueType file");
    // A fallback's null is stored too, so a failed open isn't tried again at this size. The main
    // face throws before it gets here.
    fonts_.emplace(std::pair{face, pixels}, f);
    return f;
}

TTF_Font* FontCache::font(int pixels) {
    TTF_Font* f = open(0, pixels);
    // Set on every call, since faceFor may have left this shared font right to left or in another
    // script.
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, "Latn");
    return f;
}

FontCache::Choice FontCache::faceFor(std::string_view utf8, int pixels, bool fixedWidth) {
    const std::vector<std::uint32_t> letters = codePoints(utf8);
    auto hasAll = [&](TTF_Font* f) {
        // Control characters such as a tab need no glyph, so they don't rule a face out.
        return std::all_of(letters.begin(), letters.end(),
                           [&](std::uint32_t c) { return c < 0x20 || TTF_GlyphIsProvided32(f, c); });
    };
    Choice choice;
    choice.script = scriptOf(utf8);
    if (fixedWidth && fixedFace_ > 0)
        if (TTF_Font* f = open(fixedFace_, pixels); f && hasAll(f)) {
            choice.font = f;
            choice.fixedWidth = true;
        }
    if (!choice.font) {
        // The main face stays the choice when no fallback has all the letters, with complete left
        // false.
        choice.font = open(0, pixels);
        choice.complete = hasAll(choice.font);
    }
    // (The fixed-width face is no fallback for proportional writing.)
    for (std::size_t face = 1; !choice.complete && face < faces_.size(); ++face)
        if (TTF_Font* f = face == fixedFace_ ? nullptr : open(face, pixels); f && hasAll(f)) {
            choice.font = f;
            choice.complete = true;
        }
    TTF_SetFontDirection(choice.font, choice.script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(choice.font, choice.script.name);
    return choice;
}

FontCache::Rendered FontCache::render(std::string_view utf8, int pixels, bool fixedWidth) {
    const std::vector<DirectionRun> runs = directionRuns(utf8);
    Rendered out;
    // Starts true only when there is a run to draw, so an empty text doesn't claim the fixed-width
    // face.
    out.fixedWidth = !runs.empty();
    std::vector<SDL_Surface*> parts;
    int width = 0, height = 0;
    for (const DirectionRun& run : runs) {
        const Choice face = faceFor(run.text, pixels, fixedWidth);
        out.complete = out.complete && face.complete;
        out.rightToLeft = out.rightToLeft || face.script.rightToLeft;
        out.fixedWidth = out.fixedWidth && face.fixedWidth;
        SDL_Surface* s = TTF_RenderUTF8_Blended(face.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        // A run that can't be drawn is left out, and the next one closes up to its place.
        if (!s) continue;
        parts.push_back(s);
        width += s->w;
        height = std::max(height, s->h);
    }
    // A single run's surface goes to the caller as it is, without a copy.
    if (parts.size() == 1) {
        out.surface = parts.front();
        return out;
    }
    if (!parts.empty()) out.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (SDL_Surface* s : parts) {
        if (out.surface) {
            // Copies colour and alpha unchanged onto the clear sheet. Blending would darken the
            // soft edges: white at half alpha would turn grey.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect to{x, 0, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out.surface, &to);
        }
        x += s->w;
        // Freed even when the joined sheet couldn't be made.
        SDL_FreeSurface(s);
    }
    return out;
}

// Cuts the text and picks faces as render does, so the sum fits what render draws. A run that
// can't be measured adds nothing.
int FontCache::width(std::string_view utf8, int pixels, bool fixedWidth) {
    int total = 0;
    for (const DirectionRun& run : directionRuns(utf8)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(faceFor(run.text, pixels, fixedWidth).font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

}  // namespace qm
