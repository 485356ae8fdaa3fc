#pragma once
// The shown objects of the stage and the controls among them, kept from one screen to the
// next. The screen is listed after every command, and most commands change a few objects of
// a few thousand: the listing walks only the branches whose change marks say something in
// them changed since its last update (DisplayObject::changedBelowInRound), and keeps what it
// found for the rest.
//
// A control's verdict (pressableAmong, ScreenPrinter.h) depends on what a press at its aim
// point reaches, so it is found again when the control itself changed, when its aim point
// moved, or when its aim point lies where something changed: in the bounds, before or after,
// of an object that moved, showed, hid, changed its input flags, its listeners, its look or
// its box, and of one that joined or left the stage. A branch moves only with a change of
// place of one of its objects: one that changes only its input flags (a level holding its
// input) leaves what lies in it where it was.
#include <cstdint>
#include <vector>

#include "app/driver/OldChildren.h"
#include "platform/display/Stage.h"

namespace qm {
class TextField;
}

namespace qm::driver {

class StageListing {
public:
    explicit StageListing(Stage& stage) : stage_(&stage) {}

    struct Entry {
        DisplayObject* object = nullptr;
        TextField* text = nullptr;  // the object as a text field, when it is one
        std::uint32_t size = 1;     // the entries of its shown subtree, itself included
        Matrix local;               // its place in its parent, as last walked
        Rect bounds;                // on the stage
        Point aim;                  // where a press on it aims, when it has an aim
        bool captioned = false;     // the art gives it captions
        bool candidate = false;     // it shows the hand or listens for presses
        bool hasAim = false;
        bool mouseChildren = true;  // its children may take presses, as last walked
        bool control = false;       // a press at its aim reaches it: look lists it under press
        bool pick = false;          // its verdict is to be found again (during an update)
    };

    // Brings the listing up to the stage as it stands.
    void update();
    // The shown objects (shownObjects, ObjectPaths.h), in display-list order.
    const std::vector<Entry>& entries() const { return entries_; }
    // The controls among them (pressableAmong), in the same order.
    const std::vector<DisplayObject*>& controls() const { return controls_; }

private:
    // What the walk carries down to a branch from above it.
    struct Walk {
        Matrix global;         // from the branch's parent's space to the stage's
        bool moved = false;    // an ancestor moved, so the branch's place on the stage did too
        bool covered = false;  // an ancestor's bounds, before and after, count as changed
    };
    void visit(DisplayObject& o, std::size_t old, const Walk& walk);
    void visitChildren(const DisplayObject& parent, std::size_t begin, std::size_t end, const Walk& walk,
                       bool treeChanged);
    void addDirty(const Rect& r);
    bool inDirty(Point p) const;
    void findVerdicts();

    Stage* stage_;
    std::uint32_t round_ = 0;     // the stage's mark round closed at the last update
    std::vector<Entry> entries_;  // as of the last update
    std::vector<Entry> next_;     // being made by an update
    std::vector<DisplayObject*> controls_;
    // Where something changed since the last update, on the stage; everywhere when allDirty_.
    std::vector<Rect> dirty_;
    bool allDirty_ = false;
    // The old children of the parents being walked whose children changed, with their entries.
    std::vector<OldChild> oldChildren_;
    std::vector<Point> aims_;
    std::vector<std::size_t> picked_;
};

}  // namespace qm::driver
