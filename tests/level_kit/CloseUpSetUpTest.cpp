// The options a close-up's set-up takes from its rows: what it does with the panel clip, the
// frame holder that takes no input, clue cards and seen-flags, and where a step that waits for
// an object listens for the player's press.
#include <gtest/gtest.h>

#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

class CloseUpSetUp : public KitFixture {
public:
    void SetUp() override {
        KitFixture::SetUp();
        // Panel 6 as a level 26 close-up: a playing panel clip with its frame holder and a clue
        // card, the content clip waiting for an object on its `hit`.
        auto panel = panell();
        panel->removeChild(panel->find("n6").get());
        n6 = makeClip("n6", 3);
        n6->addChild(makeClip("zoomUI2"));
        n6->addChild(makeClip("slide1"));
        auto mc6 = makeClip("mc6");
        auto steps = makeStepClip("mc6a");
        steps->addChild(makeClip("hit"));
        mc6->addChild(steps);
        n6->addChild(mc6);
        panel->addChild(n6);
    }
    void TearDown() override {
        level->detach();
        KitFixture::TearDown();
    }
    PanelSpec spec() const {
        PanelSpec p;
        p.number = kPanel;
        p.decoration = false;
        p.stepClip = "mc6.mc6a";
        p.steps = {StepRow{.waitsForObject = true}};
        return p;
    }
    // Panel 6 shown on its frame with n6 playing from frame 2, set up by its rows.
    void setUpWith(PanelSpec p) {
        panels = std::make_unique<CloseUpPanels>(*level, std::vector<SceneRangeRow>{{"main1", {6, 6}, {6, 6}}});
        panels->add(std::move(p));
        show("a6");
        n6->gotoAndPlay(2);
        panels->setUp(kPanel);
    }
    std::shared_ptr<DisplayObject> inPanel(const std::string& path) const { return at("panell.n6." + path); }

    std::shared_ptr<Clip> n6;
    std::unique_ptr<CloseUpPanels> panels;
};

TEST_F(CloseUpSetUp, ThePanelClipStopsStaysPlayingOrStartsAgainWithInputOnAsItsRowSays) {
    const struct {
        PanelHolderOnSetUp holder;
        bool playing;
        int frame;
        bool inputOn;
    } cases[] = {{PanelHolderOnSetUp::Stop, false, 2, false},
                 {PanelHolderOnSetUp::Keep, true, 2, false},
                 {PanelHolderOnSetUp::FirstFrameAndInput, false, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.holder));
        level->enablefalse();
        PanelSpec p = spec();
        p.steps = {StepRow{.input = StepInput::Keep}};
        p.holder = c.holder;
        setUpWith(std::move(p));
        EXPECT_EQ(n6->isPlaying(), c.playing);
        EXPECT_EQ(n6->currentFrame(), c.frame);
        EXPECT_EQ(level->gameMc->mouseChildren(), c.inputOn);
    }
}

TEST_F(CloseUpSetUp, TheFrameHolderTakesNoInputWithoutDecorationOnlyWhenItsRowSays) {
    for (bool inert : {false, true}) {
        SCOPED_TRACE(inert);
        inPanel("zoomUI2")->setMouseEnabled(true);
        inPanel("zoomUI2")->setMouseChildren(true);
        PanelSpec p = spec();
        p.zoomHolderAlwaysInert = inert;
        setUpWith(std::move(p));
        EXPECT_EQ(inPanel("zoomUI2")->mouseEnabled(), !inert);
        EXPECT_EQ(inPanel("zoomUI2")->mouseChildren(), !inert);
    }
}

TEST_F(CloseUpSetUp, ClueCardsFollowTheirFlagsAndSeenFlagsAreSavedAtEverySetUp) {
    for (int seen : {0, 1}) {
        SCOPED_TRACE(seen);
        level->setVar("slide1", seen);
        PanelSpec p = spec();
        p.clueCards = {{"slide1", "slide1"}};
        p.setUpSets = {{"puzzle8", 1}};
        setUpWith(std::move(p));
        EXPECT_EQ(inPanel("slide1")->visible(), seen == 1);
        EXPECT_EQ(level->var("puzzle8"), 1);
        EXPECT_EQ(level->stateRecord().get("puzzle8").asInt(), 1);
    }
}

TEST_F(CloseUpSetUp, AStepWaitingForAnObjectListensOnTheNeedAreaItsSheetNames) {
    PanelSpec p = spec();
    p.needArea = "hit";
    p.needSparkle = false;
    level->setPanel("spark1", makeClip("spark1"));
    setUpWith(std::move(p));
    redraw();
    EXPECT_TRUE(inPanel("mc6.mc6a.hit")->hasEventListener(EventType::PointerDown, "needobjtext"));
    EXPECT_FALSE(inPanel("mc6.mc6a.objtext")->hasEventListener(EventType::PointerDown, "needobjtext"));
    EXPECT_EQ(inPanel("mc6.mc6a.spark")->numChildren(), 0u);
}

}  // namespace
}  // namespace qm::kit_test
