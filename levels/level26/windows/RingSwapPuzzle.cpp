/*
 * Holds the rules of the ring swap without touching any display. A pair is collected in first_ and
 * second_: tap() fills them one after the other, and finishSwap() exchanges the two faces and
 * clears both. Between those two calls the faces are still the old ones, so a caller can animate
 * first.
 */
#include "levels/level26/windows/RingSwapPuzzle.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::array<int, RingSwapPuzzle::kRings> kStart = {8, 2, 5, 1, 4, 7, 6, 3};
constexpr std::array<int, RingSwapPuzzle::kRings> kGoal = {6, 8, 4, 5, 3, 7, 1, 2};

bool onRing(int ring) {
    return ring >= 1 && ring <= RingSwapPuzzle::kRings;
}
std::size_t at(int ring) {
    return static_cast<std::size_t>(ring - 1);
}

}  // namespace

void RingSwapPuzzle::restart() {
    face_ = kStart;
    first_.reset();
    second_.reset();
}

int RingSwapPuzzle::startFace(int ring) {
    return onRing(ring) ? kStart[at(ring)] : 0;
}
int RingSwapPuzzle::goalFace(int ring) {
    return onRing(ring) ? kGoal[at(ring)] : 0;
}
int RingSwapPuzzle::face(int ring) const {
    return onRing(ring) ? face_[at(ring)] : 0;
}

// The circle closes at its ends: ring 1 gives 8 and 2, ring 8 gives 7 and 1.
std::vector<int> RingSwapPuzzle::neighbours(int ring) {
    if (!onRing(ring)) return {};
    return {ring == 1 ? kRings : ring - 1, ring == kRings ? 1 : ring + 1};
}

bool RingSwapPuzzle::solved() const {
    return face_ == kGoal;
}

RingSwapPuzzle::Tap RingSwapPuzzle::tap(int ring) {
    if (!onRing(ring) || swapping() || solved()) return Tap::Refused;
    if (!first_) {
        first_ = ring;
        return Tap::Selected;
    }
    const std::vector<int> beside = neighbours(*first_);
    // A ring is not in its own neighbour list, so tapping the first ring again also lands here.
    if (std::find(beside.begin(), beside.end(), ring) == beside.end()) {
        first_.reset();
        return Tap::Dropped;
    }
    second_ = ring;
    return Tap::Swapping;
}

bool RingSwapPuzzle::finishSwap() {
    if (!swapping()) return false;
    std::swap(face_[at(*first_)], face_[at(*second_)]);
    first_.reset();
    second_.reset();
    return true;
}

}  // namespace qm
