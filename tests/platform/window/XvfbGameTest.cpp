// The game itself in a real window (Xvfb when DISPLAY is unset): a fresh install starts up to
// the language screen, the screenshot shows its continue button where the display tree puts
// it, and a mouse click at the button's centre leads on to the title, as a new player sees it.
// A returning player clicks into level 1 and through its first dialogue where the window
// draws its buttons, every control inside the drawn stage.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "FreshInstall.h"
#include "PngReader.h"
#include "WindowInput.h"
#include "XvfbFixture.h"
#include "XvfbServer.h"
#include "app/driver/GameSession.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "levels/ShippedLevels.h"
#include "platform/window/ClassColour.h"
#include "platform/window/DrawList.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngWriter.h"
#include "platform/window/SdlSession.h"
#include "tests/support/TempFolder.h"

using namespace qm;

namespace {

using windowtest::FreshInstall;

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

// The game's window at 1280 x 720 on a server of our own, drawn in software.
class XvfbGame : public windowtest::XvfbFixture {
protected:
    std::unique_ptr<GameWindow> open(FreshInstall& install) {
        WindowConfig config;
        config.width = 1280;
        config.height = 720;
        config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
        return std::make_unique<GameWindow>(install.game().loop(), install.game().stage(), install.game().lifecycle(),
                                            config);
    }
};

}  // namespace

TEST_F(XvfbGame, AFreshInstallShowsTheLanguageScreenAndItsContinueLeadsToTheTitle) {
    FreshInstall install;
    GameRoot& root = install.game().root();
    const std::unique_ptr<GameWindow> owned = open(install);
    GameWindow& window = *owned;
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

    DisplayObject& button = driver::findObject(install.game().stage(), "Titlecontinue");
    const Rect b = button.getBounds();
    const Rect own = button.getBounds(&button);  // its own box, without its caption's
    const Point topLeft = window.fit().toWindow(button.localToGlobal({own.x, own.y}));
    const Point bottomRight = window.fit().toWindow(button.localToGlobal({own.x + own.width, own.y + own.height}));
    const Rect onScreen{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    // The button's box shows in its own colour (the see-through caption over it tints it a
    // little); the panel round it is another colour.
    const Rgb panel = shot.at(static_cast<int>(topLeft.x) - 20, static_cast<int>(topLeft.y) + 10);
    EXPECT_LT(shareOfColours(shot, onScreen, {panel}), 0.2)
        << "the continue button is not drawn where the display tree puts it";

    const Point centre = window.fit().toWindow({b.x + b.width / 2, b.y + b.height / 2});
    windowtest::pushLeftClick(window, centre);
    EXPECT_TRUE(stepUntil([&] { return root.currentLabel() == "Title"; })) << root.currentLabel();
}

TEST_F(XvfbGame, LevelOnesFirstDialogueIsClickedThroughWhereTheWindowDrawsItsButtons) {
    FreshInstall install(std::filesystem::path(QM_SOURCE_DIR) / "examples" / "level1-scene1.data");
    Stage& stage = install.game().stage();
    const std::unique_ptr<GameWindow> owned = open(install);
    GameWindow& window = *owned;
    auto stepUntil = [&](const std::function<bool()>& pred) {
        for (int i = 0; i < 400 && !pred(); ++i) window.step(50);
        return pred();
    };
    // A click where the window outlines the control, as a player aims at what is drawn.
    auto click = [&](const std::string& path) {
        window.step(50);
        DisplayObject& target = driver::findObject(stage, path);
        const DrawList drawn = buildDrawList(stage, driver::pressableObjects(stage));
        const auto outline = std::find_if(drawn.items.begin(), drawn.items.end(), [&](const DrawItem& i) {
            return i.kind == DrawItem::Kind::PressOutline && i.object == &target;
        });
        ASSERT_NE(outline, drawn.items.end()) << path << " is not drawn as a control";
        Point centre{0, 0};
        for (const Point& p : outline->quad) centre = {centre.x + p.x / 4, centre.y + p.y / 4};
        windowtest::pushLeftClick(window, window.fit().toWindow(centre));
        window.step(50);
    };
    GameRoot& root = install.game().root();
    ASSERT_TRUE(stepUntil([&] { return root.currentLabel() == "Title"; })) << root.currentLabel();
    click("levelse1");
    click("L1");
    // The dialogue's page, 0 while no dialogue shows.
    auto page = [&]() -> int {
        try {
            auto* box = dynamic_cast<Clip*>(&driver::findObject(stage, "stxt"));
            return box && driver::effectivelyVisible(*box) ? box->currentFrame() : 0;
        } catch (const std::exception&) {
            return 0;
        }
    };
    ASSERT_TRUE(stepUntil([&] { return page() == 1; })) << "level 1's first dialogue never showed";

    // Every control the window draws lies inside the drawn stage, and the stage in the window.
    const StageFit fit = window.fit();
    const Rect area = fit.stageArea();
    EXPECT_GE(area.x, 0);
    EXPECT_GE(area.y, 0);
    EXPECT_LE(area.x + area.width, 1280 + 1e-9);
    EXPECT_LE(area.y + area.height, 720 + 1e-9);
    const std::vector<DisplayObject*> controls = driver::pressableObjects(stage);
    EXPECT_GT(controls.size(), 2u);
    auto inside = [&](Point p) {
        return p.x >= area.x - 1e-9 && p.y >= area.y - 1e-9 && p.x <= area.x + area.width + 1e-9 &&
               p.y <= area.y + area.height + 1e-9;
    };
    for (DisplayObject* c : controls) {
        const Rect b = c->getBounds();
        // Where a tap on it lands is drawn; and a control no bigger than the stage (not a
        // scene whose art runs on past its edges) is drawn whole.
        EXPECT_TRUE(inside(fit.toWindow({b.x + b.width / 2, b.y + b.height / 2}))) << c->path();
        if (b.width <= 1920 && b.height <= 1080) {
            EXPECT_TRUE(inside(fit.toWindow({b.x, b.y})) && inside(fit.toWindow({b.x + b.width, b.y + b.height})))
                << c->path() << " lies outside the drawn stage";
        }
    }
    EXPECT_GT(windowtest::colourCount(window.screenshot()), 5u);

    click("stxt.nextbtn");
    EXPECT_TRUE(stepUntil([&] { return page() == 2; })) << "next did not turn the page: " << page();
    click("stxt.closetextbtn");
    EXPECT_TRUE(stepUntil([&] { return page() == 0; })) << "close did not close the dialogue";
}
