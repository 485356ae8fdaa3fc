// The stage fills the window exactly: each axis scales on its own, and mouse points map back
// to the stage point that was drawn there.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/window/StageFit.h"

using namespace qm;

TEST(StageFit, EachAxisScalesToFillTheWindow) {
    struct Case {
        double w, h, sx, sy;
    };
    const Case cases[] = {
        {1920, 1080, 1, 1},
        {1280, 720, 2.0 / 3, 2.0 / 3},
        {800, 800, 800.0 / 1920, 800.0 / 1080},  // a square window squashes the stage, no bars
        {3840, 1080, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const StageFit fit(c.w, c.h);
        EXPECT_DOUBLE_EQ(fit.scaleX(), c.sx);
        EXPECT_DOUBLE_EQ(fit.scaleY(), c.sy);
        // The stage's corners are the window's corners.
        EXPECT_EQ(fit.toWindow({0, 0}), (Point{0, 0}));
        const Point far = fit.toWindow({1920, 1080});
        EXPECT_DOUBLE_EQ(far.x, c.w);
        EXPECT_DOUBLE_EQ(far.y, c.h);
        // And the matrix the painter uses agrees with the point mapping.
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
    EXPECT_DOUBLE_EQ(p.x, 1920);
    EXPECT_DOUBLE_EQ(p.y, 1080);
}
