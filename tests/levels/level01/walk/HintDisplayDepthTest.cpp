// A hint must be seen where the player stands: over an open close-up, over a puzzle board
// and over the hidden-object picture. The message box and the flying object of a pick-up
// likewise draw over a close-up. The hint text box's close button must take the tap that
// closes it, over a close-up and on the maze.
#include <gtest/gtest.h>

#include <string>

#include "level_runtime/HintEngine.h"
#include "tests/levels/level01/closeups/CloseUpsFixture.h"

namespace qm::shell_test {
namespace {

class HintDisplayDepthTest : public CloseUpsFixture {
protected:
    // The child's place in the level timeline's drawing order; -1 when the screen lacks it.
    long depthOf(const std::string& name) const {
        auto child = level->gameMc->getChildByName(name);
        return child ? static_cast<long>(level->gameMc->getChildIndex(child.get())) : -1;
    }
    void showTextHint(int frame) {
        HintEngine& hints = level->hints();
        hints.ComeId = 4;
        hints.hintId = frame;
        hints.showHint();
    }
    bool boxShown() const {
        auto box = level->gameMc->find("mcHintContainer");
        return box && box->visible();
    }
};

TEST_F(HintDisplayDepthTest, HintsAndMessagesDrawOverTheScreenTheyAreShownOn) {
    struct Screen {
        const char* label;
        const char* cover;  // what a hint there must draw over
    };
    const Screen screens[] = {{"main2", "panell"}, {"main3", "hiddenbox"}, {"zoom4", "zm3"}, {"zoom51", "puz59"}};
    const char* displays[] = {"BGHintpath_mc",
                              "FreeZoomHintpath_mc",
                              "InvenHintpath_mc",
                              "DownHintpath_mc",
                              "mcHintContainer",
                              "handmc",
                              "Mtxt",
                              "_tween"};
    for (const Screen& s : screens) {
        level->gameMc->gotoAndStop(s.label);
        settle(100);
        const long cover = depthOf(s.cover);
        ASSERT_GE(cover, 0) << s.label << " has no " << s.cover;
        for (const char* d : displays)
            EXPECT_GT(depthOf(d), cover) << d << " draws under " << s.cover << " on " << s.label;
    }
}

TEST_F(HintDisplayDepthTest, TheTextHintClosesByItsButtonOverACloseUpAndOnTheMaze) {
    openIn("main2", 15);
    showTextHint(1);
    ASSERT_TRUE(boxShown());
    tap(at("mcHintContainer.but"));
    EXPECT_FALSE(boxShown()) << "the close-up took the tap meant for the hint's close button";

    level->gameMc->gotoAndStop("zoom51");
    settle(100);
    level->hints().hintfuncom();
    showTextHint(14);
    ASSERT_TRUE(boxShown());
    tap(at("mcHintContainer.but"));
    EXPECT_FALSE(boxShown()) << "the maze board took the tap meant for the hint's close button";
}

}  // namespace
}  // namespace qm::shell_test
