// Order of delivery between redraws: due time, then creation, ties with a redraw go to
// the timer, and nothing scheduled from inside a handler runs inside it.
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

// Runs an EventLoop in virtual time and compares what ran with an expected sequence. Handlers and
// a redraw hook append to one log, so its order is the order of delivery, and a stamp adds the
// loop's time rounded to whole microseconds: 41.6667 ms becomes 41667. The interval tests also
// count calls or set flags to check repeating and cleared timers.
std::string stamp(const std::string& what, double t) {
    return what + "@" + std::to_string(static_cast<long long>(t * 1000 + 0.5));  // microseconds
}

// A loop whose redraws and timers all write into one log.
struct Recorder {
    EventLoop loop;
    std::vector<std::string> log;
    // The hook and the timers capture this, so a Recorder must stay where it was built.
    Recorder() {
        loop.addRedrawHook([this] { log.push_back(stamp("R", loop.now())); });
    }
    void timeout(double ms, const std::string& name) {
        loop.setTimeout(ms, [this, name] { log.push_back(stamp(name, loop.now())); });
    }
};

// The expected log is complete, redraws included; a run of 40 ms ends before the first redraw and
// so shows timers alone.
struct OrderCase {
    const char* name;
    std::vector<std::pair<double, std::string>> timeouts;  // in creation order
    double runMs;
    std::vector<std::string> expected;
};

class TimerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TimerOrder, DeliversByDueTimeThenCreation) {
    const OrderCase& c = GetParam();
    Recorder r;
    for (auto& [ms, name] : c.timeouts) r.timeout(ms, name);
    r.loop.runFor(c.runMs);
    EXPECT_EQ(r.log, c.expected);
}

// At 24 per second the redraws fall at 41.667, 83.333 and exactly 125 ms.
INSTANTIATE_TEST_SUITE_P(
    BetweenRedraws, TimerOrder,
    ::testing::Values(
        OrderCase{"EarlierDueFirst", {{30, "late"}, {10, "early"}}, 40, {"early@10000", "late@30000"}},
        OrderCase{"SameDueInCreationOrder", {{10, "b"}, {10, "a"}, {10, "c"}}, 40, {"b@10000", "a@10000", "c@10000"}},
        OrderCase{"TimerAtRedrawTimeRunsBeforeIt", {{125, "t"}}, 130, {"R@41667", "R@83333", "t@125000", "R@125000"}},
        OrderCase{"SpreadAcrossRedraws",
                  {{90, "c"}, {50, "b"}, {41, "a"}},
                  100,
                  {"a@41000", "R@41667", "b@50000", "R@83333", "c@90000"}},
        OrderCase{"NegativeDelayIsZero", {{5, "b"}, {-3, "a"}}, 10, {"a@0", "b@5000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimerOrder, WorkScheduledInsideAHandlerRunsAfterIt) {
    Recorder r;
    r.loop.setTimeout(10, [&] {
        r.log.push_back("outer-start");
        // Due at 10 ms like the sibling, but created after it, so it waits behind it.
        r.loop.setTimeout(0, [&] { r.log.push_back("zero-timeout"); });
        r.loop.post([&] { r.log.push_back("post"); });
        r.log.push_back("outer-end");
    });
    r.loop.setTimeout(10, [&] { r.log.push_back("sibling"); });
    r.loop.runFor(20);
    EXPECT_EQ(r.log, (std::vector<std::string>{"outer-start", "outer-end", "sibling", "zero-timeout", "post"}));
}

TEST(TimerOrder, PostsAndTimersShareOneOrder) {
    Recorder r;
    r.loop.setTimeout(0, [&] { r.log.push_back("timeout"); });
    r.loop.post([&] { r.log.push_back("post"); });
    r.loop.setTimeout(0, [&] { r.log.push_back("timeout2"); });
    r.loop.runFor(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"timeout", "post", "timeout2"}));
}

TEST(Interval, RearmsFromItsScheduledTimeAndInterleavesWithRedraws) {
    Recorder r;
    r.loop.setInterval(30, [&] { r.log.push_back(stamp("i", r.loop.now())); });
    // The next interval call would be at 120 ms, past the end of the run.
    r.loop.runFor(95);
    EXPECT_EQ(r.log, (std::vector<std::string>{"i@30000", "R@41667", "i@60000", "R@83333", "i@90000"}));
}

TEST(Interval, ClearingItselfInsideItsCallbackStopsIt) {
    EventLoop loop;
    int calls = 0;
    TimerId id = 0;
    // The callback reads id by reference when it runs, after the assignment has stored it. The
    // third call comes at 30 ms; without the clear there would be 100.
    id = loop.setInterval(10, [&] {
        if (++calls == 3) loop.clearTimer(id);
    });
    loop.runFor(1000);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(loop.timerPending(id));
}

TEST(Interval, ClearingATimerDueAtTheSameTimeKeepsItFromRunning) {
    EventLoop loop;
    bool otherRan = false;
    TimerId other = 0;
    // Created first, so it runs first of the two, and by then other holds the second timer's id.
    loop.setTimeout(10, [&] { loop.clearTimer(other); });
    other = loop.setTimeout(10, [&] { otherRan = true; });
    loop.runFor(50);
    EXPECT_FALSE(otherRan);
    loop.clearTimer(other);  // already gone: harmless
    loop.clearTimer(12345);
}

TEST(Interval, ZeroPeriodIsOneMillisecondSoRedrawsStillHappen) {
    EventLoop loop;
    int calls = 0;
    loop.setInterval(0, [&] { ++calls; });
    loop.runFor(100);
    // Calls fall at 1, 2 and so on up to 100 ms, the limit included. A period left at zero would
    // stay due at the same moment and time could not advance.
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(loop.redrawCount(), 2u);
}

}  // namespace
}  // namespace qm
