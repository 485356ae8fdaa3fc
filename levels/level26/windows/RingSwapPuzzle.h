#pragma once
// The ring-swap puzzle of the toolbox (inner window "iner1"): eight rings n1..n8 sit on a
// circle, each showing a face 1 to 8. The player taps a ring, then one of its two neighbours
// on the circle (n1 and n8 touch), and the two exchange their faces, until every ring shows
// its goal face. Rings never move; only faces change.
//
//   tap(n)        Selected  - the first ring of a pair (it glows)
//                 Dropped   - the second tap was the same ring or no neighbour: nothing swaps
//                 Swapping  - a neighbour: the pair slides, then finishSwap() exchanges faces
//                 Refused   - a swap is under way, or the puzzle is solved
//   finishSwap()  the faces change places and the selection clears
//
// Nothing here is saved: every opening of the window starts from the start faces.
#include <array>
#include <optional>
#include <vector>

namespace qm {

class RingSwapPuzzle {
  public:
    static constexpr int kRings = 8;

    enum class Tap { Refused, Selected, Dropped, Swapping };

    RingSwapPuzzle() { restart(); }

    // Start faces 8, 2, 5, 1, 4, 7, 6, 3 and nothing selected.
    void restart();
    Tap tap(int ring);
    // False, and nothing changes, when no swap is under way.
    bool finishSwap();
    bool solved() const;

    int face(int ring) const;
    static int startFace(int ring);
    static int goalFace(int ring);
    // The two rings beside `ring` on the circle.
    static std::vector<int> neighbours(int ring);

    std::optional<int> firstRing() const { return first_; }
    std::optional<int> secondRing() const { return second_; }
    bool swapping() const { return second_.has_value(); }

  private:
    std::array<int, kRings> face_{};
    std::optional<int> first_;
    std::optional<int> second_;  // only while a swap is under way
};

}  // namespace qm
