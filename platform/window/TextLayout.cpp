/*
 * Stacks a field's wrapped lines into boxes, then fits the font's rendering of one line into its
 * box. layoutText takes widths from character counts and tops from a running y; placeLine needs
 * only a line, a measured size and a clip, and touches no shared state.
 */
#include "platform/window/TextLayout.h"

#include <algorithm>

#include "platform/display/Utf8.h"

namespace qm {

std::size_t characterCount(std::string_view s) {
    // The same reading of UTF-8 as the field's metric, so widths agree to the character.
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += utf8CharLength(s, i)) ++count;
    return count;
}

TextLayout layoutText(const TextField& field) {
    TextLayout out;
    out.textSize = field.textSize();
    out.clip = field.box().value_or(Rect{});
    const double advance = TextField::kAdvance * field.textSize();
    const double lineHeight = TextField::kLineHeight * field.textSize();
    double y = TextField::kGutter;
    for (const std::string& text : field.lines()) {
        const double width = static_cast<double>(characterCount(text)) * advance;
        out.lines.push_back({text, Rect{TextField::kGutter, y, width, lineHeight}});
        y += lineHeight;
    }
    return out;
}

LinePlacement placeLine(const TextLine& line, double naturalWidth, double naturalHeight, const Rect& clip) {
    LinePlacement p;
    // As wide as the font draws it, squeezed when the font runs wider than the metric.
    const double width = std::min(std::max(0.0, naturalWidth), line.box.width);
    // Only the width is held to the metric; a taller rendering keeps its height and may pass the
    // line's box until the clip cuts it.
    const double height = std::max(0.0, naturalHeight);
    const Rect full{line.box.x, line.box.y, width, height};
    // Leaves before an empty size could become a divisor below.
    if (full.isEmpty()) {
        p.empty = true;
        return p;
    }
    const double left = std::max(full.left(), clip.left());
    const double top = std::max(full.top(), clip.top());
    const double right = std::min(full.right(), clip.right());
    const double bottom = std::min(full.bottom(), clip.bottom());
    if (right <= left || bottom <= top) {
        p.empty = true;
        return p;
    }
    p.dest = Rect{left, top, right - left, bottom - top};
    // With full from x 2, 100 wide, and a clip ending at 52, u0 is 0 and u1 is 50 / 100 = 0.5: the
    // left half shows, unsqueezed.
    p.u0 = (left - full.left()) / full.width;
    p.u1 = (right - full.left()) / full.width;
    p.v0 = (top - full.top()) / full.height;
    p.v1 = (bottom - full.top()) / full.height;
    return p;
}

}  // namespace qm
