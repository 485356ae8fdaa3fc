#pragma once
// The inventory bar: 34 slots of carried objects, kept contiguous from slot 1.
//
// Slot n is the item clip gameMc.mcContent.mcContainer.i<n> (its frame is the object id; the
// level's LastFNo frame is the empty picture), the cell invUI_mc.cell<n> under it (frame 1
// plain, its child `mc` the inner-window mark, `txt_mc` the name label) and the flag
// placed(n). The order of the held objects is the container's invFrameHint, and the record's
// key of that name gets a copy after every change (restore, SetFrame).
//
// How objects come and go:
//   the pick-up flight (PickupFlight) makes room in slot 1 (Goreverse) and lands there;
//   visibletrue(id)  hands an object over without a flight: after the last held object;
//                    nothing when an item already shows id, or when the bar is full;
//   visiblefalse(id) takes the first slot showing id out and closes the gap (rearrange);
//                    nothing when no slot shows it.
// Record keys inven1..inven34: an empty list for an empty slot (written by the build of a
// level without progress and by every restore), [true, true, id, "i<id>"] where a pick-up
// landed. Nothing reads them back.
//
// Scrolling: the scroll bar control reports 0..1 to update(p); the strip's y tweens to
// -(height - 580) * p (rounded, halves up) in 0.5 s; ignored while the level is paused.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "level_runtime/ArtPath.h"
#include "platform/display/DisplayObject.h"

namespace qm {

class LevelObjectLayer;
class LevelContainer;

class InventoryBar {
public:
    static constexpr int kSlots = 34;
    static constexpr double kCellX0 = 11, kCellY = 3, kItemX0 = -16, kItemY = 46, kStep = 95;
    // The strip runs sideways: the width of bar it shows at once, the four places Hhit1..Hhit4.
    static constexpr double kViewWidth = 1320;
    static constexpr double kScrollMs = 500;

    explicit InventoryBar(LevelObjectLayer& layer);

    // Builds the bar when play starts (startgame): from nothing without "saved" in the
    // record, else from invFrameHint; arms the press on every item and release and
    // pointer-leave on gameMc.
    void hideinventary();

    void visibletrue(int id);
    void visiblefalse(int id);
    // Closes the first gap, then restore.
    void rearrange();
    // Rebuilds the saved order from the occupied slots (restore also empties the record's
    // inven<n> of each empty slot).
    void restore();
    void SetFrame();
    // Every held object moves one slot on (the pick-up flight's room in slot 1). On a full
    // bar nothing moves: the flight never starts then.
    void Goreverse();
    // First empty slot, 0 when none; first occupied slot, 0 when none.
    int checkEmpyplace() const;
    int checkEmpyplace1() const;
    bool full() const { return checkEmpyplace() == 0; }
    // globalMc and lastobj become the slot showing clickBoxFNo, if any.
    void GetLastBox(int clickBoxFNo);
    // The inner-window marks, and the slots' captions by the level's slot caption rows.
    void Groupinerfun();
    void GroupObjFun() {}
    void mouseOut();
    void update(double position);
    void OncompleteFunctionend();

    // ---- slots
    std::shared_ptr<DisplayObject> item(int slot) const;
    std::shared_ptr<DisplayObject> cell(int slot) const;
    // The strip of items (mcContainer).
    std::shared_ptr<DisplayObject> strip() const;
    // The cell's name label: its text and its plate. The label art is txt_mc > txt_mc1 >
    // (txtmc, txtObject); a flatter label (txt_mc > txtmc, a text field) is both at once.
    std::shared_ptr<DisplayObject> labelText(int slot) const;
    std::shared_ptr<DisplayObject> labelPlate(int slot) const;
    bool placed(int slot) const;
    // The object a slot shows, 0 when it stands on the empty frame.
    int objectIn(int slot) const;
    // The ids of slots 1..m in order.
    std::vector<int> held() const;
    // Home position of a slot's item.
    double homeX(int slot) const;
    double homeY(int slot) const;
    // Slot n holds id (shown), or becomes empty.
    void occupy(int slot, int id, bool shown = true);
    void empty(int slot);
    void setPlaced(int slot, bool placed);
    // The item's highlight back to frame 1 without a glow.
    void plainHighlight(int slot);

    // The shown item found by GetLastBox (also the item pressed last: ItemDrag sets it).
    std::shared_ptr<DisplayObject> globalMc;

    // Arms (again) the press on every item and the release and pointer-leave on gameMc.
    void armInput();
    void disarmInput();

private:
    LevelContainer& level() const;
    int lastFrame() const;

    // A slot's art: its item and highlight under the strip, its cell and mark under invUI_mc.
    struct SlotArt {
        ArtPath item, highlight, cell, mark;
        std::array<ArtPath, 3> text;  // the label's text, in the order tried
        std::array<ArtPath, 2> plate;
    };
    static std::vector<SlotArt> makeSlotArt();
    const SlotArt* artOf(int slot) const;
    // The object an item clip shows, 0 for none or the empty frame.
    int objectOn(DisplayObject* item) const;
    void captionSlots();

    LevelObjectLayer& layer_;
    ArtPath strip_{"mcContent.mcContainer"};
    std::vector<SlotArt> slots_ = makeSlotArt();
    std::vector<bool> placed_ = std::vector<bool>(kSlots + 1, false);
    std::vector<double> posX_, posY_;
    // The art's captions of an item clip, and those the slots show under the rows holding.
    DisplayObject::Captions artCaptions_, slotCaptions_;
    std::vector<bool> holding_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace qm
