// Posts from worker threads: delivered on the loop thread, in posting order, and a
// waiting loop wakes up for them.
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace qm {
namespace {

TEST(Post, FromWorkerThreadsArriveInOrderOnTheLoopThread) {
    EventLoop loop;
    const auto loopThread = std::this_thread::get_id();
    std::vector<int> seen;
    bool wrongThread = false;
    constexpr int kPerWorker = 200;
    std::thread a([&] {
        for (int i = 0; i < kPerWorker; ++i)
            loop.post([&, i] {
                wrongThread |= std::this_thread::get_id() != loopThread;
                seen.push_back(i);
            });
    });
    std::thread b([&] {
        for (int i = 0; i < kPerWorker; ++i) loop.post([&, i] { seen.push_back(1000 + i); });
    });
    a.join();
    b.join();
    EXPECT_TRUE(loop.runUntilIdle(1000));
    ASSERT_EQ(seen.size(), 2u * kPerWorker);
    EXPECT_FALSE(wrongThread);
    // Each worker's posts keep their own order, however the two interleave.
    int lastA = -1, lastB = 999;
    for (int v : seen) {
        int& last = v >= 1000 ? lastB : lastA;
        EXPECT_EQ(v, last + 1);
        last = v;
    }
}

TEST(Post, WakesARealTimeLoopThatIsWaiting) {
    EventLoop loop(EventLoop::TimeMode::Real);
    loop.setFrameRate(0.01);  // nothing else due for 100 s
    std::atomic<bool> posted{false};
    bool delivered = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.post([&] { delivered = true; });
        posted = true;
    });
    // Bounded: a lost wake-up shows as false after 10 s, not as a hang.
    bool held = loop.runUntil([&] { return delivered; }, 10000);
    worker.join();
    EXPECT_TRUE(held);
    EXPECT_TRUE(posted);
    EXPECT_LT(loop.now(), 10000);
}

TEST(Post, WakeReturnsAWaitingRunOnce) {
    EventLoop loop(EventLoop::TimeMode::Real);
    loop.setFrameRate(0.01);
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.wake();
    });
    loop.runOnce(10000);
    worker.join();
    EXPECT_LT(loop.now(), 10000);
}

TEST(ExternalWork, VirtualTimeWaitsForTheWorkersPost) {
    EventLoop loop;
    bool answered = false;
    int redrawsBefore = -1;
    loop.beginExternalWork();
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        loop.post([&] {
            answered = true;
            redrawsBefore = static_cast<int>(loop.redrawCount());
        });
        loop.endExternalWork();
    });
    bool idle = loop.runUntilIdle(60000);
    worker.join();
    EXPECT_TRUE(idle);
    EXPECT_TRUE(answered);
    EXPECT_EQ(redrawsBefore, 0);  // virtual time did not race ahead of the worker
    EXPECT_EQ(loop.redrawCount(), 0u);
    EXPECT_EQ(loop.now(), 0.0);
}

TEST(ExternalWork, HeldTimeResumesOnceTheWorkEnds) {
    EventLoop loop;
    bool answered = false;
    loop.beginExternalWork();
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        loop.post([&] {
            answered = true;
            loop.endExternalWork();  // ended from the posted function itself
        });
    });
    loop.runFor(100);  // waits for the answer, then goes on through the redraws
    worker.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(loop.redrawCount(), 2u);
    EXPECT_EQ(loop.now(), 100.0);
}

// The worker posts its answer and ends its work at any moment while a command's zero-length
// run looks for what is due: the answer is always delivered within that run, never left for
// the next command (as a download once finished only after the tap that started it).
TEST(ExternalWork, AnAnswerPostedWhileTheLoopLooksIsDeliveredInTheSameRun) {
    EventLoop loop;
    std::atomic<int> asked{0};
    std::atomic<bool> stop{false};
    int answered = 0;  // on the loop thread, by the answers
    std::thread worker([&] {
        int last = 0;
        while (!stop) {
            const int round = asked.load();
            if (round == last) continue;
            last = round;
            // A few turns of its own first, so that the answer lands at another point of
            // the loop's look each round.
            for (int spin = round % 97; spin > 0; --spin) std::atomic_signal_fence(std::memory_order_seq_cst);
            loop.post([&answered, round] { answered = round; });
            loop.endExternalWork();
        }
    });
    int late = 0;
    constexpr int kRounds = 20000;
    for (int round = 1; round <= kRounds; ++round) {
        loop.beginExternalWork();
        asked = round;
        loop.runFor(0);
        if (answered != round) ++late;
        loop.runUntilIdle(60000);
    }
    stop = true;
    worker.join();
    EXPECT_EQ(late, 0) << "of " << kRounds << " rounds";
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// A front end that sleeps in its own wait (the window, for input) asks the loop how long it
// may sleep and is told of every post and wake, from whichever thread makes it.
TEST(FrontEndWait, SleepsUntilTheNextDueItemAndIsToldOfPostsAndWakes) {
    EventLoop loop(EventLoop::TimeMode::Real);
    loop.setFrameRate(0.01);  // the next redraw is 100 s away
    EXPECT_GT(loop.msUntilDue(), 50000);
    loop.setTimeout(30000, [] {});
    EXPECT_LE(loop.msUntilDue(), 30000);
    EXPECT_GT(loop.msUntilDue(), 20000);

    std::atomic<int> told{0};
    loop.setWakeListener([&] { ++told; });
    std::thread worker([&] { loop.post([] {}); });
    worker.join();
    EXPECT_EQ(told.load(), 1);
    EXPECT_EQ(loop.msUntilDue(), 0) << "a post is due at once";
    loop.runOnce(0);
    EXPECT_GT(loop.msUntilDue(), 20000);
    loop.wake();
    EXPECT_EQ(told.load(), 2);

    loop.setWakeListener({});
    loop.post([] {});
    EXPECT_EQ(told.load(), 2) << "a removed listener is not told";
}

TEST(FrontEndWait, VirtualTimeNeverSleeps) {
    EventLoop loop;
    loop.setTimeout(30000, [] {});
    EXPECT_EQ(loop.msUntilDue(), 0);
}

}  // namespace
}  // namespace qm
