// A close-up a scene opens by itself a little later (CloseUpPanels::openLater): the wait
// belongs to the scene that asked for it, so a wait that falls due with the player off that
// scene, or dropped by a screen entry or the level's leaving, leaves the close-up shut.
#include <gtest/gtest.h>

#include <functional>

#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

class CloseUpOpening : public KitFixture {
public:
    static constexpr double kWaitMs = 300;

    void SetUp() override {
        KitFixture::SetUp();
        panels = std::make_unique<CloseUpPanels>(*level, std::vector<SceneRangeRow>{{"main1", {6, 6}, {6, 6}}});
        PanelSpec p;
        p.number = kPanel;
        p.stepClip = "mc6.mc6a";
        panels->add(std::move(p));
    }
    void TearDown() override {
        level->detach();
        KitFixture::TearDown();
    }

    std::unique_ptr<CloseUpPanels> panels;
};

TEST_F(CloseUpOpening, OpensOnlyWhileThePlayerStaysOnTheSceneThatAskedForIt) {
    const struct {
        const char* name;
        std::function<void(CloseUpOpening&)> meanwhile;
        bool opens;
    } cases[] = {
        {"the player stays", [](CloseUpOpening&) {}, true},
        {"the scene's label gives way to another", [](CloseUpOpening& t) { t.gameMc->gotoAndStop("main2"); }, false},
        {"a screen entry drops it", [](CloseUpOpening& t) { t.panels->dropPendingOpen(); }, false},
        {"the level leaves", [](CloseUpOpening& t) { t.level->detach(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panels.reset();
        SetUp();
        ASSERT_EQ(gameMc->currentLabel(), "main1");
        panels->openLater(kPanel, kWaitMs);
        EXPECT_TRUE(panels->openPending());
        loop.runFor(kWaitMs / 2);
        c.meanwhile(*this);
        loop.runFor(kWaitMs);
        EXPECT_EQ(panell()->visible() && panell()->currentFrame() == kPanel, c.opens);
        EXPECT_FALSE(panels->openPending());
    }
}

TEST_F(CloseUpOpening, ASecondCallReplacesTheWaitingOne) {
    panels->openLater(kPanel, kWaitMs);
    loop.runFor(kWaitMs / 2);
    panels->openLater(kPanel, kWaitMs);
    loop.runFor(kWaitMs * 3 / 4);
    EXPECT_FALSE(panell()->visible()) << "the first wait was dropped";
    EXPECT_TRUE(panels->openPending());
    loop.runFor(kWaitMs / 2);
    EXPECT_TRUE(panell()->visible());
    EXPECT_EQ(panell()->currentFrame(), kPanel);
}

}  // namespace
}  // namespace qm::kit_test
