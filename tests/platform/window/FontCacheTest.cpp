// Every language's own name is written in a face that has its letters, and the writing that
// runs right to left is shaped right to left in its script.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/window/FontCache.h"
#include "platform/window/SdlSession.h"

using namespace qm;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface render(TTF_Font* font, const std::string& text) {
    return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
}

// The glyph coverage of a rendered line (its alpha), row by row.
std::vector<std::uint8_t> coverage(SDL_Surface* s) {
    std::vector<std::uint8_t> out;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            Uint8 r, g, b, a;
            SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), s->format, &r, &g, &b, &a);
            out.push_back(a);
        }
    SDL_UnlockSurface(s);
    return out;
}

}  // namespace

TEST(FontCache, TellsEachTextsScriptAndDirection) {
    struct Case {
        std::string text;
        std::string script;
        bool rightToLeft;
    } cases[] = {
        {"English", "Latn", false},
        {"\u05e2\u05d1\u05e8\u05d9\u05ea", "Hebr", true},
        {"\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "Arab", true},
        {"\u0e44\u0e17\u0e22", "Thai", false},
        {"\u0939\u093f\u0928\u094d\u0926\u0940", "Deva", false},
        {"12 \u0420\u0443\u0441\u0441\u043a\u0438\u0439", "Cyrl", false},
        {"", "Latn", false},
    };
    for (const Case& c : cases) {
        const TextScript s = scriptOf(c.text);
        EXPECT_EQ(s.name, c.script) << c.text;
        EXPECT_EQ(s.rightToLeft, c.rightToLeft) << c.text;
    }
}

TEST(FontCache, EveryLanguagesNameHasAFaceWithAllItsLetters) {
    SdlSession sdl(SdlSession::Video::No);
    FontCache fonts;
    for (const std::string name :
         {"English", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "Fran\u00e7ais",
          "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439",
          "T\u00fcrk\u00e7e", "\u7b80\u4f53\u4e2d\u6587", "\u7e41\u9ad4\u4e2d\u6587", "\u65e5\u672c\u8a9e",
          "\ud55c\uad6d\uc5b4", "Ti\u1ebfng Vi\u1ec7t", "\u010ce\u0161tina", "\u05e2\u05d1\u05e8\u05d9\u05ea",
          "\u0e44\u0e17\u0e22", "\u0939\u093f\u0928\u094d\u0926\u0940"}) {
        const FontCache::Choice c = fonts.faceFor(name, 20);
        EXPECT_TRUE(c.complete) << name << ": no face has all its letters (tools/install-deps installs them)";
        ASSERT_NE(c.font, nullptr);
        for (std::uint32_t letter : codePoints(name)) EXPECT_TRUE(TTF_GlyphIsProvided32(c.font, letter)) << name;
    }
}

TEST(FontCache, HebrewRunsRightToLeftAndArabicIsJoined) {
    SdlSession sdl(SdlSession::Video::No);
    FontCache fonts;
    // Alef then bet, written right to left, shows bet on the left: the same picture as the
    // two letters in the other order laid left to right.
    const std::string alefBet = "\u05d0\u05d1", betAlef = "\u05d1\u05d0";
    const Surface rtl = render(fonts.faceFor(alefBet, 30).font, alefBet);
    const Surface ltr = render(fonts.font(30), betAlef);
    ASSERT_TRUE(rtl && ltr);
    ASSERT_EQ(rtl->w, ltr->w);
    EXPECT_EQ(coverage(rtl.get()), coverage(ltr.get())) << "Hebrew is not drawn right to left";
    const Surface forward = render(fonts.font(30), alefBet);
    EXPECT_NE(coverage(rtl.get()), coverage(forward.get()));

    // Arabic letters take their joined forms: the word is not its letters drawn apart.
    const std::string arabic = "\u0639\u0631\u0628\u064a\u0629";
    const Surface shaped = render(fonts.faceFor(arabic, 30).font, arabic);
    const Surface apart = render(fonts.font(30), arabic);
    ASSERT_TRUE(shaped && apart);
    EXPECT_NE(coverage(shaped.get()), coverage(apart.get())) << "Arabic is drawn unjoined";
}

// A line that holds Hebrew or Arabic and words that run left to right (a language's own name
// and its state) is cut where its direction changes: only the right-to-left runs are shaped
// right to left.
TEST(FontCache, OnlyTheRightToLeftRunsOfALineAreReversed) {
    const std::string arabic = "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", hebrew = "\u05e2\u05d1\u05e8\u05d9\u05ea";
    struct Case {
        std::string text;
        std::vector<DirectionRun> runs;
    } cases[] = {
        {"English, chosen", {{"English, chosen", false}}},
        {arabic, {{arabic, true}}},
        {arabic + ", chosen", {{arabic, true}, {", chosen", false}}},
        {"Level " + hebrew + " " + hebrew + " 2", {{"Level ", false}, {hebrew + " " + hebrew, true}, {" 2", false}}},
        {hebrew + " 12 " + hebrew, {{hebrew, true}, {" 12 ", false}, {hebrew, true}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(directionRuns(c.text), c.runs) << c.text;

    // Drawn: the Arabic name as it is drawn alone, then ", chosen" as it is drawn alone, from
    // the left, not the whole line turned round.
    SdlSession sdl(SdlSession::Video::No);
    FontCache fonts;
    const Surface whole(fonts.render(arabic + ", chosen", 30).surface, &SDL_FreeSurface);
    const Surface name(fonts.render(arabic, 30).surface, &SDL_FreeSurface);
    const Surface state = render(fonts.font(30), ", chosen");
    ASSERT_TRUE(whole && name && state);
    ASSERT_EQ(whole->w, name->w + state->w);
    EXPECT_EQ(fonts.width(arabic + ", chosen", 30), whole->w);
    const std::vector<std::uint8_t> all = coverage(whole.get()), left = coverage(name.get()),
                                    right = coverage(state.get());
    ASSERT_EQ(whole->h, std::max(name->h, state->h));
    for (int y = 0; y < whole->h; ++y) {
        const auto row = all.begin() + static_cast<std::ptrdiff_t>(y) * whole->w;
        if (y < state->h) {
            EXPECT_TRUE(
                std::equal(row + name->w, row + whole->w, right.begin() + static_cast<std::ptrdiff_t>(y) * state->w))
                << "\", chosen\" is not written left to right after the name (row " << y << ")";
        }
        if (y < name->h) {
            EXPECT_TRUE(std::equal(row, row + name->w, left.begin() + static_cast<std::ptrdiff_t>(y) * name->w))
                << "the name is not written as it is alone (row " << y << ")";
        }
    }
}

// A board's rows line up only where every character takes one advance: "iiii" as wide as
// "MMMM" and as "    ". A text the fixed-width face lacks letters for goes to the faces
// that have them, so nothing is drawn as boxes.
TEST(FontCache, ColumnsAreWrittenInAFixedWidthFace) {
    SdlSession sdl(SdlSession::Video::No);
    FontCache fonts;
    auto widthOf = [&](const std::string& s, bool fixedWidth) {
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts.faceFor(s, 14, fixedWidth).font, s.c_str(), &w, &h);
        return w;
    };
    ASSERT_TRUE(fonts.faceFor("[01 --]", 14, true).fixedWidth);
    EXPECT_EQ(widthOf("iiii", true), widthOf("MMMM", true));
    EXPECT_EQ(widthOf("a   b", true), widthOf("a-|-b", true));
    EXPECT_NE(widthOf("iiii", false), widthOf("MMMM", false)) << "the main face is proportional";
    EXPECT_FALSE(fonts.faceFor("[01 --]", 14).fixedWidth);

    const FontCache::Choice chinese = fonts.faceFor("\u7b80\u4f53\u4e2d\u6587", 14, true);
    EXPECT_FALSE(chinese.fixedWidth);
    EXPECT_TRUE(chinese.complete);

    // Without the fixed-width file the main face writes the columns.
    FontCache without({}, FontCache::defaultFallbacks(), "/nonexistent/Mono.ttf");
    const FontCache::Choice c = without.faceFor("[01 --]", 14, true);
    EXPECT_FALSE(c.fixedWidth);
    EXPECT_EQ(c.font, without.font(14));
}
