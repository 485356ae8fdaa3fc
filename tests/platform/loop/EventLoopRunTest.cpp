// Driving the loop: runUntil and runUntilIdle limits, errors at the dispatch boundary.
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qm {
namespace {

// Checks when the loop stops and what happens when a handler throws. Most tests use virtual time,
// so the clock can be compared with exact values, such as 125 ms for the third redraw. Handler
// errors are caught, counted and reported while later work goes on, and driving the loop from
// inside a handler is itself such an error. The last tests switch a loop from virtual to real
// time, where only bounds on the clock can be checked.
TEST(RunUntil, StopsAtTheLimitWhenThePredicateNeverHolds) {
    EventLoop loop;
    int checks = 0;
    EXPECT_FALSE(loop.runUntil(
        [&] {
            ++checks;
            return false;
        },
        500));
    EXPECT_DOUBLE_EQ(loop.now(), 500);
    // At 24 per second the twelfth redraw falls on 500 ms itself, and the limit still gets a check
    // of its own.
    EXPECT_EQ(checks, 1 + 12 + 1);  // before, after each of the 12 redraws, at the limit
}

TEST(RunUntil, StopsRightAfterTheItemThatMadeItHold) {
    EventLoop loop;
    bool flag = false;
    bool laterRan = false;
    loop.setTimeout(300, [&] { flag = true; });
    loop.setTimeout(300, [&] { laterRan = true; });
    EXPECT_TRUE(loop.runUntil([&] { return flag; }, 10000));
    EXPECT_DOUBLE_EQ(loop.now(), 300);
    // The predicate is checked after each item, so the second timeout stays queued though it is
    // due at the same 300 ms.
    EXPECT_FALSE(laterRan);
    EXPECT_TRUE(loop.runUntil([&] { return true; }, 10000));  // holds already: time stands
    EXPECT_DOUBLE_EQ(loop.now(), 300);
}

TEST(RunUntil, ChecksAfterEachRedraw) {
    EventLoop loop;
    EXPECT_TRUE(loop.runUntil([&] { return loop.redrawCount() == 3; }, 10000));
    EXPECT_DOUBLE_EQ(loop.now(), 125);
}

TEST(RunUntilIdle, IgnoresIntervalsAndRedrawsButWaitsForTimeoutsAndBusyWork) {
    EventLoop loop;
    int ticks = 0;
    loop.setInterval(100, [&] { ++ticks; });
    loop.setTimeout(450, [] {});
    EXPECT_TRUE(loop.runUntilIdle(10000));
    EXPECT_DOUBLE_EQ(loop.now(), 450);
    // The interval ran at 100, 200, 300 and 400 ms; the timeout at 450 ended the wait.
    EXPECT_EQ(ticks, 4);

    // Ten redraws have passed by 450 ms, so the check stays busy until the fifteenth, at 15 / 24 s
    // = 625 ms.
    std::uint64_t busyUntil = loop.redrawCount() + 5;  // busy for five more redraws
    auto check = loop.addBusyCheck([&] { return loop.redrawCount() < busyUntil; });
    EXPECT_FALSE(loop.runUntilIdle(0));
    EXPECT_TRUE(loop.runUntilIdle(10000));
    EXPECT_EQ(loop.redrawCount(), busyUntil);
    EXPECT_DOUBLE_EQ(loop.now(), 625);  // the 15th redraw
    // The check holds busyUntil by reference, so raising it makes the loop busy again, and the
    // wait runs its full 1000 ms.
    busyUntil = 1000000;
    EXPECT_FALSE(loop.runUntilIdle(1000));
    EXPECT_DOUBLE_EQ(loop.now(), 1625);
    loop.removeBusyCheck(check);
    EXPECT_TRUE(loop.runUntilIdle(0));
}

TEST(RunOnce, VirtualJumpsToTheNextItemOrByTheWait) {
    EventLoop loop;
    // Puts the redraws 100 s apart, so the timeout is the next item due.
    loop.setFrameRate(0.01);
    bool ran = false;
    loop.setTimeout(70, [&] { ran = true; });
    loop.runOnce(50);
    EXPECT_FALSE(ran);
    EXPECT_DOUBLE_EQ(loop.now(), 50);
    // The timeout is 20 ms away, so time moves to 70 and not by the whole 1000 ms.
    loop.runOnce(1000);
    EXPECT_TRUE(ran);
    EXPECT_DOUBLE_EQ(loop.now(), 70);
}

enum class Source { Timeout, Interval, Post, RedrawHook };

// With standardException the handler throws a runtime_error, whose text is reported; without it,
// it throws an int, which has no text and is reported as "unknown exception".
struct ErrorCase {
    const char* name;
    Source source;
    bool standardException;
    const char* expectedMessage;
};

class HandlerError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(HandlerError, IsCaughtAtTheBoundaryAndTheLoopGoesOn) {
    const ErrorCase& c = GetParam();
    EventLoop loop;
    std::vector<std::string> reported;
    loop.setErrorReporter([&](const std::string& m) { reported.push_back(m); });
    // The capture named std does not hide the namespace: a name before :: is looked up among
    // namespaces and types only.
    auto thrower = [std = c.standardException] {
        if (std) throw std::runtime_error("boom");
        throw 42;
    };
    switch (c.source) {
        case Source::Timeout:
            loop.setTimeout(10, thrower);
            break;
        case Source::Interval:
            loop.setInterval(10, thrower);
            break;
        case Source::Post:
            loop.post(thrower);
            break;
        case Source::RedrawHook:
            loop.addRedrawHook(thrower);
            break;
    }
    int after = 0;
    int hookAfter = 0;
    loop.setTimeout(20, [&] { ++after; });
    loop.addRedrawHook([&] { ++hookAfter; });  // a later hook in the same redraw still runs
    // Ends exactly on the first redraw, so the hooks run once. The interval throws at 10, 20, 30
    // and 40 ms, the other sources once, hence the lower bound on the error count.
    loop.runFor(1000.0 / 24);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(hookAfter, 1);
    EXPECT_GE(loop.handlerErrors(), 1u);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), c.expectedMessage);
    EXPECT_EQ(reported.size(), loop.handlerErrors());
}

INSTANTIATE_TEST_SUITE_P(Sources, HandlerError,
                         ::testing::Values(ErrorCase{"Timeout", Source::Timeout, true, "boom"},
                                           ErrorCase{"Interval", Source::Interval, true, "boom"},
                                           ErrorCase{"Post", Source::Post, false, "unknown exception"},
                                           ErrorCase{"RedrawHook", Source::RedrawHook, true, "boom"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HandlerError, IntervalThatThrowsKeepsRunning) {
    EventLoop loop;
    int calls = 0;
    loop.setInterval(10, [&] {
        ++calls;
        throw std::runtime_error("again");
    });
    loop.runFor(50);
    // Calls at 10, 20, 30, 40 and 50 ms: an item due on the limit still runs. With no reporter set
    // the errors are counted all the same.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(loop.handlerErrors(), 5u);
}

TEST(HandlerError, RunningTheLoopFromInsideAHandlerIsRefused) {
    EventLoop loop;
    std::string message;
    loop.setErrorReporter([&](const std::string& m) { message = m; });
    bool after = false;
    loop.setTimeout(5, [&] {
        // This call throws, so the line after it is skipped and the error is caught at the outer
        // loop's boundary. The outer run still ends at its own 10 ms.
        loop.runFor(100);
        after = true;
    });
    loop.runFor(10);
    EXPECT_FALSE(after);
    EXPECT_EQ(loop.handlerErrors(), 1u);
    EXPECT_NE(message.find("inside a handler"), std::string::npos);
    EXPECT_DOUBLE_EQ(loop.now(), 10);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// A script played at once before a window: virtual time first, then the wall clock from
// where virtual time stood, with what was scheduled keeping its time.
TEST(ContinueInRealTime, TheClockGoesOnFromWhereVirtualTimeStood) {
    EventLoop loop;
    loop.runFor(5000);
    bool early = false, later = false;
    loop.setTimeout(20, [&] { early = true; });
    // Due at 105000 ms on the loop's clock, since the delay counts from the 5000 already passed.
    loop.setTimeout(100000, [&] { later = true; });
    const std::uint64_t redraws = loop.redrawCount();

    loop.continueInRealTime();
    EXPECT_EQ(loop.timeMode(), EventLoop::TimeMode::Real);
    EXPECT_GE(loop.now(), 5000);
    EXPECT_LT(loop.now(), 100000);
    // Bounded: a clock that did not go on shows as false after 10 s, not as a hang.
    EXPECT_TRUE(loop.runUntil([&] { return early; }, 10000));
    EXPECT_FALSE(later) << "a timer far ahead ran as soon as the clock went real";
    // The redraw count carries over from virtual time; it does not start again.
    EXPECT_GE(loop.redrawCount(), redraws);
    loop.continueInRealTime();  // already real: nothing changes
    EXPECT_EQ(loop.timeMode(), EventLoop::TimeMode::Real);
}

TEST(ContinueInRealTime, IsRefusedFromInsideAHandler) {
    EventLoop loop;
    bool refused = false;
    loop.post([&] {
        // Caught here, inside the handler, so the test sees the exception type itself before the
        // loop's own boundary can take it.
        try {
            loop.continueInRealTime();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    loop.runFor(0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(loop.timeMode(), EventLoop::TimeMode::Virtual);
}

}  // namespace
}  // namespace qm
