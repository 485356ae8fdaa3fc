// The one test on a real X display (Xvfb when DISPLAY is unset): the scene fixture in a real
// window, a screenshot written as PNG and read back, the button drawn where the display tree
// puts it, and a mouse click at its centre moving the scene on.
#include <gtest/gtest.h>

#include <SDL.h>

#include "PngReader.h"
#include "TestScene.h"
#include "WindowInput.h"
#include "XvfbServer.h"
#include "app/driver/ScreenPrinter.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SdlSession.h"

using namespace qm;

// Under LeakSanitizer: SDL's X11 video starts D-Bus (for the screen saver and input methods),
// and libdbus keeps one buffer until the process ends. Only that library's leaks are let
// through; ours are still reported. The sanitizer runtime calls this when it starts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

TEST(XvfbWindow, ScreenshotShowsTheButtonAndAClickOnItMovesTheSceneOn) {
    windowtest::XvfbServer x;
    if (!x.ready()) {
        if (x.failedToStart()) FAIL() << x.whyNot();
        GTEST_SKIP() << x.whyNot();
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");  // no GPU on the test machines
    // Nor behind the software renderer: SDL would put a GL texture under the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlSession sdl;
    windowtest::SceneSession session;
    WindowConfig config;
    config.width = 1280;
    config.height = 720;
    config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
    GameWindow window(session->loop(), session->stage(), session->lifecycle(), config);
    auto stepUntil = [&](const std::function<bool()>& pred) {
        for (int i = 0; i < 60 && !pred(); ++i) window.step(50);
        return pred();
    };
    const auto firstRedraw = session->loop().redrawCount();
    ASSERT_TRUE(stepUntil([&] { return session->loop().redrawCount() > firstRedraw; }));

    const auto file = session.dataDir() / "shot.png";
    std::filesystem::create_directories(session.dataDir());
    writePngFile(file, window.screenshot());
    const Image shot = windowtest::readPngFile(file);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    EXPECT_GT(windowtest::colourCount(shot), 5u) << "the screenshot is blank";

    const std::vector<DisplayObject*> pressable = driver::pressableObjects(session->stage());
    ASSERT_EQ(pressable.size(), 1u);
    const Rect b = pressable[0]->getBounds();
    EXPECT_GT(windowtest::shareOfColour(shot, window.fit(), b, classColour(pressable[0]->className())), 0.3);
    const Point centre = window.fit().toWindow({b.x + b.width / 2, b.y + b.height / 2});

    windowtest::pushLeftClick(window, centre);
    EXPECT_TRUE(stepUntil([&] { return session.scene().currentLabel() == "room"; }));
    // And the picture follows: the cover now lies where the button was.
    const Image after = window.screenshot();
    EXPECT_GT(windowtest::shareOfColour(after, window.fit(), b, classColour("Cover")), 0.3);
}
