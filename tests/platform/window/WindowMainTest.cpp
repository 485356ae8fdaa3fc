// The entry `quellmere window` calls: its own options taken from the command line, and a run
// that shoots a screenshot and closes as a player would (deactivate, then quit).
#include <gtest/gtest.h>

#include <SDL.h>

#include "PngReader.h"
#include "TestScene.h"
#include "WindowInput.h"
#include "app/window/WindowMain.h"

using namespace qm;

// Options stand both before and after the command word, mixed with `--data`, which is not this
// function's. The vector is passed by reference and loses the options taken, each with its value,
// while the rest keeps its order: eleven words go in, three stay.
TEST(WindowMain, TakesItsOwnOptionsAndLeavesTheRest) {
    std::vector<std::string> args = {"--data", "D",        "--screenshot",   "shot.png",
                                     "window", "--size",   "800x600",        "--screenshot-at",
                                     "2500",   "--script", "first-scene.qms"};
    const app::WindowOptions o = app::takeWindowOptions(args);
    EXPECT_EQ(args, (std::vector<std::string>{"--data", "D", "window"}));
    ASSERT_TRUE(o.screenshot);
    EXPECT_EQ(*o.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(o.screenshotAtMs, 2500);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    ASSERT_TRUE(o.script);
    EXPECT_EQ(*o.script, "first-scene.qms");

    // With no option of its own on the line, the optional fields stay empty and the size falls
    // back to 1280 x 720.
    std::vector<std::string> none = {"play"};
    const app::WindowOptions d = app::takeWindowOptions(none);
    EXPECT_FALSE(d.screenshot);
    EXPECT_FALSE(d.script);
    EXPECT_EQ(d.width, 1280);
    EXPECT_EQ(d.height, 720);
}

TEST(WindowMain, MalformedOptionsSayWhatIsWrong) {
    // In order: two options with no value, a size without its second half, a zero width, letters O
    // in place of zeros (a parser that stopped at the 6 would take it), a width too large, a
    // negative time and a time that is no number.
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot"},      {"--script"},           {"--size", "800"},         {"--size", "0x600"},
        {"--size", "800x6OO"}, {"--size", "99999x10"}, {"--screenshot-at", "-1"}, {"--screenshot-at", "soon"},
    };
    // Each case is copied because the call changes the vector it is given. The trace takes the
    // last word before that, so a failure still names its case.
    for (std::vector<std::string> args : bad) {
        SCOPED_TRACE(args.back());
        try {
            app::takeWindowOptions(args);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--"), std::string::npos) << e.what();
        }
    }
}

TEST(WindowMain, AScreenshotRunSavesThePictureAndClosesAsAPlayerWould) {
    // SDL reads these hints when it starts video and creates its renderer, so they are set before
    // anything here can open a window.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    windowtest::SceneSession session;
    std::vector<std::string> order;
    session->lifecycle().onDeactivate([&] { order.push_back("deactivate"); });
    session->lifecycle().onQuit([&] { order.push_back("quit"); });
    // The picture is written straight into this folder, so it must be there before the run; the
    // next test shows what a missing one does.
    std::filesystem::create_directories(session.dataDir());
    app::WindowOptions options;
    options.width = 640;
    options.height = 360;
    options.screenshot = session.dataDir() / "shot.png";
    options.screenshotAtMs = 200;

    EXPECT_EQ(app::runWindow(session->loop(), session->stage(), session->lifecycle(), options), 0);
    EXPECT_GE(session->loop().now(), 200);
    // Comparing the whole list checks the order and also that each of the two came just once.
    EXPECT_EQ(order, (std::vector<std::string>{"deactivate", "quit"}));
    const Image shot = windowtest::readPngFile(*options.screenshot);
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 360);
    const Rect b = session->stage().find("root.btnNext")->getBounds();
    // The button's bounds are in stage units, so the fit must have the picture's own size to find
    // its pixels. A box that falls outside the picture gives a share of 0 and fails too.
    EXPECT_GT(windowtest::shareOfColour(shot, StageFit(640, 360), b, classColour("Button")), 0.1)
        << "the button sits at the middle of the stage";
}

TEST(WindowMain, AScreenshotThatCannotBeWrittenEndsTheRunWithAReason) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    windowtest::SceneSession session;
    app::WindowOptions options;
    // This folder is not created, so the picture has nowhere to go.
    options.screenshot = session.dataDir() / "no-such-folder" / "shot.png";
    ::testing::internal::CaptureStderr();
    const int rc = app::runWindow(session->loop(), session->stage(), session->lifecycle(), options);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 2);
    EXPECT_NE(err.find("shot.png"), std::string::npos) << err;
}
