#pragma once
// The five buttons of close-up 21: pressed in the order 4, 3, 1, 5, 2 they open the box.
//
// Each button keeps a press counter. A press is accepted only when it continues the order
// with every earlier button of the order pressed exactly once and itself not yet pressed;
// any other press (out of order, or a second press of a button) throws the whole try away,
// including that press, so a wrong press never starts a new try by itself. The counters are
// not saved: the panel's step builds a fresh puzzle every time it arms the buttons.
//
//   PressOrderPuzzle p;
//   p.press(4);  // Accepted: button 4 shows its pressed frame
//   p.press(2);  // Reset: every counter 0, every button back to frame 1
//   ... 4, 3, 1, 5, 2 -> solved()
#include <array>

namespace qm {

class PressOrderPuzzle {
public:
    static constexpr int kButtons = 5;
    static constexpr std::array<int, kButtons> kOrder{4, 3, 1, 5, 2};

    enum class Press { Accepted, Reset };

    // k is 1..5; a button outside that range is a wrong press.
    Press press(int k);
    void reset() { counters_.fill(0); }

    // Every button pressed exactly once, in the order.
    bool solved() const;
    // How many presses the current try has (the bar's frame is this + 1).
    int accepted() const;
    int counter(int k) const { return k >= 1 && k <= kButtons ? counters_[static_cast<unsigned>(k - 1)] : 0; }

private:
    std::array<int, kButtons> counters_{};
};

}  // namespace qm
