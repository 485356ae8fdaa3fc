#pragma once
// A text field measured with one fixed font metric, so code that reads a field's size after
// setting its text always gets the same numbers: every character (code point) advances
// kAdvance * textSize pixels, every line is kLineHeight * textSize high, and the field keeps
// a gutter of kGutter pixels on each side, as the runtime does.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qm {

enum class AutoSize { None, Left, Center };

class TextField : public DisplayObject {
public:
    static constexpr double kAdvance = 0.5;     // of textSize, per character
    static constexpr double kLineHeight = 1.2;  // of textSize, per line
    static constexpr double kGutter = 2.0;      // pixels, each side

    TextField();

    const std::string& text() const { return text_; }  // UTF-8
    void setText(std::string text);

    // A single-line field shows all its text on one line (line breaks count as spaces);
    // a multi-line field breaks at "\n", "\r\n" and "\r", and also wraps at the field's
    // width when wordWrap is on.
    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);

    // None: the box stays as set. Left: the box fits the text, its left edge stays put.
    // Center: as Left, but x moves so that the centre stays put. With wordWrap only the
    // height follows the text.
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize v);

    double textSize() const { return textSize_; }  // > 0, else std::invalid_argument
    void setTextSize(double size);

    // The field's box (the runtime sets the box of a text field, not its scale).
    void setWidth(double w) override;
    void setHeight(double h) override;

    // The laid-out lines, and the size of the text without the gutter.
    const std::vector<std::string>& lines() const { return lines_; }
    int numLines() const { return static_cast<int>(lines_.size()); }
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }

private:
    // Sizes the field to its lines, breaking them again only when what they depend on (the
    // text, the two line rules, the characters a wrapped line holds) has changed.
    void layout();
    void breakLines(std::size_t wrapAt);
    void addParagraph(std::string_view p, std::size_t wrapAt);
    void addLine(std::string_view bytes, std::size_t chars);

    std::string text_;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    double textSize_ = 12;
    double fieldWidth_ = 100;
    double fieldHeight_ = 100;
    std::vector<std::string> lines_;
    // The lines stand for the text and rules as they are, wrapped at linesWrapAt_ characters
    // (0: not wrapped), unless linesStale_.
    bool linesStale_ = true;
    std::size_t linesWrapAt_ = 0;
    std::size_t widestChars_ = 0;
    double textWidth_ = 0;
    double textHeight_ = 0;
};

}  // namespace qm
