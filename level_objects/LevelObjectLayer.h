#pragma once
// LevelObjectLayer: a level's objects, the part of the level engine that every level
// carries: the inventory bar, picking scene objects up, pressing, dragging and dropping
// inventory objects onto the level's drop table and one-shot click triggers.
// It implements the engine's LevelObjects contract; a level makes one with its rows and
// hands it to its container:
//
//   Rgamecontainer1::Rgamecontainer1(EventLoop& loop, OwnerId owner)
//       : LevelContainer(loop, owner, std::make_unique<Level1Script>()) {
//       setObjects(std::make_unique<LevelObjectLayer>(*this, level1ObjectRows()));
//   }
//
// Level content reaches it through its container:
//
//   LevelObjectLayer& objects = LevelObjectLayer::of(level);
//   objects.object_takenfun(2, art::at(panel, "key"), 34, "puzzle22a", level.var("puzzle22a"));
//   objects.bar().visibletrue(27);                 // hand an object over without a flight
//   objects.visiblefalse(4);                       // take one away
//   objects.clickFunction(27, "ipuzzle7", level.var("ipuzzle7"));   // a flight started by code
//   objects.Click_Movefun(mc, mc, "puzzle21", "a1", "leafcup", level.var("puzzle21"));
//
// The state record is the container's (fcall, resets, sharedfun, clean, var, setVar): every
// saved value this layer changes goes through LevelContainer::setVar, which sets memory and
// record together. The input lock is the container's too (enablefalse, enabletrue: one
// switch, no count).
//
// What the layer starts (the flight's tweens and delays, the 500 ms label
// clean-up after an inner window opens, a multi-part target's 150 ms completion) runs under
// the level's owner (LevelContainer::after, tween), so leaving the level cancels it.
//
// Threading: the loop thread only.
#include <memory>
#include <string>

#include "level_objects/ClickTrigger.h"
#include "level_objects/DropWalk.h"
#include "level_objects/InventoryBar.h"
#include "level_objects/ItemDrag.h"
#include "level_objects/ObjectRows.h"
#include "level_objects/PickupFlight.h"
#include "level_runtime/LevelObjects.h"
#include "platform/display/Filter.h"

namespace qm {

class LevelContainer;

class LevelObjectLayer final : public LevelObjects {
public:
    LevelObjectLayer(LevelContainer& level, const ObjectRows& rows);
    ~LevelObjectLayer() override;

    // The layer of a level's container, as the layer it is: `in` answers null for a container
    // that plays without one (the pieces that need it then do nothing), `of` throws
    // std::logic_error. Every part above the engine reaches the layer through these.
    static LevelObjectLayer* in(LevelContainer& level);
    static LevelObjectLayer& of(LevelContainer& level);

    LevelContainer& level() const { return level_; }
    const ObjectRows& rows() const { return rows_; }
    InventoryBar& bar() { return *bar_; }
    PickupFlight& pickups() { return *pickups_; }
    ItemDrag& drag() { return *drag_; }
    DropWalk& drops() { return *drops_; }
    ClickTrigger& trigger() { return *trigger_; }

    // The highlight glow shared by a pressed item and a level's dial presses (a press sets only
    // its colour, so a dial press's blur stays on the next pressed item).
    GlowFilter glow{0xFFFF00};

    // ---- the engine's contract (LevelObjects)
    void hideinventary() override;
    void downFun(Event& event) override;
    void upFun(Event& event) override;
    void upFun1(Event& event) override;
    void removeInput() override;
    void restoreInput() override;
    void update(double position) override;
    void clickFunction(int id, const std::string& variable, int value) override;
    void visiblefalse(int id) override;
    void GetLastBox() override;
    void GroupObjFun() override;
    void Groupinerfun() override;
    std::vector<HeldObject> carried() const override;
    std::optional<HeldObject> inCloseUp() const override;

    // ---- for level content (forwarded to the parts)
    void visibletrue(int id);
    // Pick-up member 1..12 or 15 armed on clip: a tap flies object id into the bar and sets
    // variable to value + 1 when it lands.
    void object_takenfun(int member, const std::shared_ptr<DisplayObject>& clip, int id, const std::string& variable,
                         int value);
    void Click_Movefun(const std::shared_ptr<DisplayObject>& anim, const std::shared_ptr<DisplayObject>& press,
                       const std::string& variable, const std::string& label, const std::string& sound, int value);
    // Sets the named saved value and takes one progress step (a host service of the engine).
    void savesharedobj(const std::string& variable, int value);

    // The object's shown name: the level text <prefix>object_<k> of the name table; "" for
    // an id the table doesn't list.
    std::string objectNameKey(int id) const;
    // The inner window pressing object id opens now, "" when none.
    std::string innerWindowOf(int id) const;

private:
    LevelContainer& level_;
    const ObjectRows& rows_;
    std::unique_ptr<InventoryBar> bar_;
    std::unique_ptr<PickupFlight> pickups_;
    std::unique_ptr<ItemDrag> drag_;
    std::unique_ptr<DropWalk> drops_;
    std::unique_ptr<ClickTrigger> trigger_;
};

}  // namespace qm
