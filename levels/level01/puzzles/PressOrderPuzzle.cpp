#include "levels/level01/puzzles/PressOrderPuzzle.h"

namespace qm {

PressOrderPuzzle::Press PressOrderPuzzle::press(int k) {
    if (k < 1 || k > kButtons) {
        reset();
        return Press::Reset;
    }
    // The press is counted first, as the buttons always count; then the counters of the
    // order up to and including this button must all read exactly 1.
    ++counters_[static_cast<unsigned>(k - 1)];
    for (int b : kOrder) {
        if (counter(b) != 1) break;
        if (b == k) return Press::Accepted;
    }
    reset();
    return Press::Reset;
}

bool PressOrderPuzzle::solved() const {
    for (int c : counters_)
        if (c != 1) return false;
    return true;
}

int PressOrderPuzzle::accepted() const {
    int n = 0;
    for (int c : counters_) n += c;
    return n;
}

}  // namespace qm
