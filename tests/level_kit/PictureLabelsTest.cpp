// A picture's animation calls back at its label, and an animation the art leaves out (no clip,
// or no such label) calls nothing.
#include <gtest/gtest.h>

#include "level_kit/hog/PictureLabels.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

class PictureLabelsTest : public KitFixture {};

TEST_F(PictureLabelsTest, RunsOnlyWhenTheClipReachesItsOwnLabel) {
    const struct {
        const char* name;
        const char* label;
        bool onStage;
        int calls;
    } cases[] = {
        {"the label is reached", "a2", true, 1},
        {"the clip has no such label", "a7", true, 0},
        {"no clip", "a2", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cover = makeStepClip("cover");
        panell()->addChild(cover);
        int calls = 0;
        onPictureLabel(c.onStage ? cover : nullptr, c.label, [&calls] { ++calls; });
        show("a6");
        redraw();
        EXPECT_EQ(calls, 0) << "not before the clip gets there";
        cover->gotoAndStop("a2");
        redraw();
        EXPECT_EQ(calls, c.calls);
        panell()->removeChild(cover.get());
    }
}

}  // namespace
}  // namespace qm::kit_test
