// Text fields measure themselves with the fixed font metric.
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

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
    EXPECT_EQ(f.lines(), (std::vector<std::string>{"one two", "three"}));
}

TEST(TextField, CentreAutoSizeKeepsTheCentre) {
    TextField f;
    f.setTextSize(10);
    f.setX(100);
    f.setWidth(104);  // centre at 152
    f.setAutoSize(AutoSize::Center);
    f.setText("abcd");  // 24 wide
    EXPECT_DOUBLE_EQ(f.width(), 24);
    EXPECT_DOUBLE_EQ(f.x() + f.width() / 2, 152);
    f.setText("abcdefgh");
    EXPECT_DOUBLE_EQ(f.x() + f.width() / 2, 152);
}

TEST(TextField, ATextSizeMustBePositive) {
    TextField f;
    EXPECT_THROW(f.setTextSize(0), std::invalid_argument);
    EXPECT_THROW(f.setTextSize(-1), std::invalid_argument);
}

}  // namespace
}  // namespace qm
