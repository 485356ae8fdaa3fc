// Text on screen agrees with the text field's own metric: the same lines, each in the box the
// metric gives it, the real font squeezed into that box when it runs wider, and nothing
// drawn outside the field.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/window/FontCache.h"
#include "platform/window/SdlSession.h"
#include "platform/window/TextLayout.h"

using namespace qm;

namespace {

std::shared_ptr<TextField> wrappingField(const std::string& text, double width, double size) {
    auto f = std::make_shared<TextField>();
    f->setTextSize(size);
    f->setMultiline(true);
    f->setWordWrap(true);
    f->setAutoSize(AutoSize::Left);
    f->setWidth(width);
    f->setText(text);
    return f;
}

}  // namespace

TEST(TextLayout, LinesAreTheFieldsOwnInTheBoxesItsMetricGives) {
    const auto field = wrappingField("The quick brown fox jumps over the lazy dog\nand runs", 200, 20);
    const TextField& f = *field;
    const TextLayout layout = layoutText(f);
    ASSERT_EQ(layout.lines.size(), f.lines().size());
    // The text has one newline, so two lines would come out even without wrapping; only a third
    // proves that it wrapped.
    ASSERT_GT(layout.lines.size(), 2u) << "the fixture text must wrap";
    // 20 is the text size given to wrappingField above; the two must change together.
    const double lineHeight = TextField::kLineHeight * 20;
    double widest = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& l = layout.lines[i];
        SCOPED_TRACE(l.text);
        EXPECT_EQ(l.text, f.lines()[i]);
        EXPECT_DOUBLE_EQ(l.box.y, TextField::kGutter + static_cast<double>(i) * lineHeight);
        EXPECT_DOUBLE_EQ(l.box.x, TextField::kGutter);
        EXPECT_DOUBLE_EQ(l.box.height, lineHeight);
        // A wrapping field never lays a line wider than its room.
        EXPECT_LE(l.box.right(), f.box()->right() - TextField::kGutter + 1e-9);
        EXPECT_LE(l.box.bottom(), f.box()->bottom() + 1e-9);
        widest = std::max(widest, l.box.width);
    }
    // The field's text width is that of its widest line, so the boxes must reach it exactly and
    // not merely stay below it.
    EXPECT_DOUBLE_EQ(widest, f.textWidth());
    EXPECT_EQ(layout.clip, *f.box());
}

TEST(TextLayout, CountsCharactersAsTheFieldMeasuresThem) {
    // Besides multi-byte characters there are two broken strings: a stray 0xFF between letters,
    // and a lead byte 0xC3 with nothing after it. Both sides must count these alike, whatever the
    // count is. The literal is split after \xFF because b is a hex digit and would be read as part
    // of the escape.
    for (const std::string text : {"Grüße aus Köln", "東京 ☂",
                                   "a\xFF"
                                   "b",
                                   "é\xC3"}) {
        TextField f;
        f.setAutoSize(AutoSize::Left);
        f.setText(text);
        EXPECT_DOUBLE_EQ(static_cast<double>(characterCount(text)) * TextField::kAdvance * f.textSize(), f.textWidth())
            << text;
    }
}

TEST(TextLayout, RenderedLineFitsItsBoxAndTheField) {
    // The box width is the metric's: 8 characters * half of 20 = 80.
    const TextLine line{"Continue", Rect{2, 2, 80, 24}};  // 8 characters at size 20
    const Rect field{0, 0, 100, 40};
    struct Case {
        const char* what;
        double naturalW, naturalH;
        Rect clip;
        Rect dest;
        // The part of the rendered text that is shown, as fractions of its width and height. A
        // clip ending at x = 42 leaves 40 of the 80 units from x = 2, so u1 is 0.5; one ending at
        // y = 12 leaves 10 of 20, so v1 is 0.5. Squeezing 95 into 80 still shows the whole text,
        // so u1 stays 1.
        double u1, v1;
        bool empty;
    };
    const Case cases[] = {
        {"narrower than the metric: drawn as it is", 70, 23, field, {2, 2, 70, 23}, 1, 1, false},
        {"wider than the metric: squeezed to it", 95, 23, field, {2, 2, 80, 23}, 1, 1, false},
        {"past the field's right edge: cut there", 80, 23, Rect{0, 0, 42, 40}, {2, 2, 40, 23}, 0.5, 1, false},
        {"past the field's bottom: cut there", 80, 20, Rect{0, 0, 100, 12}, {2, 2, 80, 10}, 1, 0.5, false},
        {"wholly outside the field: nothing", 80, 23, Rect{0, 30, 100, 10}, {}, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LinePlacement p = placeLine(line, c.naturalW, c.naturalH, c.clip);
        EXPECT_EQ(p.empty, c.empty);
        // For an empty placement only the flag counts; the other values in that row are fillers.
        if (c.empty) continue;
        EXPECT_EQ(p.dest, c.dest);
        // No case that draws cuts at the left or top, so the shown part starts at 0 in both
        // directions.
        EXPECT_DOUBLE_EQ(p.u0, 0);
        EXPECT_DOUBLE_EQ(p.v0, 0);
        EXPECT_DOUBLE_EQ(p.u1, c.u1);
        EXPECT_DOUBLE_EQ(p.v1, c.v1);
    }
}

TEST(TextLayout, TheWindowFontRunsCloseToTheMetric) {
    // The field lays text out at half an em per character; DejaVu Sans must come close enough
    // that squeezing a line into its box stays a slight squeeze, and lines never overlap.
    SdlSession sdl(SdlSession::Video::No);
    // Declared after sdl and so destroyed before it: the fonts are gone by the time the session
    // ends.
    FontCache fonts;
    const int size = 30;
    TTF_Font* font = fonts.font(size);
    for (const std::string text : {"Welcome to the manor", "Continue", "Choose your language", "Appuyez pour continuer",
                                   "Tippen zum Fortfahren", "Niveau 12 terminé !", "Settings and sound"}) {
        int w = 0, h = 0;
        // Measures without drawing. A failure stops the test here, as w and h would mean nothing
        // below.
        ASSERT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, &h), 0) << TTF_GetError();
        const double metric = static_cast<double>(characterCount(text)) * TextField::kAdvance * size;
        // Above 1 the font runs wider than the metric and the line gets squeezed. "Continue" at
        // size 30 has a metric of 8 * 15 = 120, so the limits below allow widths between 102 and
        // 156.
        const double ratio = w / metric;
        EXPECT_GT(ratio, 0.85) << text;
        EXPECT_LT(ratio, 1.30) << text;
        EXPECT_LE(TTF_FontHeight(font), TextField::kLineHeight * size) << text;
    }
}

TEST(TextLayout, AFontThatIsNotThereIsAClearError) {
    SdlSession sdl(SdlSession::Video::No);
    try {
        // The constructor itself has to throw; an error put off until the first font is asked for
        // would reach FAIL.
        FontCache fonts("/nonexistent/NoSuchFont.ttf");
        FAIL() << "opened a missing font";
    } catch (const WindowError& e) {
        // The message must name the file that was tried as well as QM_FONT; on failure the whole
        // message is printed.
        EXPECT_NE(std::string(e.what()).find("NoSuchFont.ttf"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("QM_FONT"), std::string::npos) << e.what();
    }
}
