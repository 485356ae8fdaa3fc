// The stage keeps its shape in any window: one scale, the largest that fits, centred between
// bars; mouse points map back to the stage point that was drawn there.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/window/StageFit.h"

using namespace qm;

TEST(StageFit, TheWholeStageFitsCentredBetweenBars) {
    struct Case {
        double w, h, scale, barX, barY;
    };
    const Case cases[] = {
        {1920, 1080, 1, 0, 0},
        {1280, 720, 2.0 / 3, 0, 0},
        {800, 800, 800.0 / 1920, 0, (800 - 450) / 2.0},  // a square window: bars above and below
        {3840, 1080, 1, 960, 0},                         // a wide one: bars left and right
        {1280, 1024, 2.0 / 3, 0, (1024 - 720) / 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const StageFit fit(c.w, c.h);
        EXPECT_DOUBLE_EQ(fit.scale(), c.scale);
        const Point near = fit.toWindow({0, 0});
        const Point far = fit.toWindow({1920, 1080});
        EXPECT_DOUBLE_EQ(near.x, c.barX);
        EXPECT_DOUBLE_EQ(near.y, c.barY);
        EXPECT_DOUBLE_EQ(far.x, c.w - c.barX);
        EXPECT_DOUBLE_EQ(far.y, c.h - c.barY);
        EXPECT_EQ(fit.stageArea(), (Rect{near.x, near.y, far.x - near.x, far.y - near.y}));
        // The stage's shape is kept, and the matrix the painter uses agrees with the mapping.
        EXPECT_DOUBLE_EQ((far.x - near.x) / (far.y - near.y), 1920.0 / 1080);
        const Point viaMatrix = fit.matrix().apply({960, 540});
        EXPECT_DOUBLE_EQ(viaMatrix.x, c.w / 2);
        EXPECT_DOUBLE_EQ(viaMatrix.y, c.h / 2);
    }
}

TEST(StageFit, WindowPointsMapBackToTheStagePointDrawnThere) {
    const StageFit fit(1000, 700);
    for (Point p : {Point{0, 0}, Point{960, 540}, Point{1919.5, 1079.5}, Point{123.25, 987.75}}) {
        const Point back = fit.toStage(fit.toWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // A click in the middle of the window is the middle of the stage.
    const Point middle = fit.toStage({500, 350});
    EXPECT_NEAR(middle.x, 960, 1e-9);
    EXPECT_NEAR(middle.y, 540, 1e-9);
}

TEST(StageFit, AWindowWithoutAreaStillMapsBothWays) {
    // While minimised a window may report 0 x 0; mapping must not divide by zero.
    const StageFit fit(0, -5);
    const Point p = fit.toStage({1, 1});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
}
