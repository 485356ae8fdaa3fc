// Text fields laid out with one fixed font metric.
#include "platform/display/TextField.h"

#include "platform/display/Utf8.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qm {

namespace {

// Splits UTF-8 into characters; a stray byte counts as one character of its own. Each is a
// view into the field's text, which outlives the layout: a field is laid out whenever a
// screen writes to it, so the text is not copied a character at a time.
using Chars = std::vector<std::string_view>;

Chars characters(std::string_view s) {
    Chars out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t len = utf8CharLength(s, i);
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

std::string join(const Chars& cs, std::size_t from, std::size_t to) {
    std::size_t size = 0;
    for (std::size_t i = from; i < to; ++i) size += cs[i].size();
    std::string out;
    out.reserve(size);
    for (std::size_t i = from; i < to; ++i) out += cs[i];
    return out;
}

// Greedy wrapping at spaces; a word longer than the line is cut where the line ends.
void wrapParagraph(const Chars& cs, std::size_t maxChars, std::vector<Chars>& out) {
    std::size_t start = 0;
    while (cs.size() - start > maxChars) {
        std::size_t cut = start + maxChars;  // first character that does not fit
        std::size_t next = cut;
        if (cs[cut] != " ") {
            std::size_t space = cut;
            while (space > start && cs[space - 1] != " ") --space;
            if (space > start) {
                cut = space - 1;  // drop the space we break at
                next = space;
            }
        } else {
            next = cut + 1;
        }
        out.emplace_back(cs.begin() + static_cast<std::ptrdiff_t>(start),
                         cs.begin() + static_cast<std::ptrdiff_t>(cut));
        start = next;
    }
    out.emplace_back(cs.begin() + static_cast<std::ptrdiff_t>(start), cs.end());
}

}  // namespace

TextField::TextField() {
    layout();
}

void TextField::setText(std::string text) {
    // The same text lays out as it did; a centred field alone may still move, so it goes
    // through the layout every time.
    if (text == text_ && autoSize_ != AutoSize::Center) return;
    text_ = std::move(text);
    layout();
}

void TextField::setMultiline(bool v) {
    multiline_ = v;
    layout();
}

void TextField::setWordWrap(bool v) {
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

void TextField::layout() {
    const double advance = kAdvance * textSize_;
    const double lineHeight = kLineHeight * textSize_;

    // Paragraphs: line breaks end one in a multi-line field and are spaces in a single-line one.
    std::vector<Chars> paragraphs(1);
    if (!text_.empty()) {
        const Chars cs = characters(text_);
        for (std::size_t i = 0; i < cs.size(); ++i) {
            const bool crlf = cs[i] == "\r" && i + 1 < cs.size() && cs[i + 1] == "\n";
            if (cs[i] == "\n" || cs[i] == "\r") {
                if (multiline_)
                    paragraphs.emplace_back();
                else
                    paragraphs.back().push_back(" ");
                if (crlf) ++i;
            } else {
                paragraphs.back().push_back(cs[i]);
            }
        }
    }

    std::vector<Chars> lines;
    if (!text_.empty()) {
        if (multiline_ && wordWrap_) {
            const double room = std::max(0.0, fieldWidth_ - 2 * kGutter);
            const auto maxChars = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(room / advance)));
            for (const Chars& p : paragraphs) wrapParagraph(p, maxChars, lines);
        } else {
            lines = std::move(paragraphs);
        }
    }

    lines_.clear();
    std::size_t widest = 0;
    for (const Chars& l : lines) {
        lines_.push_back(join(l, 0, l.size()));
        widest = std::max(widest, l.size());
    }
    textWidth_ = static_cast<double>(widest) * advance;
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
