// The one step runner under the two kinds of view that use it, close-up panels and inner
// windows: the same rows walk the same way whichever view shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "level_kit/steps/StepBuilders.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

// a1 waits for an object until v; a2 locks input and shows its object until p, until d;
// a3 starts its own animation (100 ms, w saved, effect "whoosh"); a4 saves x and links btn
// to panel 9.
StepSheet smallSheet(const std::string& objectPath) {
    StepSheet s;
    s.steps = {
        waitsFor("v", 1),
        StepRow{.input = StepInput::Lock, .done = VarTest{{ge("d", 1)}}, .pickups = {{objectPath, 6, "p", 1, 1}}},
        StepRow{.autoPlay = StepAutoPlay{{}, 100, {{"w", 1}}, "whoosh", 0}},
        StepRow{.arrive = {{"x", 1}}, .link = StepPanelLink{"btn", 9}},
    };
    s.soundCues = {"splash"};
    return s;
}

enum class View { Panel, Window };

class StepViewsTest : public KitFixture, public ::testing::WithParamInterface<View> {
public:
    void SetUp() override {
        KitFixture::SetUp();
        host.sounds = {"whoosh_1", "splash_1"};
        panels = std::make_unique<CloseUpPanels>(*level, std::vector<SceneRangeRow>{{"main1", {6, 6}, {6, 6}}});
        PanelSpec p;
        static_cast<StepSheet&>(p) = smallSheet("mc6.mc6a.obj6");
        p.number = kPanel;
        p.decoration = false;
        p.stepClip = "mc6.mc6a";
        panels->add(std::move(p));
        InnerWindowSpec w;
        static_cast<StepSheet&>(w) = smallSheet("obj6");
        w.number = kWindow;
        windows = std::make_unique<InnerWindows>(*level, std::vector<InnerWindowSpec>{w});
        windows->setChainOpen([this](int panel) { linked.push_back(panel); });
    }
    void TearDown() override {
        level->detach();
        KitFixture::TearDown();
    }
    bool panel() const { return GetParam() == View::Panel; }
    // The view's set-up, as opening it runs it.
    void setUp() {
        if (panel()) {
            show("a6");
            panels->setUp(kPanel);
        } else {
            show("iner1");
            windows->setUp(kWindow);
        }
    }
    std::shared_ptr<Clip> steps() const { return panel() ? panels->stepClip(kPanel) : windows->stepClip(kWindow); }
    // A child of the view's step clip (fails the test when missing).
    std::shared_ptr<DisplayObject> object(const std::string& name) const {
        auto found = at((panel() ? "panell.n6.mc6.mc6a." : "panell.mc.") + name);
        if (!found) throw std::runtime_error("no " + name);
        return found;
    }
    int effectPlays() const { return static_cast<int>(std::count(host.played.begin(), host.played.end(), "whoosh_1")); }

    std::unique_ptr<CloseUpPanels> panels;
    std::unique_ptr<InnerWindows> windows;
    std::vector<int> linked;
};

TEST_P(StepViewsTest, EachStepJumpsOnWhileDoneAndOtherwiseDoesWhatItsRowSays) {
    const struct {
        const char* name;
        int v, d, p;
        int frame;  // where the clip stands after the first redraw
        bool locked;
        bool objectShows;
    } cases[] = {
        {"waits for its object", 0, 0, 0, 1, false, true},
        {"the object is in: a2 locks input and shows its object", 1, 0, 0, 2, true, true},
        {"a2's object taken", 1, 0, 1, 2, true, false},
        {"a2 done: a3 waits to play on", 1, 1, 0, 3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        SetUp();
        level->setVar("v", c.v);
        level->setVar("d", c.d);
        level->setVar("p", c.p);
        level->enablefalse();
        setUp();
        redraw();
        ASSERT_TRUE(steps());
        EXPECT_EQ(steps()->currentFrame(), c.frame);
        EXPECT_FALSE(steps()->isPlaying());
        EXPECT_EQ(inputLocked(), c.locked);
        EXPECT_EQ(object("obj6")->visible(), c.objectShows);
        EXPECT_EQ(level->var("w"), 0);
    }
}

TEST_P(StepViewsTest, ASelfStartingStepWaitsOncePlaysOnAndTheNextStepArrives) {
    level->setVar("v", 1);
    level->setVar("d", 1);
    setUp();
    redraw();
    setUp();  // a second set-up over the same clip: still one wait
    redraw();
    EXPECT_EQ(steps()->currentFrame(), 3);
    EXPECT_TRUE(inputLocked());
    loop.runFor(150);
    EXPECT_EQ(level->var("w"), 1);
    EXPECT_EQ(effectPlays(), 1);
    EXPECT_EQ(steps()->currentFrame(), 4) << "played on from a3 to the next step, which stops there";
    EXPECT_EQ(level->var("x"), 1);
    EXPECT_FALSE(inputLocked());
    press(object("btn"));
    if (panel())
        EXPECT_EQ(panels->frame(), 9) << "a link on a panel opens the other panel over it";
    else
        EXPECT_EQ(linked, std::vector<int>{9});
}

TEST_P(StepViewsTest, AViewThatLeavesDuringTheWaitPlaysNothingAndGivesInputBack) {
    level->setVar("v", 1);
    level->setVar("d", 1);
    setUp();
    redraw();
    auto clip = steps();
    ASSERT_TRUE(inputLocked());
    panell()->gotoAndStop(1);
    EXPECT_FALSE(steps());
    loop.runFor(300);
    EXPECT_EQ(level->var("w"), 0);
    EXPECT_EQ(effectPlays(), 0);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(inputLocked());
}

TEST_P(StepViewsTest, AViewBackOnAFreshClipDuringTheWaitKeepsInputOffUntilItsOwnWaitPlaysOn) {
    level->setVar("v", 1);
    level->setVar("d", 1);
    setUp();
    redraw();
    auto first = steps();
    loop.runFor(20);
    // The view's step clip made afresh, as a timeline placement that comes back: set up again.
    auto holder = first->parent();
    holder->removeChild(first.get());
    holder->addChild(makeStepClip(first->name()));
    setUp();
    redraw();
    ASSERT_NE(steps(), first);
    // Past the first wait's end, before the second's (a panel's step starts at a redraw, a
    // window's at its set-up).
    loop.runFor(45);
    EXPECT_TRUE(inputLocked()) << "the first clip's wait ended with its visit and took no lock with it";
    EXPECT_EQ(effectPlays(), 0);
    loop.runFor(100);
    EXPECT_EQ(effectPlays(), 1);
    EXPECT_EQ(steps()->currentFrame(), 4);
    EXPECT_EQ(first->currentFrame(), 3) << "the clip that went plays nothing";
    EXPECT_FALSE(inputLocked());
}

TEST_P(StepViewsTest, NothingRunsOnceTheLevelHasGone) {
    setUp();
    level->detach();
    level->setVar("v", 1);
    redraw();
    EXPECT_EQ(steps()->currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kit, StepViewsTest, ::testing::Values(View::Panel, View::Window),
                         [](const auto& info) { return info.param == View::Panel ? "CloseUpPanel" : "InnerWindow"; });

}  // namespace
}  // namespace qm::kit_test
