#pragma once
// What `look` adds while a level plays, read from the level's own state: the objects the bar
// carries with their names, what a shown hint points at, the dialogue page and the message
// box.
//
//   inventory:
//     mcContainer.i1: 18 "Rope"              slot, object number, name, in bar order
//   hint:
//     a glow on mov6 "Look closer"           the control the glow sits on
//     a hand pointing at bag "Inventory"
//     a glow on the bar's arrow: the object lies further along it, out of view
//     a path from mcContainer.i3: 18 "Rope" to panell.mc
//     "Use the key on the chest."            the hint's text
//     the hint took you to screen main2      a scene hint moved the level to its screen
//   dialogue:
//     Crow: "Caw! Who goes there?"
//   message: "It's locked."
//
// A text these lines tell is not told again under texts. While a lock holds the level's
// input, its reason and the time left are told too ("wait: the task panel slides in, 1.5 s").
#include <optional>
#include <string>
#include <vector>

#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"

namespace qm::driver {

struct LevelLook {
    std::string screen;  // the level's screen: "main1 (frame 6)"; "" outside a level
    std::string wait;    // "wait: ..." while a lock holds the level's input
    std::string waitReason;
    std::vector<ScreenSection> sections;     // inventory, hint, dialogue, message
    std::vector<const DisplayObject*> told;  // the text fields whose text the lines hold
    const DisplayObject* clock = nullptr;    // the HUD's clock, which ticks by itself
};

LevelLook levelLook(Stage& stage, const PathIndex& names);
// The same, with the controls the screen offers now (pressableObjects) already found.
LevelLook levelLook(Stage& stage, const PathIndex& names, const std::vector<DisplayObject*>& controls);

// What a lock that holds the level's input says, as look prints it ("wait: the crow flies off,
// 0.2 s"); "" while the level takes input or no level plays.
std::string levelWait(Stage& stage);

// The carried object an item of the bar shows, as the inventory lists it (18 "Rope"); none
// when `item` is no object of the bar of the level playing.
std::optional<std::string> carriedObject(Stage& stage, const DisplayObject& item);
// Whether the bar of the level playing still carries that object (by its line).
bool stillCarried(Stage& stage, const std::string& object);
// The close-up of a carried object (an inner window, "iner3") the level playing shows, or "".
std::string innerWindowShown(Stage& stage);

}  // namespace qm::driver
