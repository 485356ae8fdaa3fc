// Where a caption goes in its control and how it is cut to fit, measured by a stand-in font
// whose every character is half as wide as the size and whose lines are 1.25 sizes high.
#include <gtest/gtest.h>

#include "platform/display/Utf8.h"
#include "platform/window/CaptionFit.h"
#include "platform/window/TextLayout.h"

using namespace qm;

namespace {

double width(const std::string& s, int px) {
    return static_cast<double>(characterCount(s)) * px * 0.5;
}
double height(int px) {
    return px * 1.25;
}

FittedText fit(const std::string& text, double w, double h, int px = 20, int least = 10) {
    return fitText(text, w, h, px, least, width, height);
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

TEST(FreeArea, IsTheWholeBoxWithNothingInIt) {
    const Rect box{10, 10, 200, 60};
    EXPECT_EQ(freeArea(box, {}), box);
    EXPECT_EQ(freeArea(box, {{300, 300, 10, 10}}), box);
}

TEST(FreeArea, LeavesOutACountersValueAndTheControlsInFront) {
    const Rect box{0, 0, 200, 100};
    struct Case {
        std::vector<Rect> obstacles;
        Rect expected;
    } cases[] = {
        {{{0, 60, 200, 40}}, {0, 0, 200, 60}},                    // a value along the foot
        {{{150, 0, 50, 100}}, {0, 0, 150, 100}},                  // a control on the right
        {{{0, 0, 200, 30}, {0, 70, 200, 30}}, {0, 30, 200, 40}},  // lines above and below
        {{{-10, -10, 300, 300}}, {}},                             // all of it covered
    };
    for (const Case& c : cases) {
        const Rect free = freeArea(box, c.obstacles);
        EXPECT_EQ(free, c.expected) << free.x << "," << free.y << " " << free.width << "x" << free.height;
        for (const Rect& o : c.obstacles) EXPECT_FALSE(overlaps(free, o));
        EXPECT_TRUE(free.isEmpty() || inside(free, box));
    }
}

TEST(FitText, KeepsAShortCaptionWholeAtItsSize) {
    const FittedText f = fit("Next", 200, 40);
    EXPECT_EQ(f.pixels, 20);
    EXPECT_EQ(f.lines, std::vector<std::string>{"Next"});
    EXPECT_FALSE(f.shortened);
}

TEST(FitText, WrapsToTheBoxThenShrinksThenShortens) {
    // 31 characters: 310 wide at 20 px.
    const std::string caption = "Glitter: show what can be found";
    struct Case {
        double w, h;
        int pixels;
        std::size_t lines;
        bool shortened;
    } cases[] = {
        {400, 30, 20, 1, false},  // fits on one line
        {200, 60, 20, 2, false},  // wraps into two
        {100, 40, 11, 2, false},  // smaller, then two lines
        {60, 13, 10, 1, true},    // the least size, one line, shortened
    };
    for (const Case& c : cases) {
        const FittedText f = fit(caption, c.w, c.h);
        EXPECT_EQ(f.pixels, c.pixels) << c.w << "x" << c.h;
        EXPECT_EQ(f.lines.size(), c.lines) << c.w << "x" << c.h;
        EXPECT_EQ(f.shortened, c.shortened) << c.w << "x" << c.h;
        for (const std::string& l : f.lines) EXPECT_LE(width(l, f.pixels), c.w) << l;
        EXPECT_TRUE(!c.shortened || f.lines.back().ends_with("\u2026")) << f.lines.back();
    }
}

TEST(FitText, BreaksAWordWithoutSpacesBetweenCharacters) {
    // Six characters of three bytes each, as a Chinese name has none of the spaces words have.
    const FittedText f = fit("\u4e2d\u6587\u7b80\u4f53\u5b57\u4f53", 30, 100);
    ASSERT_EQ(f.lines.size(), 2u);
    EXPECT_EQ(f.lines[0], "\u4e2d\u6587\u7b80");
    EXPECT_EQ(f.pixels, 20);
}

TEST(FitText, AWordOfSpacedWritingShrinksBeforeItBreaks) {
    // Nine letters in a box eight wide at 20 px: at 17 px they fit whole on one line.
    const FittedText f = fit("Inventory", 80, 100);
    EXPECT_EQ(f.lines, std::vector<std::string>{"Inventory"});
    EXPECT_LT(f.pixels, 20);
    EXPECT_FALSE(f.shortened);
}

TEST(ClauseCuts, LeaveOffTailsClauseByClauseButNeverPartAListOfValues) {
    struct Case {
        std::string caption;
        std::vector<std::string> cuts;
    } cases[] = {
        {"Toolbox", {"Toolbox"}},
        {"Level 26: open, play it", {"Level 26: open, play it", "Level 26: open", "Level 26"}},
        {"Use a hint (costs hint coins)", {"Use a hint (costs hint coins)", "Use a hint"}},
        {"Clue card: the reels read 4, 3, 2, 5", {"Clue card: the reels read 4, 3, 2, 5", "Clue card"}},
        {"Price in skips:", {"Price in skips:"}},
    };
    for (const Case& c : cases) EXPECT_EQ(clauseCuts(c.caption), c.cuts) << c.caption;
}

TEST(FitCaption, SaysAsMuchAsFitsWithoutShorteningItsNameStateOrValue) {
    // The stand-in font: 5 px a character at the least size of 10 px, lines 12.5 high.
    struct Case {
        std::string caption;
        double w, h;
        std::string written;  // the lines joined by spaces
        bool cut, shortened;
    } cases[] = {
        // Wrapped at the least size before anything is left off.
        {"Level 26: open, play it", 60, 40, "Level 26: open, play it", false, false},
        // Then the tail is left off, the state kept with the name.
        {"Level 26: open, play it", 60, 26, "Level 26: open", true, false},
        {"Level 26: open, play it", 45, 13, "Level 26", true, false},
        // A caption that ends with its value keeps it as the words before it give way.
        {"Reel 1 at 4", 45, 13, "Reel 1\u2026 4", false, true},
        {"Ring 2 shows face 5", 40, 26, "Ring 2 shows\u2026 5", false, true},
        {"Ring 2 shows face 5", 35, 13, "Ring\u2026 5", false, true},
        // Its value is never left off with the clause that holds it.
        {"Turn dial 4 of the cupboard: it shows 1", 140, 13, "Turn dial 4 of the\u2026 1", false, true},
        {"Turn dial 4 of the cupboard: it shows 1", 140, 26, "Turn dial 4 of the cupboard: it shows 1", false, false},
        // Without a value, the first clause is shortened at its end.
        {"Broken clock", 30, 13, "Broke\u2026", false, true},
    };
    for (const Case& c : cases) {
        const FittedText f = fitCaption(c.caption, c.w, c.h, 20, 10, width, height);
        std::string joined;
        for (const std::string& l : f.lines) joined += (joined.empty() ? "" : " ") + l;
        EXPECT_EQ(joined, c.written) << c.caption << " in " << c.w << "x" << c.h;
        EXPECT_EQ(f.cut, c.cut) << c.caption << " in " << c.w << "x" << c.h;
        EXPECT_EQ(f.shortened, c.shortened) << c.caption << " in " << c.w << "x" << c.h;
        for (const std::string& l : f.lines) EXPECT_LE(width(l, f.pixels), c.w) << l;
        EXPECT_LE(static_cast<double>(f.lines.size()) * height(f.pixels), c.h + 0.5) << c.caption;
    }
}

TEST(FitText, SaysWhenItBreaksAWordBetweenLines) {
    EXPECT_FALSE(fit("Wooden box", 30, 40).broken);                 // "Wooden" / "box" at a smaller size
    EXPECT_TRUE(fit("Wooden box", 20, 100).broken);                 // "Wood" / "en" / "box" at the least
    EXPECT_FALSE(fit("\u4e2d\u6587\u7b80\u4f53", 20, 100).broken);  // no spaces to keep words by
}

TEST(FitColumns, KeepsEachRowOnOneLineAndWrapsOnlySentences) {
    // The stand-in font: a character half the size wide, 10 px at 20 px.
    const std::vector<std::string> board = {"The dials: set each to its number, then try the lock.", "Dial:   1  2  3",
                                            "Shows:  4  1  1  "};
    struct Case {
        double w, h;
        int pixels;
        std::vector<std::string> lines;
        bool broken, shortened;
    } cases[] = {
        // The sentence wraps at its spaces; the rows keep their spacing (not their trailing spaces).
        {160,
         200,
         20,
         {"The dials: set", "each to its", "number, then try", "the lock.", "Dial:   1  2  3", "Shows:  4  1  1"},
         false,
         false},
        // Narrower than the rows at 20 px: smaller type, not a broken row.
        {120,
         200,
         16,
         {"The dials: set", "each to its", "number, then", "try the lock.", "Dial:   1  2  3", "Shows:  4  1  1"},
         false,
         false},
        // Narrower than the rows even at the least size: a row breaks at its last space that fits.
        {60,
         400,
         10,
         {"The dials:", "set each to", "its number,", "then try the", "lock.", "Dial:   1", "2  3", "Shows:  4",
          "1  1"},
         true,
         false},
        // Too short for its lines at the least size: shortened, every line still given.
        {300,
         20,
         10,
         {"The dials: set each to its number, then try the lock.", "Dial:   1  2  3", "Shows:  4  1  1"},
         false,
         true},
    };
    for (const Case& c : cases) {
        const FittedText f = fitColumns(board, c.w, c.h, 20, 10, width, height);
        EXPECT_EQ(f.pixels, c.pixels) << c.w << "x" << c.h;
        EXPECT_EQ(f.lines, c.lines) << c.w << "x" << c.h;
        EXPECT_EQ(f.broken, c.broken) << c.w << "x" << c.h;
        EXPECT_EQ(f.shortened, c.shortened) << c.w << "x" << c.h;
        for (const std::string& l : f.lines) EXPECT_LE(width(l, f.pixels), c.w) << l;
    }
    // A row with no space that fits breaks between characters.
    EXPECT_EQ(fitColumns({"Dial:   1  2  3"}, 30, 400, 20, 10, width, height).lines,
              (std::vector<std::string>{"Dial:", "1  2", "3"}));
    EXPECT_EQ(fitColumns({"[01]-[02]-[03]"}, 30, 400, 20, 10, width, height).lines,
              (std::vector<std::string>{"[01]-[", "02]-[0", "3]"}));
}
