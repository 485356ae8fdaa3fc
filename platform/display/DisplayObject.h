#pragma once
// A node of the display tree: a named object with a transform, an own box (the size of its
// art), ordered children, mouse-input flags, glow filters and event listeners.
//
// Ownership: a parent owns its children (shared_ptr); parent() is a plain back pointer.
// Objects are made with std::make_shared. The stage may live anywhere (it is the root).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Filter.h"
#include "platform/display/Geometry.h"

namespace qm {

class Stage;
class Clip;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // ---- identity
    const std::string& name() const { return name_; }
    void setName(std::string name);
    // The symbol class this object was made from ("" for plain objects); the symbol loader sets it.
    const std::string& className() const { return className_; }
    void setClassName(std::string cls) {
        className_ = std::move(cls);
        touchTree();
    }
    // "stage.gameMc.panel" style path from the root, for error messages and the driver.
    std::string path() const;

    // ---- tree
    DisplayObject* parent() const { return parent_; }
    // The stage this object is on, or null while it is not on one.
    Stage* stage() const { return stage_; }

    std::size_t numChildren() const { return children_.size(); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Adding a child that has a parent moves it here; adding it again to this same parent
    // only brings it to the top and fires nothing. Adding null, a stage, this object or one
    // of its ancestors throws std::invalid_argument. Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // index 0 is the bottom; index == numChildren() adds on top. Out of range throws
    // std::out_of_range.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    // Throws std::invalid_argument when child is not a child of this object.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);  // std::out_of_range
    void removeChildren();
    // Removes this object from its parent, if it has one.
    void removeFromParent();

    std::shared_ptr<DisplayObject> getChildAt(std::size_t index) const;  // std::out_of_range
    // Index of a child; throws std::invalid_argument when it is not a child.
    std::size_t getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, std::size_t index);  // both errors as above
    void moveToTop(DisplayObject* child);
    // The first child (lowest index) with that name, or null (always null for "").
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // Dot-separated names, one per level: find("gameMc.mcContent.mcContainer.i3"). Null when
    // any step is missing; "" is this object.
    std::shared_ptr<DisplayObject> find(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> findAs(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(find(path));
    }
    // True for this object and every descendant.
    bool contains(const DisplayObject* other) const;

    // ---- transform and look
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { moveBy(change(x_, v)); }
    void setY(double v) { moveBy(change(y_, v)); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { moveBy(change(scaleX_, v)); }
    void setScaleY(double v) { moveBy(change(scaleY_, v)); }
    double rotation() const { return rotation_; }  // degrees
    void setRotation(double deg);                  // kept within -180..180 as the runtime does
    double alpha() const { return alpha_; }
    void setAlpha(double v) { change(alpha_, v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { change(visible_, v); }

    // ---- mouse input
    bool mouseEnabled() const { return mouseEnabled_; }  // this object may be a pointer target
    void setMouseEnabled(bool v) {
        change(mouseEnabled_, v);
        ++mouseSettings_;
    }
    bool mouseChildren() const { return mouseChildren_; }  // its descendants may be targets
    void setMouseChildren(bool v) {
        change(mouseChildren_, v);
        ++mouseSettings_;
    }
    // Counts the settings of the two flags above, so whoever set them for a while can tell
    // whether anyone set them since.
    std::uint64_t mouseSettings() const { return mouseSettings_; }
    bool buttonMode() const { return buttonMode_; }  // shows the hand cursor
    void setButtonMode(bool v) { change(buttonMode_, v); }
    // The art is only a place and a size the game measures (where a find flies to, the spot
    // of a carried object that must touch its target): it has no picture of its own.
    bool placeOnly() const { return placeOnly_; }
    void setPlaceOnly(bool v) { change(placeOnly_, v); }

    // ---- captions
    // What the art shows or does, in words: one caption for every frame, or one per frame of
    // a clip (the art's own, from its manifest). Our placeholder art has no pictures, so the
    // terminal and the window show these instead.
    using Captions = std::shared_ptr<const std::vector<std::string>>;
    void setCaptions(Captions captions) {
        captions_ = std::move(captions);
        touch();
    }
    const Captions& captions() const { return captions_; }
    // The caption of what shows now: the current frame's for a clip; "" without captions.
    std::string_view caption() const;

    // ---- size
    // The own box: the art of the symbol in this object's own space (it also takes hits).
    void setBox(double width, double height) { setBox(Rect{0, 0, width, height}); }
    void setBox(const Rect& box);
    void clearBox();
    const std::optional<Rect>& box() const { return box_; }
    // Own box united with the children's bounds, in this object's own space (no transform).
    // Kept from one call to the next until the box, a child or a child's place, scale or
    // rotation changes in the subtree: only the objects on the way up from a change measure
    // themselves again.
    Rect contentBounds() const;
    // Width and height of the bounds in the parent's space: own scale and rotation included.
    double width() const;
    double height() const;
    // Sets scaleX (scaleY) so that width() (height()) becomes the value, as the runtime
    // does; rotation is not taken into account. Nothing happens for an object of size 0.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // ---- coordinates
    // The transform from this object's space to its parent's (kept until the place, scale or
    // rotation is set again).
    const Matrix& localMatrix() const {
        if (localStale_) {
            local_ = Matrix::fromProps(x_, y_, scaleX_, scaleY_, rotation_);
            localStale_ = false;
        }
        return local_;
    }
    // Its inverse, from the parent's space into this object's, kept as that is; null while the
    // transform squashes the object flat (it then covers nothing).
    const Matrix* localInverse() const {
        if (inverseStale_) {
            const Matrix& m = localMatrix();
            invertible_ = m.invertible();
            if (invertible_) inverse_ = m.inverted();
            inverseStale_ = false;
        }
        return invertible_ ? &inverse_ : nullptr;
    }
    // From this object's space to the root's (the stage when on it).
    Matrix globalMatrix() const;
    // Bounds in the space of targetSpace; null means the root's (the stage's) space.
    Rect getBounds(const DisplayObject* targetSpace = nullptr) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Stage-space bounding boxes overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // The stage-space point lies inside the stage-space bounding box.
    bool hitTestPoint(double stageX, double stageY) const;

    // ---- filters (copied in and out; an empty list removes them)
    const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> filters) {
        if (filters == filters_) return;  // the same glow again (or none again) shows nothing new
        filters_ = std::move(filters);
        touch();
    }

    // ---- events
    // One listener per (type, key): adding a key that is already there for that type
    // changes nothing (the first function stays). Listeners run in the order added.
    void addEventListener(EventType type, std::string key, EventListener fn);
    void removeEventListener(EventType type, std::string_view key);
    void removeAllEventListeners();
    bool hasEventListener(EventType type) const;
    bool hasEventListener(EventType type, std::string_view key) const;
    // Sets target and currentTarget and runs the listeners of this object, then, when the
    // event bubbles, those of each ancestor (the chain is fixed when the dispatch starts).
    // A listener removed during the dispatch does not run; one added does not run until the
    // next dispatch. Returns false when a listener called preventDefault().
    bool dispatchEvent(Event& event);

    // ---- dragging (through the stage; one drag at a time, a new one replaces the old)
    // Keeps the offset between the pointer and the object's position at the start unless
    // lockCenter, in which case the object's origin goes to the pointer. bounds, in the
    // parent's space, limits the object's x and y. Does nothing while off the stage.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    // Ends the drag in progress, whichever object it moves (as the runtime does).
    void stopDrag();

    // Cheap type test used by the stage's redraw walk.
    virtual Clip* asClip() { return nullptr; }

    // ---- change marks (rounds of Stage::closeMarkRound)
    // The round in which this object last changed what it shows or how it takes input, or
    // joined the stage; in which its children or its name changed; in which anything in its
    // subtree, itself included, changed in either way; in which the children or the name of
    // anything in its subtree changed, or the subtree joined the stage (what moves and what
    // it shows left out). A reader that closed round r sees what changed since in the marks
    // above r.
    std::uint32_t changedInRound() const { return changedIn_; }
    std::uint32_t treeChangedInRound() const { return treeChangedIn_; }
    std::uint32_t changedBelowInRound() const { return changedBelowIn_; }
    std::uint32_t treeChangedBelowInRound() const { return treeChangedBelowIn_; }

protected:
    // Called once this object has been linked under a new parent (before the stage is told).
    virtual void onAttached() {}

    // What a redraw has to do for this object. Each object counts the objects of its subtree
    // (itself included) that have some, so that the redraw goes only down branches with work
    // and a screen on which nothing moves costs it nothing.
    enum Work : std::uint8_t { kPlaying = 0, kEnterFrame = 1, kBoundScript = 2, kWorkKinds = 3 };
    // True when the object's own work of that kind changed.
    bool setWork(Work kind, bool on);
    // Something this object shows changed: the stage's count of changes moves on.
    void touch() {
        if (stage_) noteChangeOnStage();
    }
    // The objects on the stage, their order or their names changed (and so what it shows).
    void touchTree() {
        if (stage_) noteTreeChangeOnStage();
    }
    // Returns whether the value differs.
    template <class T>
    bool change(T& field, T v) {
        const bool differs = !(field == v);
        field = v;  // always: -0 and 0 compare equal but are not the same value
        if (differs) touch();
        return differs;
    }

private:
    friend class Stage;
    struct ListenerEntry;
    void insertChild(std::shared_ptr<DisplayObject> child, std::size_t index);
    std::shared_ptr<DisplayObject> detachAt(std::size_t index);
    void setStageTree(Stage* stage);
    void collectTree(std::vector<std::shared_ptr<DisplayObject>>& out);
    std::size_t indexOf(const DisplayObject* child) const;
    // The slot of the first child with that name (not ""), or null; no handle is copied.
    const std::shared_ptr<DisplayObject>* childNamed(std::string_view name) const;
    void noteChangeOnStage();
    void noteTreeChangeOnStage();
    // The bounds of this object and those above it are measured again when next asked. A
    // stale object's ancestors are all stale, so the walk up stops at the first stale one.
    void staleBounds() {
        for (DisplayObject* o = this; o && !o->boundsStale_; o = o->parent_) {
            o->boundsStale_ = true;
            o->placedStale_ = true;
        }
    }
    // This object's place, scale or rotation was set: its transform is made again when next
    // asked (every setting counts, since -0 and 0 compare equal), and when the value differs
    // the parent's bounds are stale.
    void moveBy(bool differs) {
        localStale_ = true;
        inverseStale_ = true;
        placedStale_ = true;
        if (differs && parent_) parent_->staleBounds();
    }
    // contentBounds() through the transform: this object's bounds in its parent's space,
    // kept while neither changes.
    const Rect& placedBounds() const;
    // Adds a subtree's work counts to this object and its ancestors (or takes them away).
    void addWorkUp(const std::array<std::uint32_t, kWorkKinds>& counts, bool add);
    bool hasWork() const { return workBelow_[kPlaying] | workBelow_[kEnterFrame] | workBelow_[kBoundScript]; }
    std::shared_ptr<DisplayObject> self();
    void runListeners(Event& event);
    void dropRemovedListeners();

    std::string name_;
    // Of name_: a lookup by name compares whole names only where the hashes agree.
    std::uint32_t nameHash_;
    std::string className_;
    DisplayObject* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> children_;

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    std::uint64_t mouseSettings_ = 0;
    bool buttonMode_ = false;
    bool placeOnly_ = false;
    bool leaving_ = false;   // being told it leaves the stage
    bool unshared_ = false;  // a stage not owned by any shared_ptr (see self())
    std::optional<Rect> box_;
    std::vector<GlowFilter> filters_;
    Captions captions_;
    // In the order added. While a dispatch runs here, removed entries stay in place marked
    // removed (the running dispatch walks the list as it stands) and go when it is over.
    std::vector<std::shared_ptr<ListenerEntry>> listeners_;
    // The children's name hashes with their places, sorted, for a parent with many children;
    // made at the first lookup after its children, their order or a child's name changed.
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> nameIndex_;
    mutable bool nameIndexStale_ = true;
    std::uint32_t listenedTypes_ = 0;  // bit per EventType with a listener here
    std::uint32_t dispatching_ = 0;    // dispatches running here, nested ones included
    bool listenersRemoved_ = false;    // some entries wait to be taken out
    mutable Rect bounds_{};            // contentBounds() while not boundsStale_
    mutable bool boundsStale_ = true;
    // placedBounds() while not placedStale_, and whether contentBounds() was empty then. A
    // stale object is stale here too: staleBounds() marks both.
    mutable bool placedStale_ = true;
    mutable bool placedEmpty_ = true;
    mutable Rect placed_{};
    mutable bool localStale_ = true;    // localMatrix() while not
    mutable bool inverseStale_ = true;  // localInverse() while not
    mutable bool invertible_ = false;
    mutable Matrix local_{};
    mutable Matrix inverse_{};
    std::uint8_t work_ = 0;  // bit per Work kind, this object's own
    std::uint32_t changedIn_ = 0, treeChangedIn_ = 0, changedBelowIn_ = 0, treeChangedBelowIn_ = 0;
    void markBelow(std::uint32_t round) {
        for (DisplayObject* o = this; o && o->changedBelowIn_ != round; o = o->parent_) o->changedBelowIn_ = round;
    }
    void markTreeBelow(std::uint32_t round) {
        for (DisplayObject* o = this; o && o->treeChangedBelowIn_ != round; o = o->parent_)
            o->treeChangedBelowIn_ = round;
    }
    std::array<std::uint32_t, kWorkKinds> workBelow_{};  // per kind, in this subtree
};

}  // namespace qm
