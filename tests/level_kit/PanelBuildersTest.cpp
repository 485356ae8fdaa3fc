// A close-up made by the kit's pick-up builder: its objects lie in the picture until taken,
// and its set-up gives input back unless the rows say to keep it.
#include <gtest/gtest.h>

#include <memory>

#include "level_kit/closeups/PanelBuilders.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

class PanelBuildersTest : public KitFixture {
public:
    void TearDown() override {
        level->detach();
        KitFixture::TearDown();
    }
    void open(PanelSpec spec) {
        panels = std::make_unique<CloseUpPanels>(*level, std::vector<SceneRangeRow>{{"main1", {6, 6}, {6, 6}}});
        panels->add(std::move(spec));
        show("a6");
        panels->setUp(6);
    }
    std::unique_ptr<CloseUpPanels> panels;
};

TEST_F(PanelBuildersTest, APickupPanelShowsItsObjectUntilTakenAndGivesInputBackUnlessTold) {
    const struct {
        const char* name;
        int taken;
        StepInput input;
        bool objectShows;
        bool locked;
    } cases[] = {
        {"not taken yet", 0, StepInput::Release, true, false},
        {"taken", 1, StepInput::Release, false, false},
        {"input kept as it was", 0, StepInput::Keep, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        KitFixture::SetUp();
        level->setVar("p", c.taken);
        level->enablefalse();
        open(pickupPanel(6, false, {{"mc6.mc6a.obj6", 6, "p"}}, PanelHolderOnSetUp::Stop, c.input));
        auto object = at("panell.n6.mc6.mc6a.obj6");
        ASSERT_TRUE(object);
        EXPECT_EQ(object->visible(), c.objectShows);
        EXPECT_EQ(inputLocked(), c.locked);
    }
}

}  // namespace
}  // namespace qm::kit_test
