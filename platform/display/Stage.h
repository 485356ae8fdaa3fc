#pragma once
// The root of the display tree: 1920 x 1080, landscape. It owns pointer input (hit test,
// over/out, click, drag) and the redraw: at each redraw of the event loop it
//   1. advances every playing clip on the stage by one frame (children enter and leave by
//      their spans),
//   2. dispatches enter-frame to every object on the stage that listens for it as the step
//      begins (one wired during the step hears its first enter-frame at the next redraw),
//   3. runs the first-frame set-up and scripts of the frames entered in step 1, in
//      display-list order (parent before children, bottom child before top),
//   4. runs the scripts bound since the previous redraw to the frames clips stand on.
// Handlers may add and remove objects during a redraw: an object taken off the stage before
// its turn is passed over, one put on the stage waits for the next redraw.
// The redraw goes only down the branches that have work (a playing timeline, an enter-frame
// listener, a script bound to the frame shown), which every object counts for its subtree:
// a stage on which nothing plays or listens for frames costs a redraw nothing at all.
// A script that throws does not stop the others; the first error is rethrown at the end of
// the redraw, so the loop traces it.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class Stage : public DisplayObject {
public:
    static constexpr double kWidth = 1920;
    static constexpr double kHeight = 1080;

    // Installs the redraw hook on the loop; the destructor removes it.
    explicit Stage(EventLoop& loop);
    ~Stage() override;

    EventLoop& loop() const { return loop_; }
    double stageWidth() const { return kWidth; }
    double stageHeight() const { return kHeight; }

    // Pointer input in stage coordinates. Each goes to the innermost visible object under
    // the point that takes mouse input (an ancestor with mouseChildren off takes the place
    // of its descendants; an object with mouseEnabled off lets the point through to what
    // lies under it, else to its parent), then bubbles. Over and out follow the changes of
    // that object; a drag moves before the move event goes out; click follows an up on the
    // object that took the down.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void pointerLeave();
    // The object that a press at (x, y) would reach; the stage when nothing else takes it or
    // the point lies off the stage's width and height.
    DisplayObject* objectUnderPoint(double x, double y);
    // What objectUnderPoint gives for each of the points, found in one walk of the tree: each
    // object's transform is inverted once for all the points that reach it, not once a point.
    std::vector<DisplayObject*> objectsUnderPoints(std::span<const Point> points);
    Point pointerPosition() const { return pointer_; }

    // The object being dragged, or null.
    DisplayObject* dragTarget() const;

    // One redraw, as described above (the loop calls it; benchmarks may call it directly).
    void redraw();

    // Counts every change to what the objects on the stage show or how they take input
    // (properties, boxes, texts, children, listeners, a frame with another caption). While it
    // stands still, so does the picture of the stage.
    std::uint64_t changeCount() const { return changes_; }
    // Counts the changes to which objects are on the stage, in what order, and their names
    // and classes: while it stands still, every object keeps its path. Each of these changes
    // moves changeCount() on too.
    std::uint64_t treeChangeCount() const { return treeChanges_; }
    // Ends the round of change marks running (DisplayObject::changedInRound and the like) and
    // returns its number: what changes from now on is marked in the next round.
    std::uint32_t closeMarkRound() { return markRound_++; }

private:
    friend class DisplayObject;
    friend class Clip;
    struct Ref {  // a non-owning handle that knows when its object is gone or off the stage
        std::weak_ptr<DisplayObject> weak;
        DisplayObject* raw = nullptr;
    };
    std::shared_ptr<DisplayObject> resolve(const Ref& r);
    static Ref refTo(DisplayObject* o);
    void beginDrag(DisplayObject& o, bool lockCenter, std::optional<Rect> bounds);
    void endDrag();
    void followDrag();
    void updateHover(DisplayObject* target);
    void sendPointer(EventType type, DisplayObject* target);
    std::shared_ptr<DisplayObject> pick(double x, double y);
    // The last point picked and what it reached, while changeCount() stood at `at`: a down
    // after a move, an up after the over and out it sends, pick the same point on the same
    // picture, and the walk is made once.
    struct LastPick {
        Point point;
        std::uint64_t at = 0;
        DisplayObject* target = nullptr;
    };
    // The objects on the stage with work of the given kinds (bits of 1 << Work), held, in
    // display-list order; the walk skips every branch without such work.
    void collectWork(std::vector<std::shared_ptr<DisplayObject>>& out, unsigned kinds);
    // The same walk, in plain pointers.
    void collectWork(std::vector<DisplayObject*>& out, unsigned kinds);
    // The walk of both: take(object, owner) for each, owner the parent's owning pointer (null
    // for the stage).
    template <class Take>
    void walkWork(unsigned kinds, Take&& take);
    // Step 1's list: the playing timelines and the listeners of enter-frame, as the last
    // redraw that walked the tree found them, while no work on the stage has changed since.
    void listWork(std::vector<DisplayObject*>& out);
    struct Entered {
        std::shared_ptr<DisplayObject> keep;  // null until the redraw's list takes hold
        Clip* clip;
        unsigned long serial;
    };
    // A running redraw's list of step 1 in plain pointers, and what it has entered. Whatever
    // is on it is on the stage and has work, so it cannot be let go without a branch with
    // work leaving the stage or an object on it losing work; both come through holdWork()
    // first, which makes every running redraw take hold of its list while all of it still
    // lives. A frame in which no work changes takes no handles at all.
    struct PlainWork {
        std::vector<DisplayObject*> list;
        std::vector<Entered>* entered = nullptr;
        std::vector<std::shared_ptr<DisplayObject>> held;
        bool holding = false;
        PlainWork* outer = nullptr;  // the redraw this one runs inside, if any
        void hold();
    };
    // Called before a branch with work leaves the stage and when an object on it loses work.
    void holdWork() {
        for (PlainWork* p = plainWork_; p; p = p->outer)
            if (!p->holding) p->hold();
    }
    // While timelines advance (step 1): the list of step 1, the place of the clip advancing,
    // and what was put on the stage meanwhile. A clip that another's advance sets playing is
    // advanced in the same step when it was on the stage before the step and its turn in
    // display order is still to come, as it would be had every clip been listed.
    struct Advancing {
        PlainWork* work;
        std::size_t at = 0;
        std::vector<const DisplayObject*> joined;
    };
    void startedPlaying(Clip& clip);

    EventLoop& loop_;
    EventLoop::HookId hook_ = 0;
    Point pointer_{};
    Ref over_;
    Ref pressed_;
    Ref dragged_;
    Point dragOffset_{};
    std::optional<Rect> dragBounds_;
    std::optional<LastPick> lastPick_;
    std::uint64_t changes_ = 0;
    std::uint64_t treeChanges_ = 0;
    std::uint32_t markRound_ = 1;
    // Moves on when a branch with work joins, leaves or moves on the stage, or an object on
    // it starts listening for enter-frame: a list of work taken before is then out of date.
    std::uint64_t workSerial_ = 0;
    // Moves on when any object on the stage gains or loses work of some kind.
    std::uint64_t workChanges_ = 0;
    // Step 1's list as last walked, and the two counts as they stood then. Every object in it
    // is on the stage while both stand still: none can leave without moving one of them on.
    std::vector<DisplayObject*> listed_;
    std::uint64_t listedSerial_ = 0;
    std::uint64_t listedChanges_ = 0;
    bool listedOnce_ = false;
    // Kept between redraws for their room (a redraw inside a handler takes fresh ones).
    std::vector<std::shared_ptr<DisplayObject>> workList_;
    std::vector<DisplayObject*> plainList_;
    std::vector<Entered> enteredList_;
    Advancing* advancing_ = nullptr;
    PlainWork* plainWork_ = nullptr;  // the innermost running redraw's
};

}  // namespace qm
