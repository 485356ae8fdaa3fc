// Tweens through the real loop in virtual time: timing, replacement, completion, weak
// objects, owners and the place of tweens in the redraw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace qm {
namespace {

using test::TweenTest;

// The 1000 ms linear tween must read 50 at 500 ms and 80 at 800 ms, although redraws come every
// 100 ms after the rate change. A tween that advanced by a fixed step per redraw would fall behind
// at the lower rate.
TEST_F(TweenTest, MovesByLoopTimeNotByFrameCount) {
    auto o = box();
    tweens.to(o, 1000, {.x = 100}, {.ease = Ease::Linear});
    loop.runFor(500);  // the 12th redraw falls at exactly 500 ms
    EXPECT_NEAR(o->x(), 50, 1e-9);
    loop.setFrameRate(10);  // fewer redraws, same timing
    loop.runFor(300);
    EXPECT_NEAR(o->x(), 80, 1e-9);
    int done = 0;
    // A duration of zero must still apply the end value and report completion once. It runs beside
    // the unfinished x tween, which it leaves alone because the property differs.
    tweens.to(o, 0.0, {.alpha = 0.5}, {.onComplete = [&] { ++done; }});
    EXPECT_TRUE(loop.runUntilIdle(5000));
    // The end value is compared exactly, unlike the midway ones: a finished tween lands on its
    // target with no rounding left over.
    EXPECT_EQ(o->x(), 100);
    EXPECT_EQ(o->alpha(), 0.5);
    EXPECT_EQ(done, 1);
}

// Replacement goes by object and property together, so the x tween of the other object is
// untouched by the new x tween here.
TEST_F(TweenTest, ANewTweenOfAPropertyReplacesTheRunningOne) {
    auto o = box();
    auto other = box();
    std::vector<std::string> done;
    tweens.to(o, 1000, {.x = 100}, {.onComplete = [&] { done.push_back("first"); }});
    tweens.to(other, 1000, {.x = 300}, {.onComplete = [&] { done.push_back("other object"); }});
    loop.runFor(200);
    double midway = o->x();
    EXPECT_GT(midway, 0);
    // Started at 200 ms and lasting 500, this one ends near 700 ms, before the other object's
    // tween at 1000. That gives the order expected in the list, where the replaced tween's
    // completion must not appear.
    tweens.to(o, 500, {.x = -50}, {.onComplete = [&] { done.push_back("second"); }});
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_EQ(done, (std::vector<std::string>{"second", "other object"}));
    EXPECT_EQ(o->x(), -50);
    EXPECT_EQ(other->x(), 300);
}

// The second tween takes over x but leaves y, so the first one lives on with a single property. It
// still completes at its own time, near 1000 ms, well after the x tween that ends near 300.
TEST_F(TweenTest, ATweenThatKeepsOtherPropertiesRunsOnAndCompletes) {
    auto o = box();
    std::vector<std::string> done;
    tweens.to(o, 1000, {.x = 100, .y = 200}, {.onComplete = [&] { done.push_back("move"); }});
    loop.runFor(100);
    tweens.to(o, 200, {.x = 0}, {.onComplete = [&] { done.push_back("x back"); }});
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_EQ(done, (std::vector<std::string>{"x back", "move"}));
    EXPECT_EQ(o->x(), 0);
    EXPECT_EQ(o->y(), 200);
}

TEST_F(TweenTest, CompletesOnceAndMayChainAnotherTweenOfTheSameProperty) {
    auto o = box();
    int first = 0, second = 0;
    tweens.to(o, 300, {.x = 50}, {.onComplete = [&] {
                  ++first;
                  // The new tween is added while the finished one is still reporting. Clearing up
                  // the finished tween must not take this one along, although object and property
                  // are the same.
                  tweens.to(o, 300, {.x = 0}, {.onComplete = [&] { ++second; }});
              }});
    EXPECT_TRUE(loop.runUntilIdle(5000));
    // Running on long after everything ended would reveal a completion that fires a second time.
    loop.runFor(5000);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(o->x(), 0);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DelayedTweenStartsFromTheValueAtItsStart) {
    auto o = box();
    tweens.to(o, 400, {.x = 100}, {.ease = Ease::Linear, .delayMs = 300});
    loop.runFor(100);
    EXPECT_EQ(o->x(), 0);
    o->setX(20);  // moved by the game during the delay
    // The clock stands at 341.7 ms here, between the 8th redraw at 333.3 and the 9th at 375. The
    // expected x is about 26.7; a start value captured when the tween was added would give 8.3
    // instead.
    loop.runFor(200 + 1000.0 / 24);
    // First redraw after the delay is the 8th, at 333.3 ms: 33.3 ms into 400, from 20.
    EXPECT_NEAR(o->x(), 20 + 80 * (8000.0 / 24 - 300) / 400, 1e-9);
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_EQ(o->x(), 100);
}

TEST_F(TweenTest, ADestroyedObjectEndsItsTweenSilently) {
    auto o = box();
    auto kept = box();
    bool completed = false;
    tweens.to(o, 1000, {.x = 100, .alpha = 0}, {.onComplete = [&] { completed = true; }});
    tweens.to(kept, 1000, {.y = 100});
    loop.runFor(200);
    stage.removeChild(kept.get());  // off the stage but still held: keeps going
    stage.removeChild(o.get());
    // The tween must not keep the object alive. If it held a share of its own, it would run to its
    // end and set the completed flag.
    o.reset();  // the last owner lets go
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_FALSE(completed);
    EXPECT_EQ(kept->y(), 100);
    EXPECT_EQ(tweens.count(), 0u);
}

// Four states are covered: a is running, b is still in its delay, c is left to finish, and d is
// cancelled by its id. Only c may add to the completion count.
TEST_F(TweenTest, CancelByOwnerObjectOrIdLeavesValuesAndFiresNothing) {
    OwnerId level = loop.newOwner();
    auto a = box(), b = box(), c = box(), d = box();
    int completions = 0;
    auto count = [&] { ++completions; };
    tweens.to(a, 1000, {.x = 100}, {.onComplete = count, .owner = level});
    tweens.to(b, 1000, {.x = 100}, {.delayMs = 500, .onComplete = count, .owner = level});
    tweens.to(c, 1000, {.x = 100}, {.onComplete = count});
    TweenId dId = tweens.to(d, 1000, {.x = 100}, {.onComplete = count});
    loop.runFor(250);
    // Taken just before the cancel, so the later comparison shows that a stays where it was,
    // neither jumping to its target nor returning to 0.
    double aAt = a->x();
    loop.cancelOwner(level);  // the level is unloaded: its tweens stop with it
    tweens.cancel(dId);
    EXPECT_FALSE(tweens.running(dId));
    EXPECT_TRUE(tweens.isTweening(c.get()));
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->x(), aAt);
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(c->x(), 100);

    tweens.to(c, 1000, {.y = 50}, {.onComplete = count});
    loop.runFor(100);
    tweens.cancelObject(c.get());
    EXPECT_FALSE(tweens.isTweening(c.get()));
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AdvancesAtEnterFrameBetweenTimelinesAndFrameScripts) {
    auto o = box();
    auto clip = std::make_shared<Clip>();
    clip->setTotalFrames(3);
    std::vector<double> seenByScript;
    clip->addFrameScript(2, [&] { seenByScript.push_back(o->x()); });
    stage.addChild(clip);
    std::vector<double> seenAtEnterFrame;
    stage.addEventListener(EventType::EnterFrame, "after tweens", [&](Event&) { seenAtEnterFrame.push_back(o->x()); });
    // The duration is exactly four redraws at 24 per second, so the first one moves x by a
    // quarter, to 25. A script or listener that ran ahead of the tweens would record 0.
    tweens.to(o, 1000.0 / 24 * 4, {.x = 100}, {.ease = Ease::Linear});
    loop.runFor(1000.0 / 24);
    // The script of frame 2, entered at this redraw, already sees the tween's new value.
    ASSERT_EQ(seenByScript.size(), 1u);
    EXPECT_NEAR(seenByScript[0], 25, 1e-9);
    ASSERT_EQ(seenAtEnterFrame.size(), 1u);
    EXPECT_NEAR(seenAtEnterFrame[0], 25, 1e-9);
}

TEST_F(TweenTest, ACompletionThatThrowsDoesNotStopTheOthers) {
    auto a = box(), b = box();
    bool bDone = false;
    // Both tweens fall due at the same redraw, and this one was added first. Its exception must be
    // caught and counted by the loop while b still gets its completion.
    tweens.to(a, 100, {.x = 10}, {.onComplete = [] { throw std::runtime_error("broken completion"); }});
    tweens.to(b, 100, {.x = 20}, {.onComplete = [&] { bDone = true; }});
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_TRUE(bDone);
    EXPECT_EQ(a->x(), 10);
    EXPECT_EQ(loop.handlerErrors(), 1u);
}

TEST_F(TweenTest, RefusesANullObjectOrNothingToTween) {
    EXPECT_THROW(tweens.to(nullptr, 100, {.x = 1}), std::invalid_argument);
    EXPECT_THROW(tweens.to(box(), 100, {}), std::invalid_argument);
    // Both refusals must come before anything is registered, or a tween that can never do useful
    // work would stay in the count.
    EXPECT_EQ(tweens.count(), 0u);
}

}  // namespace
}  // namespace qm
