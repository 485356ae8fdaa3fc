#pragma once
// Where the lines of a text field go on screen. The lines are the field's own (it wraps them
// by its font metric); each gets the box that metric gives it. The real font's rendering of
// a line is then fitted into that box, never wider than the metric says and cut at the
// field's edges, so drawn text always fits the box the game laid it out in.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextField.h"

namespace qm {

struct TextLine {
    std::string text;  // UTF-8
    Rect box;          // the metric's box for the line, in the field's own space
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct TextLayout {
    double textSize = 0;
    Rect clip;  // the field's box: nothing of its text shows outside it
    std::vector<TextLine> lines;
};

// Characters as the field's metric counts them (a stray byte is a character of its own).
std::size_t characterCount(std::string_view utf8);

TextLayout layoutText(const TextField& field);

// A rendered line of naturalWidth x naturalHeight (field units) placed in its box: its
// destination rectangle and the part of the rendering that shows (u, v from 0 to 1).
// Nothing shows (empty) when the line lies wholly outside the clip.
struct LinePlacement {
    Rect dest;
    double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool empty = false;
};
LinePlacement placeLine(const TextLine& line, double naturalWidth, double naturalHeight, const Rect& clip);

}  // namespace qm
