// The scroll-bar control: dragging the handle reports 0..1, exactly at the ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/ScrollBar.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace qm {
namespace {

// Drives a scroll bar through stage pointer events, once per orientation, and collects the
// fractions it reports. One test body serves both orientations because positions are written as
// along and across the bar and turned into stage coordinates just before each event. The body
// drags first and then sets the position from code, so the count of reports shows which of the two
// calls back. A separate test covers the constructor's refusals.
struct BarCase {
    const char* name;
    ScrollBar::Orientation orientation;
};

class ScrollBarTest : public test::TweenTest, public ::testing::WithParamInterface<BarCase> {
protected:
    bool horizontal() const { return GetParam().orientation == ScrollBar::Orientation::Horizontal; }
    // (along, across) in the bar's parent space to stage coordinates; the parent is at (50, 50).
    Point at(double along, double across) const {
        return horizontal() ? Point{50 + along, 50 + across} : Point{50 + across, 50 + along};
    }
};

TEST_P(ScrollBarTest, DragReportsZeroToOneAndSetPositionMovesQuietly) {
    // The parent's offset makes stage and parent coordinates differ, so a bar that mixed the two
    // would report other fractions.
    auto parent = box(50, 50, 0, 0);
    auto track = std::make_shared<DisplayObject>();
    auto handle = std::make_shared<DisplayObject>();
    // A 500 long track and a 100 long handle leave 400 of travel, the divisor behind the fractions
    // below.
    track->setBox(horizontal() ? 500 : 20, horizontal() ? 20 : 500);
    handle->setBox(horizontal() ? 100 : 20, horizontal() ? 20 : 100);
    parent->addChild(track);
    parent->addChild(handle);
    std::vector<double> reports;
    ScrollBar bar(stage, track, handle, GetParam().orientation, [&](double p) { reports.push_back(p); });
    auto lead = [&] { return horizontal() ? handle->x() : handle->y(); };

    Point p = at(50, 10);  // the middle of the handle: grabbed 50 from its leading edge
    stage.pointerDown(p.x, p.y);
    EXPECT_TRUE(bar.dragging());
    // The handle's leading edge is the pointer less the grab offset of 50, held within 0 to 400.
    // So 250 gives 200 / 400 = 0.5, 5000 is held at 1, 260 gives 210 / 400 = 0.525 and -5000 is
    // held at 0. Coming back from 5000 to 260 shows that the overshoot does not shift the grab
    // point.
    const double alongs[] = {250, 5000, 260, -5000};
    for (double a : alongs) {
        loop.runFor(30);
        // Across the bar the pointer drifts from 10 to 14, which must not affect the result.
        p = at(a, 14);
        stage.pointerMove(p.x, p.y);
    }
    stage.pointerUp(p.x, p.y);
    EXPECT_FALSE(bar.dragging());
    EXPECT_EQ(reports, (std::vector<double>{0.5, 1.0, 0.525, 0.0}));
    EXPECT_EQ(lead(), 0);

    p = at(300, 10);
    stage.pointerMove(p.x, p.y);  // after the release the handle stays put
    EXPECT_EQ(reports.size(), 4u);

    bar.setPosition(0.25);
    EXPECT_EQ(lead(), 100);
    EXPECT_EQ(bar.position(), 0.25);
    // Out of range input is clamped: 3 becomes 1, which puts the handle at the full 400 of travel.
    bar.setPosition(3);
    EXPECT_EQ(bar.position(), 1);
    EXPECT_EQ(lead(), 400);
    EXPECT_EQ(reports.size(), 4u);  // set by code: no echo
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScrollBarTest,
                         ::testing::Values(BarCase{"Vertical", ScrollBar::Orientation::Vertical},
                                           BarCase{"Horizontal", ScrollBar::Orientation::Horizontal}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollBarSetup, TrackAndHandleMustShareAParent) {
    EventLoop loop;
    Stage stage(loop);
    auto track = std::make_shared<DisplayObject>();
    auto handle = std::make_shared<DisplayObject>();
    stage.addChild(track);
    // The handle goes inside the track instead of beside it, so the two have different parents.
    track->addChild(handle);
    EXPECT_THROW(ScrollBar(stage, track, handle, ScrollBar::Orientation::Vertical, nullptr), std::invalid_argument);
    EXPECT_THROW(ScrollBar(stage, nullptr, handle, ScrollBar::Orientation::Vertical, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace qm
