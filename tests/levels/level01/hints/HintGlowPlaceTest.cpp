// Level 1's hint glows on the shipped art: whatever a hint points at, the glow's marker on the
// overlay frame the hint shows must sit on that thing on screen, not in a corner of the stage.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "level_runtime/HintEngine.h"
#include "tests/levels/level01/puzzles/PlayHostFixture.h"

namespace qm::shell_test {
namespace {

using Sets = std::vector<std::pair<const char*, int>>;

// Each test runs the same chain: standAt sets a screen and its progress, some tests open a
// close-up or fill the bar by hand, the hint button is pressed, and the centre of the resulting
// glow or end marker is compared with the bounds of the clip it should point at. The tests that
// expect a charge go through askAndPay; the way-out test presses the button itself.
class HintGlowPlace : public PlayHostFixture {
protected:
    // The base set-up comes first because attachPlaying builds on it. gtest makes a new fixture
    // for each test, so progress carries over only between the cases of one table, and standAt
    // clears that.
    void SetUp() override {
        PlayHostFixture::SetUp();
        attachPlaying("main1");
    }
    // The order matters: resets comes before the variables, which would otherwise be lost, and the
    // request list is emptied last so that a later count sees only the hint asked for next. The
    // close-up layer is hidden because an open one would answer in place of the screen, so tests
    // about close-ups must show it again afterwards.
    void standAt(const std::string& screen, const Sets& sets) {
        go(screen);
        level->resets();
        level->presetMode(true, level->mode()._Mediummode);
        for (const auto& [name, value] : sets) level->setVar(name, value);
        art::clip(at("panell"))->setVisible(false);
        loop.runFor(50);
        play.hints.clear();
    }
    // Only for hints the host is asked to charge. Exactly one request must be waiting, which makes
    // hints[0] the one this press raised; the overlay appears only once it is answered with true.
    void askAndPay() {
        press(level->panels().mcGamePlayUI->find("hint_btn"));
        loop.runFor(50);
        ASSERT_EQ(play.hints.size(), 1u);
        play.hints[0].answer(true);
        loop.runFor(50);
    }
};

// The sets mark steps as already done, so the first step still open picks the hint. With puzzle1a
// and puzzle1b at 1, objects 1 and 2 count as taken, and the hint moves on to obj3 on frame 83.
TEST_F(HintGlowPlace, TheGlowSitsOnTheThingTheHintPointsAt) {
    const Sets main1Taken = {{"puzzle1a", 1}, {"puzzle1b", 1}, {"puzzle1c", 1}};
    const Sets main3Taken = {{"puzzle1g", 1}, {"puzzle1h", 1}, {"puzzle1i", 1}, {"puzzle1j", 1}, {"puzzle1k", 1}};
    const struct {
        const char* name;
        const char* screen;
        Sets sets;
        const char* overlay;
        int frame;
        const char* target;
    } cases[] = {
        {"scene 1's first object", "main1", {}, "FreeZoomHintpath_mc", 81, "obj1"},
        {"scene 1's third object", "main1", {{"puzzle1a", 1}, {"puzzle1b", 1}}, "FreeZoomHintpath_mc", 83, "obj3"},
        {"scene 1's hotspot 4", "main1", main1Taken, "BGHintpath_mc", 4, "mov4"},
        {"scene 1's hotspot 5",
         "main1",
         {{"puzzle1a", 1}, {"puzzle1b", 1}, {"puzzle1c", 1}, {"puzzle4", 1}},
         "BGHintpath_mc",
         5,
         "mov5"},
        {"scene 2's first object", "main2", {}, "FreeZoomHintpath_mc", 84, "obj21"},
        {"scene 2's hotspot 19",
         "main2",
         {{"puzzle1d", 1}, {"puzzle1e", 1}, {"puzzle1f", 1}},
         "BGHintpath_mc",
         19,
         "mov19"},
        {"scene 3's last object",
         "main3",
         {{"puzzle1g", 1}, {"puzzle1h", 1}, {"puzzle1i", 1}, {"puzzle1j", 1}},
         "FreeZoomHintpath_mc",
         92,
         "obj39"},
        {"scene 3's hotspot 24", "main3", main3Taken, "BGHintpath_mc", 24, "mov24"},
        {"scene 4's first girl", "main4", {}, "BGHintpath_mc", 30, "girl1"},
        {"scene 4's second girl", "main4", {{"puzzle23", 2}}, "BGHintpath_mc", 31, "girl2"},
        {"the hidden-object screen's first find", "zoom4", {}, "BGHintpath_mc", 60, "zm3.q1"},
        {"the hidden-object screen's cover", "zoom4", {{"puzzle61", 1}}, "BGHintpath_mc", 61, "zm3.q2"},
        {"the hidden-object screen's last find",
         "zoom4",
         {{"puzzle61", 1}, {"puzzle62", 2}, {"puzzle63", 1}, {"puzzle64", 1}, {"puzzle65", 1}},
         "BGHintpath_mc",
         65,
         "zm3.q6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.screen, c.sets);
        askAndPay();
        ASSERT_TRUE(at(c.overlay)->visible());
        // The frame is checked before the marker is looked up, because the marker's place belongs
        // to the frame; on another frame the position below would be measured for a different
        // hint.
        ASSERT_EQ(art::currentFrame(at(c.overlay)), c.frame);
        auto marker = at(std::string(c.overlay) + ".mcHintVis");
        ASSERT_TRUE(marker);
        // The glow has to hang inside this very marker, otherwise the marker's bounds would say
        // nothing about where the player sees the glow.
        ASSERT_EQ(level->panels().hintGlow->parent(), marker.get());
        auto target = at(c.target);
        ASSERT_TRUE(target);
        const Rect spot = marker->getBounds();
        const Rect on = target->getBounds();
        const double cx = spot.x + spot.width / 2;
        const double cy = spot.y + spot.height / 2;
        // Only the centre has to lie on the target, edges included, so a glow larger than its
        // object still passes. A marker at x 100 and 40 wide has its centre at 120, which fits a
        // target spanning 90 to 130. A miss is an EXPECT, so the remaining cases still run.
        EXPECT_TRUE(cx >= on.left() && cx <= on.right() && cy >= on.top() && cy <= on.bottom())
            << "glow at (" << cx << ", " << cy << "), " << c.target << " spans (" << on.left() << ", " << on.top()
            << ") to (" << on.right() << ", " << on.bottom() << ")";
    }
}

TEST_F(HintGlowPlace, ASpotInACloseUpGlowsOnTheObjectToTake) {
    const struct {
        const char* panel;
        Sets sets;
        int frame;
        const char* target;
    } cases[] = {
        {"a4", {}, 1, "panell.n4.mc4.mc4a.obj4"},
        {"a9", {{"puzzle9", 1}, {"puzzle9a", 1}}, 7, "panell.n9.mc9.obj10"},
        {"a10", {{"puzzle10", 1}}, 10, "panell.n10.mc10.obj13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        standAt("main1", c.sets);
        Clip* layer = art::clip(at("panell"));
        // standAt left the layer hidden. It is shown and moved to the close-up's frame before the
        // hint is asked, so that the close-up answers and the target's path inside it can be
        // found.
        layer->setVisible(true);
        layer->gotoAndStop(c.panel);
        loop.runFor(50);
        askAndPay();
        ASSERT_EQ(art::currentFrame(at("FreeZoomHintpath_mc")), c.frame);
        const Rect spot = at("FreeZoomHintpath_mc.mcHintVis")->getBounds();
        const Rect on = at(c.target)->getBounds();
        const double cx = spot.x + spot.width / 2;
        const double cy = spot.y + spot.height / 2;
        EXPECT_TRUE(cx >= on.left() && cx <= on.right() && cy >= on.top() && cy <= on.bottom())
            << "glow at (" << cx << ", " << cy << "), " << c.target << " spans (" << on.left() << ", " << on.top()
            << ") to (" << on.right() << ", " << on.bottom() << ")";
    }
}

// A drag hint needs the object in the bag, so the bar is filled before the button is pressed. The
// spot checked is where the hand's path ends, not where it starts.
TEST_F(HintGlowPlace, TheDragHandEndsOnTheDropTarget) {
    const struct {
        const char* name;
        const char* screen;
        const char* panel;
        Sets sets;
        int object;  // put in the bar's first slot
        int frame;
        const char* target;
    } cases[] = {
        {"the bottle onto close-up 6",
         "main1",
         "a6",
         {{"puzzle4", 1}, {"puzzle5", 1}, {"ipuzzle1", 3}},
         15,
         11,
         "panell.n6.mc6.mc6a"},
        {"object 5 into window 1", "main1", "iner1", {{"ipuzzle1", 1}, {"puzzle5", 1}}, 5, 16, "panell.mc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.screen, c.sets);
        Clip* layer = art::clip(at("panell"));
        layer->setVisible(true);
        layer->gotoAndStop(c.panel);
        auto item = at("mcContent.mcContainer.i1");
        item->setVisible(true);
        // The slot clip's frame number is the object it shows, so frame 15 puts object 15 in slot
        // 1.
        art::frame(item, c.object);
        loop.runFor(50);
        askAndPay();
        ASSERT_TRUE(at("InvenHintpath_mc")->visible());
        ASSERT_EQ(art::currentFrame(at("InvenHintpath_mc")), c.frame);
        // This reads the end marker rather than the moving hand, so the check need not wait for
        // the motion to finish.
        const Rect end = at("InvenHintpath_mc.mcHintVis1")->getBounds();
        const Rect on = at(c.target)->getBounds();
        const double cx = end.x + end.width / 2;
        const double cy = end.y + end.height / 2;
        EXPECT_TRUE(cx >= on.left() && cx <= on.right() && cy >= on.top() && cy <= on.bottom())
            << "hand ends at (" << cx << ", " << cy << "), " << c.target << " spans (" << on.left() << ", " << on.top()
            << ") to (" << on.right() << ", " << on.bottom() << ")";
        // The hand holds input until it is back at its start, so the next case's press would not
        // get through without this wait.
        loop.runFor(HintEngine::kHandMs + 100);
    }
}

// The variables mark close-ups 4 and 28 as finished. With puzzle4 unset, a4 would offer its object
// as a charged hint instead of the way out.
TEST_F(HintGlowPlace, TheWayOutGlowsOnTheOpenCloseUpsCloseButton) {
    for (const char* panel : {"a1", "a4", "a28"}) {
        SCOPED_TRACE(panel);
        standAt("main1", {{"puzzle4", 1}, {"puzzle28", 3}});
        Clip* layer = art::clip(at("panell"));
        layer->setVisible(true);
        layer->gotoAndStop(panel);
        loop.runFor(50);
        // The way out is free and shows at once, so there is no request to answer and askAndPay's
        // count of one would fail.
        press(level->panels().mcGamePlayUI->find("hint_btn"));
        loop.runFor(50);
        auto overlay = at("DownHintpath_mc");
        ASSERT_TRUE(overlay->visible());
        // Here the glow hangs on the overlay itself, not on an inner marker, so the overlay's own
        // bounds are measured.
        ASSERT_EQ(level->panels().hintGlow->parent(), overlay.get());
        const Rect glow = overlay->getBounds();
        const Rect on = at("panell.but")->getBounds();
        const double cx = glow.x + glow.width / 2;
        const double cy = glow.y + glow.height / 2;
        EXPECT_TRUE(cx >= on.left() && cx <= on.right() && cy >= on.top() && cy <= on.bottom())
            << "glow at (" << cx << ", " << cy << "), the close button spans (" << on.left() << ", " << on.top()
            << ") to (" << on.right() << ", " << on.bottom() << ")";
    }
}

}  // namespace
}  // namespace qm::shell_test
