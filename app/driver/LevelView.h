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
// A text these lines tell is not told again under texts.
#include <string>
#include <vector>

#include "app/driver/ObjectPaths.h"

namespace qm::driver {

struct LevelLook {
    std::vector<std::string> lines;
    std::vector<const DisplayObject*> told;  // the text fields whose text the lines hold
};

LevelLook levelLook(Stage& stage, const PathIndex& names);

}  // namespace qm::driver
