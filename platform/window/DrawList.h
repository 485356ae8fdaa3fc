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
        HintMark,      // a hint's outline and glow on the control (quad) it points at
        HintPath,      // a hint's arrow from quad's centre to outer's centre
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
    // One line of the field's text as it runs (not wrapped by its metric), laid out in
    // columns in the fixed-width face; its box is the field's.
    bool fixedWidth = false;
    // Caption
    std::string label;
    bool control = false;  // a control's caption (else art's)
    friend bool operator==(const DrawItem& a, const DrawItem& b);
};

// Two lists that compare equal make the same picture.
struct DrawList {
    std::vector<DrawItem> items;
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

// What the game tells the window beyond what its tree shows: the names a player reads on
// objects (a carried object's name in its slot, in place of the slot's own caption), where a
// shown hint points (the one control it marks, a path a carried object goes), and the text
// fields laid out in columns (a puzzle's board).
struct WindowNotes {
    struct Name {
        const DisplayObject* object = nullptr;
        std::string text;
    };
    struct Path {
        const DisplayObject* from = nullptr;
        const DisplayObject* to = nullptr;
    };
    std::vector<Name> names;
    std::vector<const DisplayObject*> marks;
    std::vector<Path> paths;
    // The game's own art for the marks (a glow laid near its target): not drawn, the
    // window's mark on the target says it.
    std::vector<const DisplayObject*> replaced;
    // Fields whose lines line up in columns: written line for line in a fixed-width face.
    std::vector<const DisplayObject*> columns;
    // Words that belong to what lies under a later sibling (a scene's title, placed last, under
    // the close-up or dialogue opened over the scene): drawn just before that sibling, so it
    // covers them as it covers the scene.
    struct Beneath {
        const DisplayObject* object = nullptr;
        const DisplayObject* before = nullptr;
    };
    std::vector<Beneath> beneath;
};

// pressable: the objects a press reaches (the driver's pressableObjects), outlined, their
// captions written on them, where they lie in the tree's order (a panel drawn later covers
// them). The object being dragged is drawn last, above everything, with its name.
DrawList buildDrawList(const Stage& stage, const std::vector<DisplayObject*>& pressable, const WindowNotes& notes = {});

// The object's own box united with what its shown children cover, in its own space: where its
// outline, glow and hint mark go.
Rect shownBounds(const DisplayObject& o);

// The colour of an object's box: its class's, lighter on a state frame of a stopped clip.
Rgb boxColour(const DisplayObject& o);

// What a control says on the window: its caption ("" without one).
std::string controlCaption(const DisplayObject& o);

}  // namespace qm
