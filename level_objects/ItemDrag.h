#pragma once
// Pressing, dragging and releasing an inventory object.
//
// Press (downFun, on every item): hint displays cleared, the object's name on the HUD label
// and over its slot, its highlight glow, the selected-object box Invbox on its frame. An
// object of the level's inner-window list opens its window (panell at the window's label,
// the level's "<window>Handler") and does not move. Any other object follows the pointer,
// keeping the offset at which it was grabbed, and a per-frame test (hitchecksfun) runs.
//
// The drag ends:
//   over a HUD zone (hit1..hit3 of mcGamePlayUI against the whole item, hit4 against its
//   `mj`): at once, the item home; the following release does nothing;
//   on release (upFun): the level's drop table is walked (DropWalk), then the item goes home
//   whether a row matched or not;
//   when the pointer leaves the stage (upFun1): the item goes home too, so it is never left
//   stranded off its slot; no row is tried.
//
// Drop success (one row matched, `success`): input locked, the object taken out of its last
// slot and of the first other slot still showing it, the row's sound, the variable raised by
// one (memory and record), the target played from its step, one progress step. The input
// stays locked until the target's next step script calls enabletrue.
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"

namespace qm {

class LevelObjectLayer;
class LevelContainer;
struct DropEntry;

class ItemDrag {
public:
    explicit ItemDrag(LevelObjectLayer& layer);

    void downFun(Event& event);
    void press(const std::shared_ptr<DisplayObject>& item);
    void hitchecksfun();
    void upFun();
    void upFun1();

    // The success step of a matched row (raises `variable` from `value`).
    void success(int id, const std::string& variable, const std::shared_ptr<DisplayObject>& target,
                 const std::string& label, const std::string& sound, int value);
    // num := the last slot showing id (unchanged when none).
    void invdis(int id);

    bool dragging() const { return dragging_; }

    // ---- press state (the game's names)
    bool clicked = false;
    int num = 0;
    int lastobj1 = 0;
    int CFrameL = 0;                     // the object id of the pressed item
    int clickBoxFNo = 0;                 // the object whose inner window opened last
    std::shared_ptr<DisplayObject> hmc;  // the item being released

private:
    LevelContainer& level() const;
    void openWindow(const std::shared_ptr<DisplayObject>& item, int id, const std::string& window);
    void endDrag();
    void sendHome(const std::shared_ptr<DisplayObject>& item, int slot);
    void clearLabels();
    void armChecks();
    void disarmChecks();

    void runWindowHandler(const std::string& window);

    LevelObjectLayer& layer_;
    bool dragging_ = false;
};

}  // namespace qm
