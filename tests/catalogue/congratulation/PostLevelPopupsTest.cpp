// The pop-ups after a level, in their order and on their conditions, with the pop-ups
// themselves recorded: star milestones, the rating request, the free spin, the sign-in prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/LevelRoad.h"
#include "catalogue/congratulation/CongratulationScreen.h"
#include "catalogue/congratulation/PostLevelPopups.h"
#include "tests/catalogue/congratulation/CongratulationFixture.h"

namespace qm {
namespace {

using testing::CongratulationTest;

// The state a case sets and the log it reads back. The recorder keeps only a reference to it, so a
// flag changed here takes effect at the next query, even after the recorder has been handed over.
struct Shown {
    std::vector<std::string> log;
    bool teaser = false;
    bool ratingPanel = false;
    bool supported = true;
    bool signedIn = false;
};

class RecordedPopups final : public PopupServices {
public:
    explicit RecordedPopups(Shown& shown) : shown_(shown) {}
    // Raises the showing flag as well as logging. Nothing in the recorder lowers it again, so a
    // case that wants the teaser gone must clear it by hand.
    void piggypopfun() override {
        shown_.log.push_back("teaser");
        shown_.teaser = true;
    }
    bool teaserShowing() const override { return shown_.teaser; }
    // Logs only. A case that needs the panel to count as open sets ratingPanel itself.
    void ratemepopfun() override { shown_.log.push_back("rating"); }
    bool ratingPanelShowing() const override { return shown_.ratingPanel; }
    void showFreeWheel() override { shown_.log.push_back("wheel"); }
    bool gameServicesSupported() const override { return shown_.supported; }
    bool signedIn() const override { return shown_.signedIn; }
    void loginpopup() override { shown_.log.push_back("sign-in"); }
    // Left out of the log, so a call to it cannot upset the exact comparisons below.
    void signInTexts() override {}

private:
    Shown& shown_;
};

class PostLevelPopupsTest : public CongratulationTest {
protected:
    void SetUp() override {
        start();
        // The cast to a reference throws if the catalogue is not a LevelRoad, so the case fails
        // here rather than running without its recorder.
        dynamic_cast<LevelRoad&>(root->catalogue())
            .congratulation()
            .setPopupServices(std::make_unique<RecordedPopups>(shown));
        root->ratemeshowyes = true;  // each case turns on what it looks at
        shown.supported = false;
    }
    // Runs the pop-ups for one finished level, then the loop for the full wheel delay, so a
    // delayed wheel is in the returned log too. Only the log is reset: the flags, star count and
    // milestone marks carry over from call to call.
    std::vector<std::string> after(int level) {
        shown.log.clear();
        root->ssst = level;
        dynamic_cast<LevelRoad&>(root->catalogue()).congratulation().popups().congpanelvisible();
        game->loop.runFor(PostLevelPopups::kFreeWheelDelayMs);
        return shown.log;
    }
    Shown shown;
};

using Log = std::vector<std::string>;

TEST_F(PostLevelPopupsTest, MilestonesReachedTogetherFireOnceEach) {
    root->totalstarcount = 8;
    EXPECT_EQ(after(2), Log{});
    root->totalstarcount = 22;
    // 8 stars reach no milestone and 22 reach two, so one call logs two teasers; the first one
    // showing does not hold back the second.
    EXPECT_EQ(after(2), (Log{"teaser", "teaser"}));
    EXPECT_EQ(root->Plpanx, -836);
    EXPECT_TRUE(root->hcount[1] && root->hcount[2]);
    EXPECT_FALSE(root->hcount[3]);
    EXPECT_EQ(saved("hcount2"), Value(true));
    // With the flag lowered, the empty log below comes from the milestones already marked, not
    // from a teaser still open.
    shown.teaser = false;
    EXPECT_EQ(after(2), Log{});
}

TEST_F(PostLevelPopupsTest, RatingAsksUntilAnsweredAndNotOverTheTeaser) {
    root->ratemeshowyes = false;
    EXPECT_EQ(after(2), Log{"rating"});
    EXPECT_EQ(after(2), Log{"rating"});
    // The ninth star reaches the first milestone. The request is still unanswered, yet only the
    // teaser is logged.
    root->totalstarcount = 9;
    EXPECT_EQ(after(2), Log{"teaser"});
    root->ratemeshowyes = true;
    shown.teaser = false;
    EXPECT_EQ(after(2), Log{});
}

TEST_F(PostLevelPopupsTest, FreeSpinOnLevelOneAndEveryFifthLevelOnce) {
    // Done by hand instead of through after(), which would run the whole delay and hide that the
    // spin is counted and saved before the wheel appears.
    shown.log.clear();
    root->ssst = 10;
    dynamic_cast<LevelRoad&>(root->catalogue()).congratulation().popups().congpanelvisible();
    EXPECT_EQ(root->spincountfree, 1);
    EXPECT_EQ(saved("levelfinish10"), Value(true));
    game->loop.runFor(PostLevelPopups::kFreeWheelDelayMs - 1);
    EXPECT_EQ(shown.log, Log{}) << "the wheel comes a second later";
    game->loop.runFor(1);
    EXPECT_EQ(shown.log, Log{"wheel"});

    // Zeroed so that a second award for level 10 would show up as 1.
    root->spincountfree = 0;
    EXPECT_EQ(after(10), Log{});
    EXPECT_EQ(root->spincountfree, 0);
    EXPECT_EQ(after(1), Log{"wheel"});
    // Five levels after level 1, but not a multiple of five, so no wheel.
    EXPECT_EQ(after(6), Log{});
}

TEST_F(PostLevelPopupsTest, SignInPromptOnSomeEarlyLevels) {
    shown.supported = true;
    EXPECT_EQ(after(6), Log{"sign-in"});
    EXPECT_EQ(after(18), Log{"sign-in"});
    // A multiple of three like 6 and 18, yet without a prompt.
    EXPECT_EQ(after(21), Log{});
    EXPECT_EQ(after(7), Log{});
    // From here each condition is switched alone and put back before the next, so every empty log
    // has a single cause.
    shown.ratingPanel = true;
    EXPECT_EQ(after(6), Log{});
    shown.ratingPanel = false;
    shown.signedIn = true;
    EXPECT_EQ(after(6), Log{});
    shown.signedIn = false;
    shown.teaser = true;
    EXPECT_EQ(after(6), Log{});
    shown.teaser = false;
    shown.supported = false;
    EXPECT_EQ(after(6), Log{});
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

using testing::shown;
using testing::tap;

// The pop-ups made on first use over the screen and closed by their buttons; the teaser's
// other button leads to the star track.
TEST_F(CongratulationTest, PopupsShowAndClose) {
    start();
    GamePopups popups(*root);

    popups.piggypopfun();
    ASSERT_TRUE(shown(*root, "piggypop"));
    EXPECT_TRUE(popups.teaserShowing());
    tap(*game, "piggypop.btnClose1");
    EXPECT_FALSE(popups.teaserShowing());
    // Opened again after closing, to try the other button and to show that the pop-up can be used
    // more than once.
    popups.piggypopfun();
    tap(*game, "piggypop.gotopiggy");
    EXPECT_FALSE(popups.teaserShowing());
    EXPECT_TRUE(shown(*root, "Emc1.piggy"));
    tap(*game, "Emc1.piggy.but");

    popups.ratemepopfun();
    ASSERT_TRUE(shown(*root, "ratemepanel"));
    tap(*game, "ratemepanel.no");
    EXPECT_FALSE(shown(*root, "ratemepanel"));
    popups.ratemepopfun();
    tap(*game, "ratemepanel.yes");
    EXPECT_FALSE(shown(*root, "ratemepanel"));
    EXPECT_FALSE(root->ratemeshowyes) << "no review service on this device: the request stays";

    // Set before the pop-up opens; both of its texts are then expected on frame 3.
    root->Language = "french";
    popups.loginpopup();
    ASSERT_TRUE(shown(*root, "loginpopup"));
    EXPECT_EQ(testing::frameOf(*root, "loginpopup.txt1"), 3);
    EXPECT_EQ(testing::frameOf(*root, "loginpopup.loginBtn1.txt.txt3"), 3);
    tap(*game, "loginpopup.clbtn");
    EXPECT_FALSE(shown(*root, "loginpopup"));
    EXPECT_FALSE(popups.ratingPanelShowing());
}

}  // namespace
}  // namespace qm
