#pragma once
// What one frame of placeholder art is made of, read from the display tree and nothing else:
// each visible object's box in its class colour, text field lines, glow outlines, the names
// and frame labels of clips, and a thin outline round what takes presses. Everything is in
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
        ClipLabel,     // label, in small type of fixed size, at anchor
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
    // ClipLabel
    std::string label;
    Point anchor;
};

struct DrawList {
    std::vector<DrawItem> items;
};

// pressable: the objects a press reaches (the driver's pressableObjects), outlined on top.
DrawList buildDrawList(const Stage& stage, const std::vector<DisplayObject*>& pressable);

// "spinner: slow (frame 2)": the instance name, then the frame as the printed screen shows it.
std::string clipLabelText(const Clip& clip);

}  // namespace qm
