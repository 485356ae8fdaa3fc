// Work done off the loop thread: the loop goes on delivering while it runs, its result comes
// back on the loop thread as an event, and cancelling drops a result not yet delivered.
#include "platform/loop/OffLoopWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace qm {
namespace {

// The worker waits, at most this long, for the loop to deliver what the test posted: a loop
// held by the work would never deliver them, and the work says so instead of hanging.
constexpr auto kGateLimit = std::chrono::seconds(10);

TEST(OffLoopWork, TheLoopGoesOnWhileTheWorkRunsAndTheResultComesBackOnTheLoopThread) {
    EventLoop loop;
    constexpr int kEvents = 50;
    std::atomic<int> delivered{0};
    const auto loopThread = std::this_thread::get_id();
    OffLoopWork work;
    std::string result;
    bool onLoopThread = false;
    work.start<std::string>(
        loop,
        [&] {
            const auto until = std::chrono::steady_clock::now() + kGateLimit;
            while (delivered < kEvents && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return delivered >= kEvents ? std::string("after the loop's events") : std::string("the loop was held");
        },
        [&](std::string r) {
            result = std::move(r);
            onLoopThread = std::this_thread::get_id() == loopThread;
        });
    EXPECT_TRUE(work.pending());
    for (int i = 0; i < kEvents; ++i) loop.post([&] { ++delivered; });
    ASSERT_TRUE(loop.runUntil([&] { return !result.empty(); }, 60000));
    EXPECT_EQ(result, "after the loop's events");
    EXPECT_TRUE(onLoopThread);
    EXPECT_FALSE(work.pending());
    // Virtual time stood still while the work ran: it counts as outside work.
    EXPECT_EQ(loop.now(), 0);
}

TEST(OffLoopWork, ACancelledOrRestartedWorkDeliversNothing) {
    EventLoop loop;
    std::vector<int> seen;
    {
        OffLoopWork work;
        work.start<int>(
            loop, [] { return 1; }, [&](int v) { seen.push_back(v); });
        work.cancel();
        EXPECT_FALSE(work.pending());
        work.start<int>(
            loop, [] { return 2; }, [&](int v) { seen.push_back(v); });
        work.start<int>(
            loop, [] { return 3; }, [&](int v) { seen.push_back(v); });
        ASSERT_TRUE(loop.runUntilIdle(60000));
    }
    {
        OffLoopWork gone;  // its owner goes before the result
        gone.start<int>(
            loop, [] { return 4; }, [&](int v) { seen.push_back(v); });
    }
    ASSERT_TRUE(loop.runUntilIdle(60000));
    EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST(OffLoopWork, WhatTheWorkThrowsIsReportedOnTheLoopThread) {
    EventLoop loop;
    std::string reported;
    loop.setErrorReporter([&](const std::string& what) { reported = what; });
    OffLoopWork work;
    bool done = false;
    work.start<int>(
        loop, []() -> int { throw std::runtime_error("unreadable"); }, [&](int) { done = true; });
    ASSERT_TRUE(loop.runUntilIdle(60000));
    EXPECT_FALSE(done);
    EXPECT_EQ(loop.handlerErrors(), 1u);
    EXPECT_NE(reported.find("unreadable"), std::string::npos) << reported;
    EXPECT_FALSE(work.pending());
}

}  // namespace
}  // namespace qm
