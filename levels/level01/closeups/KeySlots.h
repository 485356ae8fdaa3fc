#pragma once
// Close-up 27's six key slots, the children a1 to a6 of its StepClip. The secret drawer
// (the engine's SecretDrawer with level 1's drawer rows) slides in over this panel once the
// hidden-object game's reward is taken; a key released over the panel is used up: its slot
// plays from "a1" to "a2". Key 5 is the right one (the drawer sets puzzle75 = 1 and
// puzzle27 = 2); any other key melts and is lost for good (message 23).
//
// The panel's step "a2" arms the slots every time it runs: all six on frame 1 with their
// scripts bound, so a slot whose key has melted shows its start frame again at the next
// opening. Each slot's "a1" stops it and releases input; slot 5 goes on to "a2" at once once
// the right key has been used, the others arm the need-object prompt and the sparkle. At slot
// 5's "a2" object 43 is offered (or hidden once taken) and the drawer slides away.
namespace qm {

class CloseUpPanels;
class LevelContainer;

class KeySlots {
public:
    static constexpr int kPanel = 27;
    static constexpr int kSlots = 6;
    static constexpr int kRightKey = 5;

    static void arm(CloseUpPanels& panels, LevelContainer& level);
};

}  // namespace qm
