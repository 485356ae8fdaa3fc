// Easing curves: exact end points for every curve, and the shape of each at a few points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/tween/Easing.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace qm {
namespace {

// Checks the listed easing curves in two ways. A parameterised test runs the same end-point checks
// once per curve and then drives a real tween with it on the fixture's virtual-time loop, so the
// curve and the engine's final write are tested together. A separate test compares single values
// in the middle of the curves.
struct EaseCase {
    const char* name;
    Ease ease;
};

class EveryEase : public test::TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndATweenEndsExactly) {
    const Ease e = GetParam().ease;
    EXPECT_EQ(applyEase(e, 0), 0.0);
    EXPECT_EQ(applyEase(e, 1), 1.0);
    EXPECT_EQ(applyEase(e, -0.5), 0.0);
    EXPECT_EQ(applyEase(e, 2), 1.0);
    EXPECT_EQ(applyEase(e, std::numeric_limits<double>::quiet_NaN()), 0.0);

    // From -7.25 to 123.456, computing start + (end - start) * 1 can miss the target by a rounding
    // error, so the exact comparisons below need the tween to finish on the target itself.
    auto o = box();
    o->setX(-7.25);
    int done = 0;
    tweens.to(o, 777, {.x = 123.456, .y = 1.0 / 3, .alpha = 0.3}, {.ease = e, .onComplete = [&] { ++done; }});
    EXPECT_TRUE(loop.runUntilIdle(5000));
    EXPECT_EQ(o->x(), 123.456);
    EXPECT_EQ(o->y(), 1.0 / 3);
    EXPECT_EQ(o->alpha(), 0.3);
    EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Curves, EveryEase,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear}, EaseCase{"QuadIn", Ease::QuadIn},
                                           EaseCase{"QuadOut", Ease::QuadOut}, EaseCase{"QuadInOut", Ease::QuadInOut},
                                           EaseCase{"ExpoOut", Ease::ExpoOut}, EaseCase{"ElasticOut", Ease::ElasticOut},
                                           EaseCase{"BackOut", Ease::BackOut}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EaseShape, KnownPoints) {
    struct Point {
        Ease ease;
        double t, expected;
    };
    // The ExpoOut figures follow 1 - 2^(-10t): 1 - 1/2 at 0.1 and 1 - 1/32 at 0.5. QuadInOut at
    // 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
    const Point points[] = {
        {Ease::Linear, 0.3, 0.3},       {Ease::QuadIn, 0.5, 0.25},          {Ease::QuadOut, 0.5, 0.75},
        {Ease::QuadInOut, 0.25, 0.125}, {Ease::QuadInOut, 0.5, 0.5},        {Ease::QuadInOut, 0.75, 0.875},
        {Ease::ExpoOut, 0.1, 0.5},      {Ease::ExpoOut, 0.5, 1 - 1.0 / 32},
    };
    for (const Point& p : points) EXPECT_NEAR(applyEase(p.ease, p.t), p.expected, 1e-12) << p.t;
    // Elastic and back overshoot the end before they settle on it.
    double elasticPeak = 0, backPeak = 0;
    // Samples 0.01 to 0.99 and leaves out both ends, which are pinned to 0 and 1 and so can't show
    // an overshoot.
    for (int i = 1; i < 100; ++i) {
        elasticPeak = std::max(elasticPeak, applyEase(Ease::ElasticOut, i / 100.0));
        backPeak = std::max(backPeak, applyEase(Ease::BackOut, i / 100.0));
    }
    EXPECT_GT(elasticPeak, 1.2);
    EXPECT_NEAR(backPeak, 1.1, 0.01);  // the usual 10% overshoot
}

}  // namespace
}  // namespace qm
