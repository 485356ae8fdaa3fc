#pragma once
// Where a caption goes in its control and how it is written there: the largest part of the
// control's box nothing else is written on or pressed in (a counter's value, a smaller
// control in front), and the caption wrapped to that part, made smaller down to the least
// readable size and then shortened with an ellipsis, so it never runs out of its box.
// Pure geometry in window pixels; the painter measures with the real font.
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace qm {

// The largest rectangle of box that none of the obstacles covers (empty if none is left).
Rect freeArea(const Rect& box, const std::vector<Rect>& obstacles);

// The overlap of two rectangles, empty when they don't meet.
Rect intersection(const Rect& a, const Rect& b);
bool overlaps(const Rect& a, const Rect& b);

struct FittedText {
    int pixels = 0;
    std::vector<std::string> lines;
    bool shortened = false;
};

// width(text, pixels) and lineHeight(pixels) measure with the font. Tries pixels, then
// smaller sizes down to minPixels; at minPixels keeps the lines that fit (one at least) and
// shortens the last with "…" until it fits the width.
FittedText fitText(const std::string& text, double width, double height, int pixels, int minPixels,
                   const std::function<double(const std::string&, int)>& textWidth,
                   const std::function<double(int)>& lineHeight);

}  // namespace qm
