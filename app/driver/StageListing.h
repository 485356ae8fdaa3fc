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
// of an object that moved, showed, hid, changed its box or whether it listens for presses, or
// whose children came in another order, and of one that joined or left the stage. The hit
// test meets what lies above first, so a change reaches only the verdicts of the objects
// listed before its branch ends (those under it and those around it), never those above it.
//
// A change of look only (a caption, a glow, alpha, a clip that starts or stops, input flags
// set and set back) changes no other control's verdict, nor what a press at its own aim
// reaches: its verdict is given again on the object the last hit test found there. A change of
// an object's input flags alone (a level holding its input) moves nothing, and what a press
// reaches inside the object, once its children take presses again, is what it reached before:
// that change counts for what lies under it and around it only, and where nothing else
// changed, the hit found before the flags changed stands again when they come back. While an
// object keeps its children's presses, the verdicts below it are kept as they were found, and
// any change that touches them meanwhile is marked on them, so that they are found again once
// presses come through.
#include <cstdint>
#include <optional>
#include <utility>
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
        Rect content;               // its own bounds (contentBounds), as last walked
        Rect bounds;                // on the stage
        Point aim;                  // where a press on it aims, when it has an aim
        bool captioned = false;     // the art gives it captions
        bool candidate = false;     // it shows the hand or listens for presses
        bool hasAim = false;
        bool mouseChildren = true;  // its children may take presses, as last walked
        bool mouseEnabled = true;   // it may take presses itself, as last walked
        bool listens = false;       // it listens for presses, as last walked
        std::optional<Rect> box;    // its own box, as last walked
        bool control = false;       // a press at its aim reaches it: look lists it under press
        // What the last hit test at its aim found (the stage when nothing else), and the verdict
        // on it, which `control` shows unless something above it keeps its presses.
        DisplayObject* hit = nullptr;
        bool reached = false;
        bool pick = false;   // the hit test is to be made again
        bool judge = false;  // the verdict is to be given again on the same hit (it changed)
        // The hit found before the last change of one object's input flags alone, while that
        // object had these flags: it stands again when they come back (a level holding its
        // input and letting it go), as long as nothing else changed where it aims.
        DisplayObject* otherHit = nullptr;
        const DisplayObject* otherFlagsOf = nullptr;
        bool otherEnabled = true, otherChildren = true;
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
    // Returns whether children listed before came in another order.
    bool visitChildren(const DisplayObject& parent, std::size_t begin, std::size_t end, const Walk& walk,
                       bool treeChanged);
    struct Dirty;
    // r changed for the entries before `until` of the listing being made; through the input
    // flags of flagsOf alone when given, which had the flags `was` (enabled, children) before.
    void addDirty(const Rect& r, std::size_t until, const DisplayObject* flagsOf = nullptr,
                  std::pair<bool, bool> was = {true, true});
    // What changed where the entry at `entry` of the listing being made aims: nothing, only one
    // object's input flags (told in *flags), or more.
    enum class Change { None, Flags, More };
    Change changeAt(std::size_t entry, Point p, const Dirty*& flags) const;
    void findVerdicts();

    Stage* stage_;
    std::uint32_t round_ = 0;     // the stage's mark round closed at the last update
    std::vector<Entry> entries_;  // as of the last update
    std::vector<Entry> next_;     // being made by an update
    std::vector<DisplayObject*> controls_;
    // Where something changed since the last update, on the stage, and for which entries;
    // everywhere for all when allDirty_.
    struct Dirty {
        Rect box;
        std::size_t until;
        const DisplayObject* flagsOf;
        bool enabled, children;
    };
    std::vector<Dirty> dirty_;
    bool allDirty_ = false;
    // The old children of the parents being walked whose children changed, with their entries.
    std::vector<OldChild> oldChildren_;
    std::vector<Point> aims_;
    std::vector<std::size_t> picked_;
};

}  // namespace qm::driver
