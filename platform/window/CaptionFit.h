#pragma once
// Where a caption goes in its control and how it is written there: the largest part of the
// control's box nothing else is written on or pressed in (a counter's value, a smaller
// control in front), and the caption wrapped to that part, made smaller down to the least
// readable size, then without its explanatory tail, and only then shortened with an ellipsis
// (keeping a value it ends with), so it never runs out of its box.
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
    bool shortened = false;  // cut with an ellipsis
    bool cut = false;        // its explanatory tail left off, what it says kept whole
    bool broken = false;     // a word of spaced writing broken between lines
};

// width(text, pixels) and lineHeight(pixels) measure with the font. Tries pixels, then
// smaller sizes down to minPixels; at minPixels keeps the lines that fit (one at least) and
// shortens the last with "…" until it fits the width.
FittedText fitText(const std::string& text, double width, double height, int pixels, int minPixels,
                   const std::function<double(const std::string&, int)>& textWidth,
                   const std::function<double(int)>& lineHeight);

// Lines laid out in columns (a puzzle's board, written in a fixed-width face), in their room:
// a line that ends a sentence wraps at its spaces; every other line is a row of the board and
// keeps its columns, on one line, while the type can be made small enough for the widest row,
// down to minPixels. Only there does a row too wide break (at its last space that fits), and a
// text too tall for the room is marked shortened (its foot runs past the room).
FittedText fitColumns(const std::vector<std::string>& lines, double width, double height, int pixels, int minPixels,
                      const std::function<double(const std::string&, int)>& textWidth,
                      const std::function<double(int)>& lineHeight);

// A caption cut after each of its clauses, the whole caption first, the first clause last:
// "Level 26: open, play it", "Level 26: open", "Level 26". A list of values ("4, 3, 2, 5")
// is one clause: its numbers are never parted.
std::vector<std::string> clauseCuts(const std::string& caption);

// A caption in its room, saying as much as fits without an ellipsis: whole (wrapped, made
// smaller down to minPixels), else with its tail clauses left off, the name and state first
// in it kept longest. Only when even its first clause doesn't fit is it shortened, keeping a
// value it ends with ("Reel… 4"). whole: false when nothing fits without shortening.
FittedText fitCaption(const std::string& caption, double width, double height, int pixels, int minPixels,
                      const std::function<double(const std::string&, int)>& textWidth,
                      const std::function<double(int)>& lineHeight);

}  // namespace qm
