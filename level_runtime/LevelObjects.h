#pragma once
// LevelObjects: what the engine calls of a level's objects (the inventory bar, pick-up, item
// press, drag and drop). LevelObjectLayer (level_objects/) implements it; a level makes one
// with its rows and hands it to its container (LevelContainer::setObjects); a container
// without one plays with no inventory.
//
// The state record itself, its checked restore and reset, and the input lock are the
// engine's (LevelContainer: fcall, resets, sharedfun, clean, setVar, enablefalse, enabletrue),
// because every part of the engine reads and writes the level's variables through it.
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Event.h"

namespace qm {

// One carried object as the bar shows it: its slot, its id (the item's frame) and the key of
// its name in the level's text table (empty when the level names none).
struct HeldObject {
    int slot = 0;
    int id = 0;
    std::string nameKey;
};

class LevelObjects {
public:
    virtual ~LevelObjects() = default;

    // What the bar carries now, slot 1 first.
    virtual std::vector<HeldObject> carried() const { return {}; }
    // The carried object whose own close-up (the inner window its press opens) shows now, and
    // the slot that holds it (0 once the close-up used it up); none while no such close-up is
    // open.
    virtual std::optional<HeldObject> inCloseUp() const { return std::nullopt; }

    // Builds the inventory bar from the record when play starts (after the clock started).
    virtual void hideinventary() = 0;
    // The press on an item, the release on gameMc and the pointer leaving the stage.
    virtual void downFun(Event& event) = 0;
    virtual void upFun(Event& event) = 0;
    virtual void upFun1(Event& event) = 0;
    // The teardown's part: takes downFun off the items and upFun, upFun1 off gameMc.
    virtual void removeInput() = 0;
    // The host's resume: puts them back.
    virtual void restoreInput() = 0;
    // The inventory scroll bar's callback (position 0 to 1).
    virtual void update(double position) = 0;
    // The pick-up flight of object id; the named variable becomes value + 1 when it lands.
    virtual void clickFunction(int id, const std::string& variable, int value) = 0;
    // Removes object id from the bar.
    virtual void visiblefalse(int id) = 0;
    // Records the slot of the last pressed object as lastobj.
    virtual void GetLastBox() = 0;
    virtual void GroupObjFun() = 0;
    virtual void Groupinerfun() = 0;
};

}  // namespace qm
