// The touch scroller, driven by stage pointer events through the loop in virtual time.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/tween/TouchScroller.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace qm {
namespace {

// A 400 x 300 view at (100, 100) on the stage holding a strip 1200 tall (vertical) or
// 1600 wide (horizontal): the strip's y ranges over [-900, 0], its x over [-1200, 0].
class ScrollerTest : public test::TweenTest {
protected:
    std::shared_ptr<DisplayObject> view = box(100, 100, 400, 300);
    std::shared_ptr<DisplayObject> strip = std::make_shared<DisplayObject>();

    // The strip must be a child of the view before a scroller is built, since the constructor
    // throws for one that is not. The tests give it its size themselves.
    void SetUp() override { view->addChild(strip); }

    // Press at (x, y), then `steps` moves of (dx, dy) each after stepMs, hold, release.
    void swipe(double x, double y, double dx, double dy, int steps, double stepMs, double holdMs = 0) {
        stage.pointerDown(x, y);
        for (int i = 1; i <= steps; ++i) {
            // Virtual time passing between moves is what gives the swipe its speed: -10 px every
            // 40 ms is 0.25 px/ms, -60 px every 20 ms is 3 px/ms.
            loop.runFor(stepMs);
            stage.pointerMove(x + dx * i, y + dy * i);
        }
        // With no hold, the release comes at the same virtual time as the last move, so the finger
        // is still at full speed when it lifts.
        loop.runFor(holdMs);
        stage.pointerUp(x + dx * steps, y + dy * steps);
    }
};

// The end a case expects: past the release but short of both limits, exactly on the range's max,
// exactly on its min, or exactly where the finger let go.
enum class Ends { InsideCarriedOn, AtStart, AtEnd, WhereReleased };

struct FlingCase {
    const char* name;
    bool horizontal;
    // Fraction 0 is the start end, position 0, and 1 is the far end. In the vertical cases 1/3
    // means y = -300; in the horizontal ones 0.5 means x = -600.
    double startFraction;
    double stepPx;  // along the axis, per move
    int steps;
    double stepMs;
    double holdMs;
    Ends ends;
};

class Fling : public ScrollerTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(Fling, SettlesWithinBounds) {
    const FlingCase& c = GetParam();
    strip->setBox(c.horizontal ? 1600 : 400, c.horizontal ? 300 : 1200);
    ScrollerOptions opts;
    opts.horizontal = c.horizontal;
    opts.vertical = !c.horizontal;
    TouchScroller scroller(stage, view, strip, 400, 300, opts);
    // The fraction is passed for both axes so that one call suits either orientation; only the
    // case's own axis is read back.
    scroller.scrollTo(c.startFraction, c.startFraction);
    auto pos = [&] { return c.horizontal ? strip->x() : strip->y(); };
    // The minimum is the view's size less the strip's: 400 - 1600 = -1200 across, 300 - 1200 =
    // -900 down.
    const auto range = c.horizontal ? scroller.rangeX() : scroller.rangeY();
    ASSERT_EQ(range.min, c.horizontal ? -1200 : -900);
    ASSERT_EQ(range.max, 0);

    // The press lands inside the view, which covers x 100 to 500 and y 100 to 400. A hard swipe
    // may then leave it: four moves of -60 end at y 10.
    swipe(300, 250, c.horizontal ? c.stepPx : 0, c.horizontal ? 0 : c.stepPx, c.steps, c.stepMs, c.holdMs);
    EXPECT_TRUE(scroller.draggedLastPress());
    // Read before the loop runs again, so this is where the finger left the strip, with none of
    // the fling in it.
    const double released = pos();
    EXPECT_TRUE(loop.runUntil([&] { return !scroller.moving(); }, 20000));
    EXPECT_TRUE(loop.runUntilIdle(0));  // nothing left running
    const double at = pos();
    EXPECT_GE(at, range.min);
    EXPECT_LE(at, range.max);
    switch (c.ends) {
        case Ends::InsideCarriedOn:
            EXPECT_GT(std::abs(at - released), 20) << "the fling should carry on past the release";
            EXPECT_GT(at, range.min);
            EXPECT_LT(at, range.max);
            // Both sides are true for a swipe towards the far end and false for one towards the
            // start, so the fling must carry on in the finger's direction.
            EXPECT_EQ(at < released, c.stepPx < 0);
            break;
        case Ends::AtStart:
            EXPECT_EQ(at, range.max);
            break;
        case Ends::AtEnd:
            EXPECT_EQ(at, range.min);
            break;
        case Ends::WhereReleased:
            EXPECT_EQ(at, released);
            break;
    }
}

// The hard vertical fling is released at -300 - 240 = -540 and must cover the other 360 by its own
// speed. FlungBackPastTheStart is let go at -450 + 300 = -150, still inside, so the fling itself
// has to reach the start. PulledPastTheStart begins at 0 and is already outside when released.
// HeldStill rests 200 ms before lifting, which must leave no speed to fling with.
INSTANTIATE_TEST_SUITE_P(
    Swipes, Fling,
    ::testing::Values(FlingCase{"GentleFlingCarriesOnInside", false, 1.0 / 3, -10, 4, 40, 0, Ends::InsideCarriedOn},
                      FlingCase{"HardFlingStopsAtTheEnd", false, 1.0 / 3, -60, 4, 20, 0, Ends::AtEnd},
                      FlingCase{"PulledPastTheStartSettlesBack", false, 0, 50, 4, 20, 0, Ends::AtStart},
                      FlingCase{"FlungBackPastTheStart", false, 0.5, 60, 5, 20, 0, Ends::AtStart},
                      FlingCase{"HeldStillBeforeLiftingStays", false, 1.0 / 3, -30, 4, 20, 200, Ends::WhereReleased},
                      FlingCase{"HorizontalGentleFling", true, 0.5, 10, 4, 40, 0, Ends::InsideCarriedOn},
                      FlingCase{"HorizontalHardFlingStopsAtTheEnd", true, 0.1, -80, 4, 20, 0, Ends::AtEnd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollerTest, PulledPastAnEndTheStripFollowsAtHalfSpeed) {
    strip->setBox(400, 1200);
    TouchScroller scroller(stage, view, strip, 400, 300);
    stage.pointerDown(300, 200);
    loop.runFor(50);
    stage.pointerMove(300, 240);
    // The finger moved 40 and the strip half of that. The whole distance from the press counts;
    // the drag threshold is not taken off.
    EXPECT_EQ(strip->y(), 20);
    EXPECT_TRUE(scroller.dragging());
}

TEST_F(ScrollerTest, ATapLeavesTheStripAndReachesTheItem) {
    strip->setBox(400, 1200);
    auto item = std::make_shared<DisplayObject>();
    item->setBox(400, 100);
    strip->addChild(item);
    int clicks = 0;
    item->addEventListener(EventType::Click, "t", [&](Event&) { ++clicks; });
    TouchScroller scroller(stage, view, strip, 400, 300);
    // Stage (300, 150) is (200, 50) inside the view, which falls on the 400 x 100 item at the
    // strip's top.
    stage.pointerDown(300, 150);
    loop.runFor(50);
    stage.pointerMove(302, 153);  // a finger's wobble, under the threshold
    stage.pointerUp(302, 153);
    loop.runFor(500);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scroller.draggedLastPress());
    EXPECT_EQ(strip->y(), 0);
    EXPECT_FALSE(scroller.moving());
}

TEST_F(ScrollerTest, PressOutsideTheViewDoesNotScroll) {
    strip->setBox(400, 1200);  // hangs far below the 300-high view
    TouchScroller scroller(stage, view, strip, 400, 300);
    // The press at y 600 is over the strip's box but below the view's bottom edge at 400. The
    // swipe ends at 360, inside the view, so moving in from outside must not start a scroll
    // either.
    swipe(300, 600, 0, -60, 4, 20);
    EXPECT_FALSE(scroller.draggedLastPress());
    EXPECT_EQ(strip->y(), 0);
}

TEST_F(ScrollerTest, AStripSmallerThanTheViewCannotMove) {
    strip->setBox(400, 200);
    TouchScroller scroller(stage, view, strip, 400, 300);
    // The view's 300 less the strip's 200 would put the minimum at +100, above the maximum. The
    // range collapses to 0..0 instead.
    EXPECT_EQ(scroller.rangeY().min, 0);
    EXPECT_EQ(scroller.rangeY().max, 0);
    swipe(300, 250, 0, -60, 4, 20);
    EXPECT_TRUE(loop.runUntil([&] { return !scroller.moving(); }, 20000));
    EXPECT_EQ(strip->y(), 0);
    // With an empty range there is no distance to divide by, and the fraction is expected to be a
    // plain 0.
    EXPECT_EQ(scroller.fractionY(), 0);
}

TEST_F(ScrollerTest, ScrollToAndFractionAgree) {
    strip->setBox(400, 1200);
    TouchScroller scroller(stage, view, strip, 400, 300);
    int scrolled = 0;
    scroller.setOnScroll([&] { ++scrolled; });
    scroller.scrollTo(0, 0.5);
    EXPECT_EQ(strip->y(), -450);
    EXPECT_EQ(scroller.fractionY(), 0.5);
    // A fraction above 1 is clamped, so 7 lands on the far end, -900.
    scroller.scrollTo(0, 7);
    EXPECT_EQ(strip->y(), -900);
    EXPECT_EQ(scrolled, 0);  // set by code: no echo
}

TEST_F(ScrollerTest, AStripDestroyedMidFlingEndsIt) {
    strip->setBox(400, 1200);
    TouchScroller scroller(stage, view, strip, 400, 300);
    swipe(300, 250, 0, -30, 4, 20);
    ASSERT_TRUE(scroller.moving());
    // The view's reference and the fixture's pointer both have to go for the strip to be destroyed
    // while the fling is under way.
    view->removeChild(strip.get());
    strip.reset();
    EXPECT_TRUE(loop.runUntil([&] { return !scroller.moving(); }, 1000));
}

TEST_F(ScrollerTest, RefusesAStripOutsideTheView) {
    // box() adds its object to the stage, so this one is not a child of the view.
    auto loose = box();
    EXPECT_THROW(TouchScroller(stage, view, loose, 400, 300), std::invalid_argument);
    EXPECT_THROW(TouchScroller(stage, view, strip, 0, 300), std::invalid_argument);
    ScrollerOptions none;
    // Horizontal scrolling is off by default, so switching vertical off leaves no axis to scroll.
    none.vertical = false;
    EXPECT_THROW(TouchScroller(stage, view, strip, 400, 300, none), std::invalid_argument);
}

// Stick touch: the strip stops at its ends under the finger, and a fling is one exponential
// ease-out of 0.8 s that leaves at the finger's speed and comes to rest inside the range.
TEST_F(ScrollerTest, StickTouchStopsAtTheEndsAndEasesAFlingOutWithinThem) {
    strip->setBox(1600, 300);
    ScrollerOptions opts;
    opts.horizontal = true;
    opts.vertical = false;
    opts.stickTouch = true;
    TouchScroller scroller(stage, view, strip, 400, 300, opts);

    // Dragged 150 px past the start end, it stays at the end the whole time.
    stage.pointerDown(200, 200);
    // Six moves of 25 make the 150 px. Without stickTouch a pull past the end would move the strip
    // at half the finger's speed; here it must read 0 after each move.
    for (int i = 1; i <= 6; ++i) {
        loop.runFor(20);
        stage.pointerMove(200 + 25 * i, 200);
        EXPECT_EQ(strip->x(), 0) << "move " << i;
    }
    stage.pointerUp(350, 200);
    loop.runFor(1000);
    EXPECT_EQ(strip->x(), 0);

    const struct {
        const char* name;
        double startFraction, stepPx;
        // -1 can serve as a marker because the exact rests expected here are only -1200 and 0.
        double restsAt;  // -1: inside, short of both ends
    } flings[] = {
        {"a slow fling comes to rest inside", 0.5, -4, -1},
        {"a fast one stops at the far end", 0.5, -60, -1200},
        {"and at the near end", 0.5, 60, 0},
    };
    for (const auto& f : flings) {
        SCOPED_TRACE(f.name);
        // Each fling starts afresh from x = -600. The slow one is released at -620 and the fast
        // ones at -900 and -300, so all three are let go inside the range and the ends are reached
        // by the fling alone.
        scroller.scrollTo(f.startFraction, 0);
        swipe(300, 200, f.stepPx, 0, 5, 20);
        const double released = strip->x();
        double last = released;
        // Steps of 1000/24 ms, about 41.7, run 20 times and cover some 833 ms, just past the 0.8 s
        // in which the fling must be over.
        for (double t = 0; t < 800; t += 1000.0 / 24) {
            loop.runFor(1000.0 / 24);
            EXPECT_GE(strip->x(), -1200);
            EXPECT_LE(strip->x(), 0);
            // Equality is allowed because a strip that has reached an end stays there for the
            // remaining steps.
            EXPECT_TRUE(f.stepPx < 0 ? strip->x() <= last : strip->x() >= last) << "no turning back";
            last = strip->x();
        }
        EXPECT_FALSE(scroller.moving()) << "done within 0.8 s";
        if (f.restsAt == -1) {
            EXPECT_LT(strip->x(), released);
            EXPECT_GT(strip->x(), -1200);
        } else {
            EXPECT_EQ(strip->x(), f.restsAt);
        }
    }
}

}  // namespace
}  // namespace qm
