// Redraw cadence: multiples of 1000/fps measured from the last frame-rate change.
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace qm {
namespace {

// The steps run one after another on the same loop, so the redraw times are absolute, not counted
// from the start of the step.
struct Step {
    double setRate;  // 0 = leave the rate alone
    double runMs;
    std::size_t redraws;  // redraws expected during this step
    double firstRedraw;   // time of the first of them (when any)
    double lastRedraw;    // and of the last
};

TEST(FrameRate, CadenceFollowsEachChangeFromTheMomentOfTheChange) {
    // At 0.01 per second the interval is 100000 ms. Set at 1010, it puts the next redraw at
    // 101010, so the 99999 ms step ends 1 ms short and the following step just reaches it.
    const std::vector<Step> steps = {
        {0, 1000, 24, 1000.0 / 24, 1000},  // default 24 per second
        {0, 10, 0, 0, 0},                  // mid-frame, t = 1010
        {0.01, 99999, 0, 0, 0},            // paused: next at 101010
        {0, 1, 1, 101010, 101010},
        {0, 50, 0, 0, 0},                              // t = 101060
        {24, 1000, 24, 101060 + 1000.0 / 24, 102060},  // back to 24, from the change
        {24, 20, 0, 0, 0},                             // same rate keeps the phase
        {0, 25, 1, 102060 + 1000.0 / 24, 102060 + 1000.0 / 24},
    };
    EventLoop loop;
    std::vector<double> times;
    loop.addRedrawHook([&] { times.push_back(loop.now()); });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& s = steps[i];
        // A 0 must not reach the loop, which refuses it as a rate.
        if (s.setRate > 0) loop.setFrameRate(s.setRate);
        times.clear();
        loop.runFor(s.runMs);
        ASSERT_EQ(times.size(), s.redraws);
        if (!times.empty()) {
            EXPECT_NEAR(times.front(), s.firstRedraw, 1e-6);
            EXPECT_NEAR(times.back(), s.lastRedraw, 1e-6);
        }
    }
    // The sum over the steps: 24 + 1 + 24 + 1.
    EXPECT_EQ(loop.redrawCount(), 50u);
}

TEST(FrameRate, ChangedFromInsideARedrawHook) {
    EventLoop loop;
    std::vector<double> times;
    loop.addRedrawHook([&] {
        times.push_back(loop.now());
        // The count is 2 during one redraw only, so the rate changes once, at 83.33 ms. The next
        // redraws fall at 183.33 and 283.33, and the one after lies beyond 300.
        if (times.size() == 2) loop.setFrameRate(10);
    });
    loop.runFor(300);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[1], 2000.0 / 24, 1e-9);
    EXPECT_NEAR(times[2], 2000.0 / 24 + 100, 1e-9);
    EXPECT_NEAR(times[3], 2000.0 / 24 + 200, 1e-9);
}

TEST(FrameRate, RatesAreClampedOrRefused) {
    EventLoop loop;
    loop.setFrameRate(0.001);
    EXPECT_DOUBLE_EQ(loop.frameRate(), 0.01);
    // NaN fails every ordered comparison and infinity is greater than zero, so a plain test for
    // rates at or below zero would let both through.
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(loop.setFrameRate(bad), std::invalid_argument) << bad;
    }
    // A refused rate leaves the earlier one in force.
    EXPECT_DOUBLE_EQ(loop.frameRate(), 0.01);
}

TEST(RedrawHooks, RunInOrderAddedAndChangesTakeEffectAtTheNextRedraw) {
    EventLoop loop;
    std::vector<int> calls;
    EventLoop::HookId second = 0;
    loop.addRedrawHook([&] {
        calls.push_back(1);
        // True in the first redraw alone, so the hooks are changed once.
        if (calls.size() == 1) {
            loop.removeRedrawHook(second);                    // removed before its turn
            loop.addRedrawHook([&] { calls.push_back(3); });  // first runs next redraw
        }
    });
    // The first hook captured this variable by reference, so it sees the id assigned here by the
    // time the loop runs.
    second = loop.addRedrawHook([&] { calls.push_back(2); });
    loop.runFor(1000.0 / 24);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    loop.runFor(1000.0 / 24);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST(RedrawHooks, AHookMayRemoveItselfWhileRunning) {
    EventLoop loop;
    int calls = 0;
    EventLoop::HookId self = 0;
    self = loop.addRedrawHook([&] {
        ++calls;
        loop.removeRedrawHook(self);
    });
    // About a dozen redraws fit in this time, yet the hook is called once.
    loop.runFor(500);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qm
