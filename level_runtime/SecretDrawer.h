#pragma once
// The secret drawer behind the HUD's bag button: once the level's gate opens it slides in over
// one close-up panel and offers six items (i1..i6) that the player drags onto a target in that
// panel. Each used item is saved (puzzle71..76) and never comes back; one of them completes
// the panel's step, after which the drawer no longer opens. The gate, panel, target, sounds,
// animations and messages are the level's rows.
//
// A drag ends over the HUD: touching one of its guard zones (hit1..hit4) stops the drag, and
// within a frame the item goes home. A release over the target uses at most one item: the
// first of 1..6 not yet used whose box overlaps the target (not only the dragged one), unless
// the level's rows have it try the dragged item only.
#include <memory>
#include <string>

namespace qm {

class DisplayObject;
class LevelContainer;

class SecretDrawer {
public:
    static constexpr double kClosedX = -750;
    static constexpr double kOpenX = 810;
    static constexpr double kOpenMs = 1500;
    static constexpr double kCloseMs = 2000;
    static constexpr double kBagPressMs = 200;

    explicit SecretDrawer(LevelContainer& level);

    void hiddenboxfun();
    void hiddenboxstop();
    void numberpuzi(const std::shared_ptr<DisplayObject>& item);
    void puz41_moveFuni();
    void numberenteri();
    void numberpuziup();
    // The level content's slide back (2 s, then hiddenboxstop).
    void slideClosed();

    bool gateHolds() const;
    bool targetShows() const;
    bool completionUsed() const;
    bool dragging() const { return !dragged_.expired(); }

private:
    std::shared_ptr<DisplayObject> drawer() const;
    std::shared_ptr<DisplayObject> item(int k) const;
    bool overGuard(const DisplayObject& item) const;
    void clearHighlights();
    void sendHome();
    void endDragListeners();

    LevelContainer& level_;
    std::weak_ptr<DisplayObject> dragged_;
    double homeX_ = 0, homeY_ = 0;
};

}  // namespace qm
