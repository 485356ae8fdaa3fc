#pragma once
// What the tests of the game's real window share: a display server of our own (Xvfb when
// DISPLAY is unset) and SDL set going on it, drawing in software so every machine draws the
// same pixels. Without a server the test is skipped, or fails when the server would not start.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "XvfbServer.h"
#include "platform/window/SdlSession.h"

namespace qm::windowtest {

class XvfbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x.ready()) {
            if (x.failedToStart()) FAIL() << x.whyNot();
            GTEST_SKIP() << x.whyNot();
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl = std::make_unique<SdlSession>();
    }

    XvfbServer x;
    std::unique_ptr<SdlSession> sdl;
};

}  // namespace qm::windowtest
