// The toolbox's rings on the kit's swap board: its shortest solution, the ring closing between
// n8 and n1, the taps that swap nothing, and a solved ring that takes no more taps.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <queue>

#include "levels/level26/puzzles/RingSwapRows.h"

namespace qm {
namespace {

using Swap = std::pair<int, int>;
using Tap = SwapBoard::Press;

// The board as the window holds it.
struct RingSwapPuzzle : SwapBoard {
    // The tests compare arrays of this size with std::array<int, 8>, so a count other than 8 stops
    // them compiling.
    static constexpr int kRings = ring_swap::kRings;
    RingSwapPuzzle() : SwapBoard(ring_swap::rows()) {}
};

// The fewest swaps from the start faces to the goal faces.
const std::vector<Swap> kShortestSolution = {{1, 2}, {4, 5}, {3, 4}, {5, 6}, {7, 8}, {6, 7}, {5, 6}, {8, 1}};

// Rings are numbered from 1 and the array from 0, so the face of ring n lands at index n - 1.
std::array<int, RingSwapPuzzle::kRings> faces(const RingSwapPuzzle& p) {
    std::array<int, RingSwapPuzzle::kRings> f{};
    for (int n = 1; n <= RingSwapPuzzle::kRings; ++n) f[static_cast<std::size_t>(n - 1)] = p.face(n);
    return f;
}

// Plays one whole swap: select, press a neighbour, finish. A failed ASSERT leaves only this
// helper, so the calling test still runs on.
void swap(RingSwapPuzzle& p, Swap s) {
    ASSERT_EQ(p.press(s.first), Tap::Selected);
    ASSERT_EQ(p.press(s.second), Tap::Swapping);
    ASSERT_TRUE(p.finishSwap());
}

TEST(RingSwapPuzzle, StartsFromItsStartFaces) {
    RingSwapPuzzle p;
    EXPECT_EQ(faces(p), (std::array<int, 8>{8, 2, 5, 1, 4, 7, 6, 3}));
    EXPECT_FALSE(p.solved());
    EXPECT_EQ(RingSwapPuzzle{}.neighbours(1), (std::vector<int>{8, 2}));
    EXPECT_EQ(RingSwapPuzzle{}.neighbours(8), (std::vector<int>{7, 1}));
}

TEST(RingSwapPuzzle, EightSwapsSolveItAndNoFewerCan) {
    RingSwapPuzzle p;
    for (std::size_t i = 0; i < kShortestSolution.size(); ++i) {
        // Checked before each swap, so a sequence that reached the goal early would fail here.
        EXPECT_FALSE(p.solved()) << "solved after " << i << " swaps";
        swap(p, kShortestSolution[i]);
    }
    EXPECT_TRUE(p.solved());
    EXPECT_EQ(faces(p), (std::array<int, 8>{6, 8, 4, 5, 3, 7, 1, 2}));

    // Every arrangement the ring's swaps reach, by its distance from the start.
    std::map<std::array<int, 8>, int> distance;
    // Breadth-first search: each swap costs one and the queue is first in, first out, so the
    // distance first stored for an arrangement is its shortest. The search can therefore stop as
    // soon as the goal has an entry.
    std::queue<std::array<int, 8>> todo;
    RingSwapPuzzle start;
    distance[faces(start)] = 0;
    todo.push(faces(start));
    std::array<int, 8> goal{};
    for (int n = 1; n <= 8; ++n) goal[static_cast<std::size_t>(n - 1)] = RingSwapPuzzle{}.goalFace(n);
    while (!todo.empty() && !distance.contains(goal)) {
        const auto at = todo.front();
        todo.pop();
        for (int n = 1; n <= 8; ++n) {
            auto next = at;
            // Index 1 holds the next ring round, 2 for n1 and 1 for n8, so each adjacent pair is
            // tried once per arrangement.
            const int m = RingSwapPuzzle{}.neighbours(n)[1];
            std::swap(next[static_cast<std::size_t>(n - 1)], next[static_cast<std::size_t>(m - 1)]);
            // emplace keeps an existing entry, so an arrangement met again is neither given a
            // longer distance nor queued twice.
            if (distance.emplace(next, distance[at] + 1).second) todo.push(next);
        }
    }
    // Were the goal unreachable, operator[] would insert 0 here and the check would fail.
    EXPECT_EQ(distance[goal], 8);
}

TEST(RingSwapPuzzle, TapsThatSwapNothing) {
    struct Case {
        const char* what;
        int first, second;
        Tap answer;
    };
    for (const Case& c : std::vector<Case>{{"the ring closes: n1 and n8 swap", 1, 8, Tap::Swapping},
                                           {"n8 and n1 likewise", 8, 1, Tap::Swapping},
                                           {"n1 and n3 are no neighbours", 1, 3, Tap::Dropped},
                                           {"the same ring twice", 4, 4, Tap::Dropped},
                                           {"no ring at all", 2, 9, Tap::Refused}}) {
        SCOPED_TRACE(c.what);
        RingSwapPuzzle p;
        const auto before = faces(p);
        ASSERT_EQ(p.press(c.first), Tap::Selected);
        EXPECT_EQ(p.press(c.second), c.answer);
        if (c.answer == Tap::Swapping) {
            EXPECT_EQ(p.press(5), Tap::Refused);  // a swap under way takes no tap
            EXPECT_TRUE(p.finishSwap());
            // From the start faces, swapping n1 and n8 leaves 3 on n1 and 8 on n8.
            EXPECT_EQ(p.face(c.first), before[static_cast<std::size_t>(c.second - 1)]);
            EXPECT_EQ(p.face(c.second), before[static_cast<std::size_t>(c.first - 1)]);
        } else {
            EXPECT_FALSE(p.finishSwap());
            EXPECT_EQ(faces(p), before);
        }
        // Only a dropped pair must also clear the selection; for the other answers this check
        // passes whatever first() holds.
        EXPECT_FALSE(p.first().has_value() && c.answer == Tap::Dropped);
    }
}

TEST(RingSwapPuzzle, RestartPutsTheStartFacesBackAndDropsASelection) {
    RingSwapPuzzle p;
    swap(p, {2, 3});
    ASSERT_EQ(p.press(6), Tap::Selected);
    p.reset();
    EXPECT_EQ(faces(p), faces(RingSwapPuzzle{}));
    EXPECT_FALSE(p.first().has_value());
    // Rings 6 and 7 are neighbours, so a selection of 6 that outlived the reset would answer
    // Swapping here.
    EXPECT_EQ(p.press(7), Tap::Selected);
}

TEST(RingSwapPuzzle, ASolvedRingTakesNoMoreTaps) {
    RingSwapPuzzle p;
    for (const Swap& s : kShortestSolution) swap(p, s);
    // On an unsolved board with nothing selected this same press answers Selected.
    EXPECT_EQ(p.press(1), Tap::Refused);
    EXPECT_TRUE(p.solved());
}

}  // namespace
}  // namespace qm
