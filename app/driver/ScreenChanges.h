#pragma once
// What `play` and `run` print after a command: only what changed since the screen was last
// printed, said once, in the order look prints it.
//
//   root: Title (frame 11)                 a new root screen
//   level: main2 (frame 7)                 a new screen of the level
//   wait: the crow flies off, 0.2 s        a lock now holds the level's input
//   see:                                   a state now seen, a control now offered or gone,
//     + door11: "The door, open"           a text that appeared, changed or went: each line
//     ~ Txt: "12"                          new (+), now reading so (~) or gone (-)
//     - mov4 "Look closer"
//   inventory:                             an object taken into the bag (+), moved to
//     + mcContainer.i1: 13 "Stick"         another slot (~, with its new slot) or gone from it
//     ~ mcContainer.i2: 6 "Clock"          (-, with the slot it was last told in)
//   hint: / dialogue: / message: / board:  told whole when they change, "none" once gone
//
// On a new screen only what it brings is told (what went, went with the old screen). While a
// lock holds the level's input the controls are not told: they are told again, against the
// list offered before the lock, once input is back. The level's clock and the sounds change
// by themselves all the time and are left to look.
#include <string>

#include "app/driver/ScreenPrinter.h"

namespace qm::driver {

// "" when nothing a player would notice changed.
std::string screenChanges(const ScreenView& before, const ScreenView& now);

// The parts of the screen the changes are told from, as one text: equal for two screens
// between which screenChanges finds nothing.
std::string comparableScreen(const ScreenView& view);

}  // namespace qm::driver
