// The game itself in a real window (Xvfb when DISPLAY is unset): a fresh install starts up to
// the language screen, the screenshot shows its continue button where the display tree puts
// it, and a mouse click at the button's centre leads on to the title, as a new player sees it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "PngReader.h"
#include "WindowInput.h"
#include "XvfbServer.h"
#include "app/driver/GameSession.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "levels/ShippedLevels.h"
#include "platform/window/ClassColour.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SdlSession.h"

using namespace qm;

namespace {

class FreshInstall {
public:
    FreshInstall() : dir_(std::filesystem::temp_directory_path() / "qm-window-fresh-install") {
        std::filesystem::remove_all(dir_);
        GameOptions o;
        o.dataDir = dir_ / "data";
        o.packageDir = std::filesystem::path(QM_SOURCE_DIR) / "data";
        o.appVersion = "1.0.0";
        o.builtInLevels = qm::registerLinkedInLevels;
        session_ = std::make_unique<driver::GameSession>(o);
    }
    ~FreshInstall() {
        session_.reset();
        std::filesystem::remove_all(dir_);
    }
    driver::GameSession& game() { return *session_; }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<driver::GameSession> session_;
};

// The share of the box's pixels that show one of the colours.
double shareOfColours(const Image& shot, const Rect& box, const std::vector<Rgb>& colours) {
    int hits = 0, all = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            ++all;
            hits += std::find(colours.begin(), colours.end(), shot.at(x, y)) != colours.end();
        }
    return all ? static_cast<double>(hits) / all : 0;
}

// The colours of an object and of everything drawn inside it.
void collectColours(const DisplayObject& object, std::vector<Rgb>& colours) {
    colours.push_back(classColour(object.className()));
    for (const auto& child : object.children()) collectColours(*child, colours);
}

}  // namespace

TEST(XvfbGame, AFreshInstallShowsTheLanguageScreenAndItsContinueLeadsToTheTitle) {
    windowtest::XvfbServer x;
    if (!x.ready()) {
        if (x.failedToStart()) FAIL() << x.whyNot();
        GTEST_SKIP() << x.whyNot();
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlSession sdl;
    FreshInstall install;
    GameRoot& root = install.game().root();
    WindowConfig config;
    config.width = 1280;
    config.height = 720;
    config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
    GameWindow window(install.game().loop(), install.game().stage(), install.game().lifecycle(), config);
    // Start-up takes about six seconds of game time (the logo, then the chain of screens).
    auto stepUntil = [&](const std::function<bool()>& pred) {
        for (int i = 0; i < 400 && !pred(); ++i) window.step(50);
        return pred();
    };
    ASSERT_TRUE(stepUntil([&] { return root.currentLabel() == "LangBg"; })) << root.currentLabel();
    window.step(50);

    const auto file = install.dir() / "language-screen.png";
    writePngFile(file, window.screenshot());
    const Image shot = windowtest::readPngFile(file);
    EXPECT_GT(windowtest::colourCount(shot), 5u) << "the screenshot is blank";

    DisplayObject& button = driver::PathIndex(install.game().stage()).resolve("Titlecontinue");
    const Rect b = button.getBounds();
    const Point topLeft = window.fit().toWindow({b.x, b.y});
    const Point bottomRight = window.fit().toWindow({b.x + b.width, b.y + b.height});
    const Rect onScreen{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    // The button and its caption cover its box; only the thin press outline is another colour.
    std::vector<Rgb> drawn;
    collectColours(button, drawn);
    EXPECT_GT(shareOfColours(shot, onScreen, drawn), 0.5)
        << "the continue button is not drawn where the display tree puts it";

    const Point centre = window.fit().toWindow({b.x + b.width / 2, b.y + b.height / 2});
    windowtest::pushLeftClick(window, centre);
    EXPECT_TRUE(stepUntil([&] { return root.currentLabel() == "Title"; })) << root.currentLabel();
}
