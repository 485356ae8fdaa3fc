// Text fields laid out with one fixed font metric.
#include "platform/display/TextField.h"

#include "platform/display/Utf8.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qm {

namespace {

bool isAscii(std::string_view s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// Characters as the metric counts them: a stray byte is one of its own.
std::size_t characterCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) i += utf8CharLength(s, i);
    return n;
}

}  // namespace

TextField::TextField() {
    layout();
}

void TextField::setText(std::string text) {
    // The same text lays out as it did; a centred field alone may still move, so it goes
    // through the layout every time.
    if (text == text_ && autoSize_ != AutoSize::Center) return;
    if (text != text_) linesStale_ = true;
    text_ = std::move(text);
    layout();
}

void TextField::setMultiline(bool v) {
    if (v != multiline_) linesStale_ = true;
    multiline_ = v;
    layout();
}

void TextField::setWordWrap(bool v) {
    if (v != wordWrap_) linesStale_ = true;
    wordWrap_ = v;
    layout();
}

void TextField::setAutoSize(AutoSize v) {
    autoSize_ = v;
    layout();
}

void TextField::setTextSize(double size) {
    if (!(size > 0) || !std::isfinite(size))
        throw std::invalid_argument("text field \"" + path() + "\": text size must be above 0");
    textSize_ = size;
    layout();
}

void TextField::setWidth(double w) {
    fieldWidth_ = std::max(0.0, w);
    layout();
}

void TextField::setHeight(double h) {
    fieldHeight_ = std::max(0.0, h);
    layout();
}

void TextField::addLine(std::string_view bytes, std::size_t chars) {
    lines_.emplace_back(bytes);
    widestChars_ = std::max(widestChars_, chars);
}

// Greedy wrapping at spaces; a word longer than the line is cut where the line ends. A space
// is one byte whatever the text around it, so the breaks are found on the bytes; a character
// table is made only for text beyond ASCII.
void TextField::addParagraph(std::string_view p, std::size_t wrapAt) {
    if (wrapAt == 0) {
        addLine(p, characterCount(p));
        return;
    }
    const bool ascii = isAscii(p);
    std::vector<std::size_t> starts;  // of each character, then the end
    if (!ascii) {
        starts.reserve(p.size() + 1);
        for (std::size_t i = 0; i < p.size(); i += utf8CharLength(p, i)) starts.push_back(i);
        starts.push_back(p.size());
    }
    const std::size_t count = ascii ? p.size() : starts.size() - 1;
    auto byteOf = [&](std::size_t k) { return ascii ? k : starts[k]; };
    auto space = [&](std::size_t k) { return p[byteOf(k)] == ' '; };
    auto line = [&](std::size_t from, std::size_t to) {
        addLine(p.substr(byteOf(from), byteOf(to) - byteOf(from)), to - from);
    };
    std::size_t start = 0;
    while (count - start > wrapAt) {
        std::size_t cut = start + wrapAt;  // first character that does not fit
        std::size_t next = cut + 1;
        if (!space(cut)) {
            next = cut;
            std::size_t after = cut;  // just past the last space on the line
            while (after > start && !space(after - 1)) --after;
            if (after > start) {
                cut = after - 1;  // drop the space we break at
                next = after;
            }
        }
        line(start, cut);
        start = next;
    }
    line(start, count);
}

void TextField::breakLines(std::size_t wrapAt) {
    lines_.clear();
    widestChars_ = 0;
    linesStale_ = false;
    linesWrapAt_ = wrapAt;
    if (text_.empty()) return;
    const std::string_view text = text_;
    if (!multiline_) {
        // One line: each line break ("\r\n" included) shows as a space.
        if (text.find_first_of("\r\n") == std::string_view::npos) {
            addParagraph(text, 0);
            return;
        }
        std::string flat;
        flat.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch != '\r' && ch != '\n') {
                flat += ch;
                continue;
            }
            flat += ' ';
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
        addParagraph(flat, 0);
        return;
    }
    // Paragraphs end at "\n", "\r\n" and "\r"; a break at the end leaves an empty one.
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
        addParagraph(text.substr(from, i - from), wrapAt);
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        from = i + 1;
    }
}

void TextField::layout() {
    const double advance = kAdvance * textSize_;
    const double lineHeight = kLineHeight * textSize_;

    std::size_t wrapAt = 0;
    if (multiline_ && wordWrap_) {
        const double room = std::max(0.0, fieldWidth_ - 2 * kGutter);
        wrapAt = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(room / advance)));
    }
    if (linesStale_ || wrapAt != linesWrapAt_) breakLines(wrapAt);
    textWidth_ = static_cast<double>(widestChars_) * advance;
    textHeight_ = static_cast<double>(lines_.size()) * lineHeight;

    if (autoSize_ != AutoSize::None) {
        const double oldWidth = fieldWidth_;
        fieldHeight_ = textHeight_ + 2 * kGutter;
        if (!wordWrap_) {
            fieldWidth_ = textWidth_ + 2 * kGutter;
            if (autoSize_ == AutoSize::Center) setX(x() + (oldWidth - fieldWidth_) / 2 * scaleX());
        }
    }
    setBox(Rect{0, 0, fieldWidth_, fieldHeight_});
    touch();  // the lines shown may change in a box that stays
}

}  // namespace qm
