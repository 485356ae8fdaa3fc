// The secret drawer on a small level of its own: the gate, the slides, a drop on the target
// and a drag that ends over the HUD.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// The drawer serves close-up 27 once HidPuzvar is 2 and puzzle27 is 1; item 5 is the one that
// fits (puzzle27 to 2), the others melt.
DrawerRows drawerOverPanel27() {
    std::vector<std::string> sounds(6, "keymelting");
    sounds[4] = "tap";
    return {.present = true,
            .gate = {{ge("HidPuzvar", 2)}},
            .targetPanel = "a27",
            .slideInTest = {{ge("puzzle27", 1)}},
            .dropTarget = "n27.mc27",
            .completionItem = 5,
            .completionSets = {{"puzzle27", 2}},
            .itemSounds = sounds,
            .itemAnimation = "n27.mc27.mc27a.a<k>",
            .gateRefusal = 16,
            .panelRefusal = 17};
}

class EngineDrawer : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        rows().drawer = drawerOverPanel27();
        host.sounds = {"keymelting_1", "tap_1"};

        auto box = makeDrawerBox();
        box->addChild(makeClip("depth"));
        gameMc->addChild(box);
        auto mc27 = makeClip("mc27");
        mc27->setBox(100, 100);
        auto anims = makeClip("mc27a");
        for (int k = 1; k <= 6; ++k) anims->addChild(makeClip("a" + std::to_string(k), 3, {{"a1", 2}}));
        mc27->addChild(anims);
        auto n27 = makeClip("n27");
        n27->setX(400);
        n27->setY(400);
        n27->addChild(mc27);
        art::clip(at("panell"))->addChild(n27);
        auto guard = makeClip("hit1");
        guard->setBox(1920, 100);
        guard->setY(950);
        level->panels().mcGamePlayUI->addChild(guard);
        level->panels().mcGamePlayUI->addChild(makeClip("bag", 3));
        auto messages = makeClip("Mtxt", 23);
        messages->addChild(makeLangBox());
        messages->setVisible(false);
        gameMc->addChild(messages);
    }
    std::shared_ptr<DisplayObject> drawerBox() const { return at("hiddenbox"); }
    std::shared_ptr<DisplayObject> item(int k) const { return at("hiddenbox.i" + std::to_string(k)); }
    void openPanel27() {
        auto panel = art::clip(at("panell"));
        panel->setVisible(true);
        panel->gotoAndStop("a27");
    }
    // Presses the middle of item k where it stands on the stage.
    void pressItem(int k) {
        const Rect r = item(k)->getBounds();
        stage.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    }
};

TEST_F(EngineDrawer, RefusedBeforeTheGateOpensOrOverAnotherPanel) {
    const struct {
        const char* name;
        int gate;
        bool panel27;
        int message;
    } cases[] = {{"gate shut", 0, true, 16}, {"gate open, another panel", 2, false, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        level->setVar("HidPuzvar", c.gate);
        level->setVar("puzzle27", 1);
        if (c.panel27) openPanel27();
        level->drawer().hiddenboxfun();
        EXPECT_TRUE(at("Mtxt")->visible());
        EXPECT_EQ(art::currentFrame(at("Mtxt")), c.message);
        loop.runFor(3000);
        EXPECT_DOUBLE_EQ(drawerBox()->x(), SecretDrawer::kClosedX);
        EXPECT_EQ(item(1)->visible(), c.gate >= 2);
    }
}

TEST_F(EngineDrawer, OpensOverItsPanelThenADropUsesTheItemAndAGuardSendsItHome) {
    level->setVar("HidPuzvar", 2);
    level->setVar("puzzle27", 1);
    level->setVar("puzzle71", 1);
    openPanel27();
    level->drawer().hiddenboxfun();
    EXPECT_TRUE(inputLocked());
    EXPECT_FALSE(item(1)->visible()) << "a used item stays hidden";
    loop.runFor(SecretDrawer::kOpenMs + 100);
    EXPECT_DOUBLE_EQ(drawerBox()->x(), SecretDrawer::kOpenX);
    EXPECT_FALSE(inputLocked());

    // Over the HUD the drag stops and the item goes home within a frame.
    const double homeX = item(2)->x(), homeY = item(2)->y();
    pressItem(2);
    ASSERT_TRUE(level->drawer().dragging());
    EXPECT_EQ(item(2)->filters().size(), 1u);
    stage.pointerMove(500, 980);
    loop.runFor(50);
    EXPECT_DOUBLE_EQ(item(2)->x(), homeX);
    EXPECT_DOUBLE_EQ(item(2)->y(), homeY);
    EXPECT_TRUE(item(2)->filters().empty());
    stage.pointerUp(500, 980);

    // Dropped on the target: the item is used, saved, sounded and its slot animation plays.
    pressItem(3);
    stage.pointerMove(450, 450);
    stage.pointerUp(450, 450);
    EXPECT_FALSE(item(3)->visible());
    EXPECT_EQ(level->var("puzzle73"), 1);
    EXPECT_EQ(level->stateRecord().get("puzzle73").asInt(), 1);
    EXPECT_EQ(host.played.back(), "keymelting_1");
    EXPECT_TRUE(art::clip(at("panell.n27.mc27.mc27a.a3"))->isPlaying());
    EXPECT_TRUE(inputLocked()) << "the panel's animation releases input";
    EXPECT_EQ(level->var("puzzle27"), 1);

    // The completion item closes the drawer's story.
    level->enabletrue();
    pressItem(5);
    stage.pointerMove(450, 450);
    stage.pointerUp(450, 450);
    EXPECT_EQ(level->var("puzzle75"), 1);
    EXPECT_EQ(level->var("puzzle27"), 2);
    EXPECT_TRUE(level->drawer().completionUsed());
}

TEST_F(EngineDrawer, APressOnTheOpenDrawerClosesIt) {
    level->setVar("HidPuzvar", 2);
    level->setVar("puzzle27", 1);
    openPanel27();
    level->drawer().hiddenboxfun();
    loop.runFor(SecretDrawer::kOpenMs + 100);
    level->drawer().hiddenboxfun();
    loop.runFor(SecretDrawer::kCloseMs + 100);
    EXPECT_DOUBLE_EQ(drawerBox()->x(), SecretDrawer::kClosedX);
    EXPECT_FALSE(inputLocked());
}

}  // namespace
}  // namespace qm::engine_test
