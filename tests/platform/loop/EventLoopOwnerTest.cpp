// Owners: one call drops every timer, posted event and redraw hook an owner started.
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace qm {
namespace {

// Gives timers, posts and redraw hooks to different owners, cancels one owner, and checks what
// still runs. Cancelling works from outside the loop and from inside one of the owner's own
// callbacks, and cancel hooks are told which owner went until they are removed.
TEST(Owner, CancelDropsOnlyThatOwnersWork) {
    EventLoop loop;
    OwnerId level = loop.newOwner();
    OwnerId other = loop.newOwner();
    ASSERT_NE(level, 0u);
    ASSERT_NE(level, other);
    std::vector<std::string> ran;
    std::vector<OwnerId> told;
    loop.addOwnerCancelHook([&](OwnerId o) { told.push_back(o); });
    for (OwnerId o : {level, other, OwnerId{0}}) {
        // Handlers run after this loop body has ended, so they copy the tag and refer only to ran.
        std::string tag = o == level ? "level" : o == other ? "other" : "none";
        loop.setTimeout(
            10, [&, tag] { ran.push_back(tag + "-timeout"); }, o);
        loop.setInterval(
            400, [&, tag] { ran.push_back(tag + "-interval"); }, o);
        loop.post([&, tag] { ran.push_back(tag + "-post"); }, o);
        loop.addRedrawHook([&, tag] { ran.push_back(tag + "-hook"); }, o);
    }
    loop.cancelOwner(level);
    loop.cancelOwner(0);  // "no owner" is not an owner: drops nothing
    // Ends exactly on the first redraw: posts run at 0, timeouts at 10 ms, hooks at 41.667 ms, and
    // the 400 ms intervals are not yet due.
    loop.runFor(1000.0 / 24);
    EXPECT_EQ(ran, (std::vector<std::string>{"other-post", "none-post", "other-timeout", "none-timeout", "other-hook",
                                             "none-hook"}));
    EXPECT_EQ(told, (std::vector<OwnerId>{level}));
    ran.clear();
    // Brings the total to 400 ms, where each surviving interval fires once.
    loop.runFor(400 - 1000.0 / 24);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "other-interval"), 1);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "level-interval"), 0);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "level-hook"), 0);
}

TEST(Owner, CancelFromInsideOneOfItsOwnCallbacks) {
    EventLoop loop;
    OwnerId level = loop.newOwner();
    int intervalCalls = 0;
    bool laterRan = false;
    loop.setInterval(
        10,
        [&] {
            // The interval was created before the timeout due at the same 10 ms, so it can still
            // cancel it.
            ++intervalCalls;
            loop.cancelOwner(level);
        },
        level);
    loop.setTimeout(
        10, [&] { laterRan = true; }, level);
    loop.runFor(100);
    EXPECT_EQ(intervalCalls, 1);
    EXPECT_FALSE(laterRan);
    EXPECT_TRUE(loop.runUntilIdle(0));
}

TEST(Owner, RemovedCancelHookIsNotTold) {
    EventLoop loop;
    int told = 0;
    auto id = loop.addOwnerCancelHook([&](OwnerId) { ++told; });
    loop.removeOwnerCancelHook(id);
    loop.cancelOwner(loop.newOwner());
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace qm
