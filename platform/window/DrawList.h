#pragma once
// What one frame of placeholder art is made of, read from the display tree and nothing else:
// each visible object's box in its class colour, text field lines, glow outlines, the caption
// of art a player reads where it lies, and on top an outline and a caption on each control a
// press reaches. Everything is in
// stage coordinates, in paint order; the painter maps it to the window. Building the list
// only reads the tree, so drawing can never change the game.
#include <array>
#include <string>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/window/ClassColour.h"
#include "platform/window/TextLayout.h"

namespace qm {

// Four corners of a box after its transform: top-left, top-right, bottom-right, bottom-left
// of the box in its own space.
using Quad = std::array<Point, 4>;

Quad quadOf(const Matrix& m, const Rect& r);

struct DrawItem {
    enum class Kind {
        Box,           // quad filled in colour, with a darker edge
        TextBox,       // a text field's box: faint fill, edge in colour
        Glow,          // the ring between quad and outer (outer glow) or inside quad (inner)
        Text,          // one line of a text field: line placed by matrix (field -> stage)
        Caption,       // label, in type of fixed size, centred on quad
        PressOutline,  // thin outline of quad
    };
    Kind kind = Kind::Box;
    const DisplayObject* object = nullptr;  // whose art this is
    Quad quad{};
    Quad outer{};  // Glow
    Rgb colour{};
    double alpha = 1;  // 0..1, the object's own times its ancestors'
    // Text
    Matrix matrix;
    TextLine line;
    Rect clip;
    double textSize = 0;
    // Caption
    std::string label;
    friend bool operator==(const DrawItem& a, const DrawItem& b);
};

// Two lists that compare equal make the same picture.
struct DrawList {
    std::vector<DrawItem> items;
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

// pressable: the objects a press reaches (the driver's pressableObjects), outlined on top.
DrawList buildDrawList(const Stage& stage, const std::vector<DisplayObject*>& pressable);

// What a control says on the window: its caption, else its name; "" for a text field whose
// own text shows.
std::string controlCaption(const DisplayObject& o);

}  // namespace qm
