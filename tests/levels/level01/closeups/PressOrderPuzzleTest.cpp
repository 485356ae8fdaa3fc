// The five buttons of close-up 21 as a model: the order that solves them, where a wrong press
// throws the try away, and that the wrong press itself never counts as a new first press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level01/puzzles/PressOrderPuzzle.h"

namespace qm {
namespace {

using Press = PressOrderPuzzle::Press;

TEST(PressOrderPuzzle, SequencesOfPresses) {
    const struct {
        const char* name;
        std::vector<int> presses;
        std::vector<Press> results;
        bool solved;
        int accepted;  // presses of the try that stands at the end
    } cases[] = {
        {"the order solves",
         {4, 3, 1, 5, 2},
         {Press::Accepted, Press::Accepted, Press::Accepted, Press::Accepted, Press::Accepted},
         true,
         5},
        {"a wrong fourth press resets",
         {4, 3, 1, 2},
         {Press::Accepted, Press::Accepted, Press::Accepted, Press::Reset},
         false,
         0},
        {"a second press of a button resets", {4, 4}, {Press::Accepted, Press::Reset}, false, 0},
        {"a first press out of order resets", {3}, {Press::Reset}, false, 0},
        // The 4 that broke the try is not the first press of the next one: 4 again starts it.
        {"after a reset 4 starts a new try at once",
         {4, 3, 1, 5, 4, 4, 3, 1, 5, 2},
         {Press::Accepted, Press::Accepted, Press::Accepted, Press::Accepted, Press::Reset, Press::Accepted,
          Press::Accepted, Press::Accepted, Press::Accepted, Press::Accepted},
         true,
         5},
        {"the wrong press that resets is 4 itself, so 3 next is wrong too",
         {4, 4, 3},
         {Press::Accepted, Press::Reset, Press::Reset},
         false,
         0},
        {"a button outside the five resets", {4, 0}, {Press::Accepted, Press::Reset}, false, 0},
        {"a press after solving resets",
         {4, 3, 1, 5, 2, 4},
         {Press::Accepted, Press::Accepted, Press::Accepted, Press::Accepted, Press::Accepted, Press::Reset},
         false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PressOrderPuzzle p;
        ASSERT_EQ(c.presses.size(), c.results.size());
        for (std::size_t i = 0; i < c.presses.size(); ++i)
            EXPECT_EQ(p.press(c.presses[i]), c.results[i]) << "press " << i + 1 << " on button " << c.presses[i];
        EXPECT_EQ(p.solved(), c.solved);
        EXPECT_EQ(p.accepted(), c.accepted);
        for (int k = 1; k <= PressOrderPuzzle::kButtons; ++k) EXPECT_LE(p.counter(k), 1) << "button " << k;
    }
}

}  // namespace
}  // namespace qm
