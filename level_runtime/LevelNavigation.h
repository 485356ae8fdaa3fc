#pragma once
// Where the player is in the level and the way back: the screen play resumes on (saved as the
// record's labelname), the screen a puzzle bar's or cut-scene's down button leads to, the
// inner window last opened from the inventory with the item it showed, the hint location of
// the close screen showing, and whether the inventory's hint glow waits for its item to come
// back. The screens' entries and the play clock's navigation move them; everyone reads them
// through LevelContainer::navigation() and writes them through the shell's setters.
#include <string>

namespace qm {

struct LevelNavigation {
    std::string currentlabel = "main1";
    std::string backFrame;
    std::string lastFrame, lastobj;  // the screen an item's inner window opened from, and the item
    int HID = 0;
    bool reomvFin = false;
};

}  // namespace qm
