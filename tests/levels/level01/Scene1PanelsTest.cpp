// The close-ups of scene 1 played through taps and drags: opening by a hotspot, pick-ups,
// objects used in a close-up's steps, chained and self-ending close-ups, closing.
#include <gtest/gtest.h>

#include "level_runtime/TaskBoard.h"
#include "tests/levels/level01/Level1PlayFixture.h"

namespace qm::shell_test {
namespace {

class Scene1Panels : public Level1PlayFixture {
protected:
    // Scene 1 after its opening chain and the crow's line.
    void openScene1(std::vector<std::pair<std::string, int>> values = {}) {
        values.insert(values.begin(), {{"puzzle3", 1}, {"puzzle2", 1}, {"ipuzzle7b", 1}, {"panel4", 1}, {"task1", 1}});
        host.games[1] = playedRecord("main1", values);
        attach1();
        ASSERT_EQ(label(), "main1");
        loop.runFor(500);
    }
    int played(const std::string& name) const {
        int n = 0;
        for (const SoundPlay& p : sound.history())
            if (p.name == name) ++n;
        return n;
    }
};

TEST_F(Scene1Panels, AHotspotOpensItsPanelWhoseObjectIsTakenByOnePress) {
    openScene1();
    EXPECT_TRUE(tappable("mov5"));
    const int opened = played("panel");
    tap("mov5");
    EXPECT_EQ(played("panel"), opened + 1);
    EXPECT_EQ(panelFrame(), 5);
    loop.runFor(100);
    ASSERT_TRUE(tappable("panell.n5.mc5.obj5"));
    tap("panell.n5.mc5.obj5");
    loop.runFor(2000);
    EXPECT_EQ(level->var("puzzle5"), 1);
    EXPECT_GT(slotOf(5), 0);
    EXPECT_FALSE(shows("panell.n5.mc5.obj5"));
    tap("panell.but");
    EXPECT_EQ(panelFrame(), 0);
    EXPECT_FALSE(shows("mov5"));
}

}  // namespace
}  // namespace qm::shell_test
