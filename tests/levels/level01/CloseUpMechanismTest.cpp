// The close-up panel mechanism on level 1's art: which set-up a scene entry runs for the frame
// the hidden panel clip stands on, how a close treats a panel of the scene and one that is
// not (an inner window), and the drawer that slides back when scene 3's close-up closes.
#include <gtest/gtest.h>

#include "level_runtime/SecretDrawer.h"
#include "tests/levels/level01/Level1PlayFixture.h"

namespace qm::shell_test {
namespace {

class CloseUpMechanism : public Level1PlayFixture {
protected:
    void SetUp() override {
        Level1PlayFixture::SetUp();
        host.games[1] = playedRecord(
            "main4", {{"panel3", 1}, {"ipuzzle7b", 1}, {"puzzle2", 1}, {"puzzle3", 1}, {"panel4", 1}, {"task1", 1}});
        attach1();
    }
    // Panel n's set-up replaced by one that counts its runs.
    int& countSetUps(int n) {
        PanelSpec spec;
        spec.number = n;
        spec.setUp = [this, n](LevelContainer&) { ++runs_[n]; };
        script().panels().add(std::move(spec));
        return runs_[n];
    }
    std::map<int, int> runs_;
};

TEST_F(CloseUpMechanism, ASceneEntrySetsUpTheHiddenPanelOnlyWhenItsFrameIsInTheScenesRange) {
    const struct {
        const char* scene;
        int frame;
        bool setUp;
    } cases[] = {{"main1", 1, true},   {"main1", 12, true}, {"main1", 13, false}, {"main2", 1, false},
                 {"main2", 13, true},  {"main2", 23, true}, {"main3", 1, false},  {"main3", 24, true},
                 {"main3", 23, false}, {"main4", 19, true}, {"main4", 23, true},  {"main4", 18, false},
                 {"main4", 1, false},  {"main5", 24, true}, {"main6", 15, true},  {"main7", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " frame " + std::to_string(c.frame));
        int& runs = countSetUps(c.frame);
        runs = 0;
        level->gameMc->gotoAndStop("zoom53");
        auto panel = art::clip(at("panell"));
        panel->gotoAndStop(c.frame);
        panel->setVisible(false);
        level->gameMc->gotoAndStop(c.scene);
        EXPECT_EQ(runs, c.setUp ? 1 : 0);
    }
}

TEST_F(CloseUpMechanism, ClosingAnInnerWindowByCodeKeepsTheInputLockAndRefreshesNothing) {
    level->gameMc->gotoAndStop("main1");
    loop.runFor(200);
    auto panel = art::clip(at("panell"));
    panel->setVisible(true);
    panel->gotoAndStop("iner1");
    at("mov5")->setVisible(false);
    level->enablefalse();
    script().closezoom();
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(at("mov5")->visible()) << "no scene refresh";
}

TEST_F(CloseUpMechanism, ClosingAScenesPanelReleasesInputAndRefreshesTheScene) {
    level->gameMc->gotoAndStop("main1");
    loop.runFor(200);
    tap("mov5");
    level->setVar("puzzle4", 1);
    level->enablefalse();
    script().closezoom();
    EXPECT_FALSE(shows("panell"));
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(at("mov4")->visible()) << "the scene refreshed";
}

TEST_F(CloseUpMechanism, ClosingAScene3PanelSlidesThePulledInDrawerBackWithInputLocked) {
    leaveLevel();
    host.games[1] = playedRecord("main3", {{"puzzle27", 1}, {"HidPuzvar", 2}});
    attach1();
    loop.runFor(200);
    tap("mov27");
    ASSERT_EQ(panelFrame(), 27);
    at("hiddenbox")->setX(SecretDrawer::kOpenX);
    script().closezoom();
    EXPECT_FALSE(inputOn());
    loop.runFor(SecretDrawer::kCloseMs + 100);
    EXPECT_EQ(at("hiddenbox")->x(), SecretDrawer::kClosedX);
    EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace qm::shell_test
