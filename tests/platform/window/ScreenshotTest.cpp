// Frames drawn into a picture with no display at all: the fixture scene's boxes land where
// the display tree puts them in their class colours, rotation and alpha show, text is
// drawn, and drawing changes nothing in the game.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TestScene.h"
#include "app/driver/ScreenPrinter.h"
#include "platform/window/Painter.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SdlSession.h"
#include "platform/window/StageFit.h"

using namespace qm;

namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    static constexpr int kW = 960, kH = 540;

    Image draw(Stage& stage) {
        return drawToImage(buildDrawList(stage, driver::pressableObjects(stage)), kW, kH, fonts);
    }
    // The pixel drawn at a stage point.
    static Rgb at(const Image& img, Point stagePoint) {
        const Point p = StageFit(kW, kH).toWindow(stagePoint);
        return img.at(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static Point centreOf(const DisplayObject& o) {
        const Rect b = o.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    SdlSession sdl{SdlSession::Video::No};
    FontCache fonts;
};

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST_F(ScreenshotTest, TheSceneIsDrawnWhereTheDisplayTreeSays) {
    windowtest::SceneSession session;
    Stage& stage = session->stage();
    const Image img = draw(stage);
    ASSERT_EQ(img.width, kW);
    ASSERT_EQ(img.height, kH);

    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4)
        colours.insert(std::uint32_t{img.rgba[i]} << 16 | std::uint32_t{img.rgba[i + 1]} << 8 | img.rgba[i + 2]);
    EXPECT_GT(colours.size(), 5u) << "the picture is blank";

    const DisplayObject& button = *session->stage().find("root.btnNext");
    const Rect nb = button.getBounds();
    EXPECT_EQ(at(img, {nb.x + nb.width * 0.1, nb.y + nb.height / 2}), classColour("Button"));
    // A control without a caption has no symbol name written on it: its middle is its own.
    EXPECT_EQ(at(img, centreOf(button)), classColour("Button"));
    EXPECT_EQ(at(img, {1900, 1060}), Painter::kBackdrop) << "nothing is drawn where nothing is";
    // The press outline runs along the button's edge.
    const Rect b = button.getBounds();
    EXPECT_TRUE(near(at(img, {b.x + b.width / 2, b.y}), {255, 255, 255}, 40));

    // The title's text is drawn inside its box: light type on the faint box.
    const DisplayObject& title = *session->stage().find("root.title");
    const Rect t = title.getBounds();
    int light = 0;
    for (double x = t.x; x < t.right(); x += 2)
        for (double y = t.y; y < t.bottom(); y += 2)
            if (at(img, {x, y}).r > 200) ++light;
    EXPECT_GT(light, 10) << "no type in the title";
}

TEST_F(ScreenshotTest, RotationAndAlphaShowInThePicture) {
    EventLoop loop;
    Stage stage(loop);
    auto diamond = std::make_shared<DisplayObject>();
    diamond->setClassName("Diamond");
    diamond->setBox(Rect{-200, -200, 400, 400});
    diamond->setX(960);
    diamond->setY(540);
    diamond->setRotation(45);
    stage.addChild(diamond);
    auto veil = std::make_shared<DisplayObject>();
    veil->setClassName("Veil");
    veil->setBox(200, 200);
    veil->setY(800);
    veil->setAlpha(0.5);
    stage.addChild(veil);

    const Image img = draw(stage);
    const Rgb c = classColour("Diamond");
    // On the axis beyond the unturned half-width, but inside the turned square's corner.
    EXPECT_EQ(at(img, {960 + 260, 540}), c);
    // Inside the unturned square's corner, outside the turned one.
    EXPECT_EQ(at(img, {960 + 180, 540 + 180}), Painter::kBackdrop);
    // Half-transparent over the backdrop: halfway between the two.
    const Rgb v = classColour("Veil"), k = Painter::kBackdrop;
    const Rgb half{static_cast<std::uint8_t>((v.r + k.r) / 2), static_cast<std::uint8_t>((v.g + k.g) / 2),
                   static_cast<std::uint8_t>((v.b + k.b) / 2)};
    EXPECT_TRUE(near(at(img, {100, 900}), half, 3));
}

TEST_F(ScreenshotTest, GlowIsDrawnRoundTheObjectInItsColour) {
    EventLoop loop;
    Stage stage(loop);
    auto gem = std::make_shared<DisplayObject>();
    gem->setClassName("Gem");
    gem->setBox(200, 200);
    gem->setX(400);
    gem->setY(400);
    gem->setFilters({GlowFilter{.color = 0xFFE000, .blurX = 24, .blurY = 24}});
    stage.addChild(gem);
    const Image img = draw(stage);
    EXPECT_EQ(at(img, {400 - 6, 500}), (Rgb{0xFF, 0xE0, 0x00}));
    EXPECT_EQ(at(img, {400 - 20, 500}), Painter::kBackdrop);
    EXPECT_EQ(at(img, {500, 500}), classColour("Gem"));
}

TEST_F(ScreenshotTest, DrawingChangesNothingInTheGame) {
    windowtest::SceneSession session;
    const std::string before = session->driver().screen();
    const auto redraws = session->loop().redrawCount();
    const double now = session->loop().now();
    draw(session->stage());
    draw(session->stage());
    EXPECT_EQ(session->driver().screen(), before);
    EXPECT_EQ(session->loop().redrawCount(), redraws);
    EXPECT_EQ(session->loop().now(), now);
    EXPECT_EQ(session->loop().handlerErrors(), 0u);
}

TEST_F(ScreenshotTest, APictureWithoutAreaIsRefused) {
    EventLoop loop;
    Stage stage(loop);
    EXPECT_THROW(drawToImage(buildDrawList(stage, {}), 0, 10, fonts), std::invalid_argument);
}
