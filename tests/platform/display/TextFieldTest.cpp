// Text fields measure themselves with the fixed font metric.
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Utf8.h"

namespace qm {
namespace {

// The lines a field shows, worked out the long way: the text cut into characters, the
// breaks found among them, each paragraph wrapped greedily (a line breaks after its last
// space that fits, dropping that space; a word longer than a line is cut).
std::vector<std::string> linesTheLongWay(const std::string& text, bool multiline, std::size_t perLine) {
    // One string per character makes the index arithmetic below count characters rather than
    // bytes, including stray bytes as utf8CharLength measures them.
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = utf8CharLength(text, i);
        chars.push_back(text.substr(i, len));
        i += len;
    }
    // Starting with one paragraph means a closing break leaves an empty one behind: "a\n" in a
    // multi-line field gives the lines "a" and "".
    std::vector<std::vector<std::string>> paragraphs(1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] != "\n" && chars[i] != "\r") {
            paragraphs.back().push_back(chars[i]);
            continue;
        }
        // A carriage return followed by a line feed is one break, so the second character is
        // skipped; otherwise "ab\r\ncd" would gain an empty line.
        if (chars[i] == "\r" && i + 1 < chars.size() && chars[i + 1] == "\n") ++i;
        if (multiline)
            paragraphs.emplace_back();
        else
            paragraphs.back().push_back(" ");
    }
    std::vector<std::string> lines;
    // Empty text has no lines at all, while a lone break in a multi-line field gives two empty
    // ones.
    if (text.empty()) return lines;
    auto join = [](const std::vector<std::string>& cs, std::size_t from, std::size_t to) {
        std::string s;
        for (std::size_t k = from; k < to; ++k) s += cs[k];
        return s;
    };
    for (const auto& p : paragraphs) {
        std::size_t start = 0;
        // A perLine of 0 turns wrapping off. The comparison is strict, so a paragraph of exactly
        // perLine characters stays whole, and inside the loop p[end] is always a valid index.
        while (perLine && p.size() - start > perLine) {
            const std::size_t end = start + perLine;
            // A space just past a full line is swallowed by the break, so the line keeps all
            // perLine characters and the next one starts after the space.
            if (p[end] == " ") {
                lines.push_back(join(p, start, end));
                start = end + 1;
                continue;
            }
            // This ends up one past the last space within the line, or at start when there is
            // none. With 8 a line, "one two three" stops at 8, giving "one two" and then "three".
            std::size_t lastSpace = end;
            while (lastSpace > start && p[lastSpace - 1] != " ") --lastSpace;
            // No space to break at: the word is cut at the full width, so "abcdefghijkl" with 8 a
            // line becomes "abcdefgh" and "ijkl".
            if (lastSpace == start) {
                lines.push_back(join(p, start, end));
                start = end;
            } else {
                // Just one space is dropped, so others in a run stay on the line: "a  b" with 3 a
                // line gives "a " and "b".
                lines.push_back(join(p, start, lastSpace - 1));
                start = lastSpace;
            }
        }
        // The rest is added even when empty, which covers an empty paragraph and one whose final
        // space was swallowed by a break.
        lines.push_back(join(p, start, p.size()));
    }
    return lines;
}

// textSize 10: 5 px per character, 12 px per line, 2 px gutter on each side.
TEST(TextField, SizesFollowTheTextAndTheRules) {
    struct Case {
        const char* what;
        std::string text;
        bool multiline, wordWrap;
        AutoSize autoSize;
        double fieldWidth;
        int lines;
        double width, height;
    };
    // "Hello" takes 5 * 5 + 4 = 29 by 12 + 4 = 16, and three lines take 3 * 12 + 4 = 40. Empty
    // text leaves just the gutters, 4 by 4. With word wrap on the width stays at 44, even in the
    // single-line case where 13 characters would need 69.
    const std::vector<Case> cases = {
        {"fixed box", "Hello", false, false, AutoSize::None, 200, 1, 200, 100},
        {"fits one line", "Hello", false, false, AutoSize::Left, 200, 1, 29, 16},
        {"empty text", "", false, false, AutoSize::Left, 200, 0, 4, 4},
        {"breaks in a single-line field are spaces", "ab\ncd", false, false, AutoSize::Left, 200, 1, 29, 16},
        {"breaks in a multi-line field", "ab\r\ncd\nefg", true, false, AutoSize::Left, 200, 3, 19, 40},
        {"wraps at spaces, keeps the width", "one two three", true, true, AutoSize::Left, 44, 2, 44, 28},
        {"a long word is cut", "abcdefghijkl", true, true, AutoSize::Left, 44, 2, 44, 28},
        {"wrap needs multi-line", "one two three", false, true, AutoSize::Left, 44, 1, 44, 16},
        {"characters, not bytes", "\xC3\xA9t\xC3\xA9", false, false, AutoSize::Left, 200, 1, 19, 16},
    };
    for (const Case& c : cases) {
        TextField f;
        f.setTextSize(10);
        f.setWidth(c.fieldWidth);
        f.setMultiline(c.multiline);
        f.setWordWrap(c.wordWrap);
        f.setAutoSize(c.autoSize);
        f.setText(c.text);
        EXPECT_EQ(f.numLines(), c.lines) << c.what;
        EXPECT_DOUBLE_EQ(f.width(), c.width) << c.what;
        EXPECT_DOUBLE_EQ(f.height(), c.height) << c.what;
    }
}

TEST(TextField, WrappedLinesBreakAtSpaces) {
    TextField f;
    f.setTextSize(10);
    f.setWidth(44);  // 8 characters per line
    f.setMultiline(true);
    f.setWordWrap(true);
    f.setText("one two three");
    // The width leaves (44 - 4) / 5 = 8 characters. The first 8 are "one two " with its closing
    // space, which is dropped from the line.
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"one two", "three"}));
}

TEST(TextField, CentreAutoSizeKeepsTheCentre) {
    TextField f;
    f.setTextSize(10);
    f.setX(100);
    f.setWidth(104);  // centre at 152
    f.setAutoSize(AutoSize::Center);
    // The field shrinks from 104 to 4 * 5 + 4 = 24, so x has to move from 100 to 140 to hold the
    // centre.
    f.setText("abcd");  // 24 wide
    EXPECT_DOUBLE_EQ(f.width(), 24);
    EXPECT_DOUBLE_EQ(f.x() + f.width() / 2, 152);
    // Growing to 44 moves x back to 130; the centre must survive repeated resizing, not just the
    // first one.
    f.setText("abcdefgh");
    EXPECT_DOUBLE_EQ(f.x() + f.width() / 2, 152);
}

// Texts made of words, runs of spaces, every kind of line break, two-byte characters and
// stray bytes, in fields of many widths, against the long way round.
TEST(TextField, LinesMatchTheGreedyWrapOfEveryText) {
    // Neighbouring pieces can join: "\r" then "\n" becomes one break, and "\xC3" then "\x80" one
    // two-byte character. The expected lines are therefore worked out from the finished text, not
    // piece by piece.
    const std::vector<std::string> pieces = {"a",    "bc",       "defgh",        " ",    "  ",   "\n",          "\r",
                                             "\r\n", "\xC3\xA9", "\xE2\x82\xAC", "\xC3", "\x80", "ijklmnopqrst"};
    // A fixed seed gives the same 400 texts on every run, so a failing round can be repeated.
    std::mt19937 random(38);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        // Between 0 and 13 pieces, so empty text is among the possible inputs.
        const int count = static_cast<int>(random() % 14);
        for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
        const bool multiline = random() % 4 != 0;
        const bool wrap = random() % 3 != 0;
        const std::size_t perLine = 1 + random() % 9;
        TextField f;
        f.setTextSize(10);  // 5 px a character
        // Gutters, perLine characters and 2 spare pixels: less than one more character, so the
        // field must round down. For 9 a line that is 51 pixels, and 47 / 5 still gives 9.
        f.setWidth(4 + 5.0 * static_cast<double>(perLine) + 2);
        f.setMultiline(multiline);
        f.setWordWrap(wrap);
        f.setText(text);
        // Wrapping takes effect only when the field is multi-line as well, so any other
        // combination passes 0.
        const auto want = linesTheLongWay(text, multiline, multiline && wrap ? perLine : 0);
        ASSERT_EQ(f.lines(), want) << "text \"" << text << "\", " << perLine << " a line, multiline " << multiline
                                   << ", wrap " << wrap;
        std::size_t widest = 0;
        for (const auto& line : want) {
            std::size_t n = 0;
            // The index moves on by bytes while n counts characters, since a two-byte character is
            // as wide as a letter.
            for (std::size_t i = 0; i < line.size(); ++n) i += utf8CharLength(line, i);
            widest = std::max(widest, n);
        }
        // The text width leaves out the gutters, unlike the field's own width, and counts spaces
        // kept at the end of a line.
        EXPECT_DOUBLE_EQ(f.textWidth(), 5.0 * static_cast<double>(widest)) << text;
    }
}

// A field laid out once is laid out again by whatever its lines depend on.
TEST(TextField, LinesFollowEveryRuleChangedAfterTheText) {
    struct Case {
        const char* what;
        void (*change)(TextField&);
        std::vector<std::string> lines;
    };
    // The limits follow from (width - 4) / character width: 74 gives 14 characters, 29 gives 5. At
    // text size 20 a character is 10 pixels wide, so 40 / 10 = 4 fit and "three" is cut into
    // "thre" and "e".
    const std::vector<Case> cases = {
        {"nothing changed", [](TextField&) {}, {"one two", "three", "four"}},
        {"a wider field", [](TextField& f) { f.setWidth(74); }, {"one two three", "four"}},
        {"a narrower field", [](TextField& f) { f.setWidth(29); }, {"one", "two", "three", "four"}},
        {"a larger text size", [](TextField& f) { f.setTextSize(20); }, {"one", "two", "thre", "e", "four"}},
        {"no wrapping", [](TextField& f) { f.setWordWrap(false); }, {"one two three", "four"}},
        {"a single line", [](TextField& f) { f.setMultiline(false); }, {"one two three four"}},
        {"another text", [](TextField& f) { f.setText("five six"); }, {"five six"}},
        {"the same text again", [](TextField& f) { f.setText("one two three\nfour"); }, {"one two", "three", "four"}},
    };
    for (const Case& c : cases) {
        TextField f;
        f.setTextSize(10);
        f.setWidth(44);  // 8 characters a line
        f.setMultiline(true);
        f.setWordWrap(true);
        f.setText("one two three\nfour");
        c.change(f);
        EXPECT_EQ(f.lines(), c.lines) << c.what;
    }
}

TEST(TextField, ATextSizeMustBePositive) {
    TextField f;
    // Zero is the boundary: it is refused just like a negative size.
    EXPECT_THROW(f.setTextSize(0), std::invalid_argument);
    EXPECT_THROW(f.setTextSize(-1), std::invalid_argument);
}

}  // namespace
}  // namespace qm
