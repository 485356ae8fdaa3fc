// A scene's refresh rules on the kit's small level: a spent close-up's hotspot hides once its
// close-up's variable reaches the step the row names, and not before.
#include <gtest/gtest.h>

#include "level_kit/scenes/SceneRules.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

using namespace scene_rules;

class SceneRulesTest : public KitFixture {};

TEST_F(SceneRulesTest, ASpentHotspotHidesOnceItsCloseUpReachesItsStep) {
    const struct {
        const char* name;
        int value;
        bool shows;
    } cases[] = {{"not begun", 0, true}, {"one step short", 2, true}, {"at its step", 3, false}, {"past it", 4, false}};
    auto spot = makeClip("mov7");
    auto other = makeClip("mov8");
    gameMc->addChild(spot);
    gameMc->addChild(other);
    CloseUpPanels panels(*level, std::vector<SceneRangeRow>{{"main1", {6, 6}, {6, 6}}});
    SceneRules rules(*level, panels, {{"main1", {spentAt(7, 3)}}}, {});
    level->setVar("puzzle8", 9);
    // The cases run in order on one level: a hidden hotspot is not shown again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        level->setVar("puzzle7", c.value);
        ASSERT_TRUE(rules.apply("main1"));
        EXPECT_EQ(spot->visible(), c.shows);
        EXPECT_TRUE(other->visible());
    }
}

}  // namespace
}  // namespace qm::kit_test
