// The rewarded video around its grant: where it was asked for (the place its opening reports),
// a video closed before its reward, and the notice when the service fails to show one.
#include <functional>
#include <vector>

#include "tests/economy/EconomyFixture.h"

namespace qm::testing {
namespace {

// Plays rewarded videos from the ask to the close and checks what the game reports, pays and
// shows. The tests on the level fixture script the next video's outcome, or leave it unscripted,
// call displayIncentivizedAd and then run virtual time: 1 ms to look at a video just opened or
// failed, 3001 ms to pass the end of its 3000 ms showing. The offline cases build a harness with
// default options instead and expect the no-video notice with balances untouched. Both
// parameterized suites take the asking step as a function, so one test body serves each row.
std::vector<std::string> openedPlaces(GameHarness& game) {
    std::vector<std::string> places;
    for (const AnalyticsEvent& e : game.services.local.analytics->events())
        if (e.name == "REWARDED_AD_OPEN") places.push_back(e.parameters.at(0).second);
    return places;
}

// Declared ahead because the two types need each other: the case's function takes a Places&, while
// Places needs the complete PlaceCase as its parameter type.
class Places;

struct PlaceCase {
    const char* name;
    std::function<void(Places&, GameRoot&)> ask;
    std::vector<std::string> places;
};

class Places : public EconomyGame, public ::testing::WithParamInterface<PlaceCase> {
public:
    // The fixture's openLevel is protected, and the case functions live outside the class, so they
    // reach it through this public forwarder.
    void openLevelHere() { openLevel(); }
};

TEST_P(Places, TheOpeningReportsEachPanelThatAskedForTheVideo) {
    GetParam().ask(*this, *root);
    economy().displayIncentivizedAd();
    game.loop.runFor(1);
    // Asserted before the places are compared: the case without a panel expects an empty list,
    // which would also match if no video had opened at all.
    ASSERT_TRUE(adverts().isShowing());
    EXPECT_EQ(openedPlaces(game), GetParam().places);
}

// Leaves the hint panel open on frame 2, the one for a balance that is too small. The count is
// zeroed before the ask because the panel picks its frame from the balance. A failed ASSERT here
// returns from the lambda only; the test body still goes on.
const auto shortOfHints = [](Places& t, GameRoot& root) {
    t.openLevelHere();
    root.NewTotalHintCount = 0;
    root.levelHost().deductHintPuzzleCoins([](bool) {}, 1, 1203, 4);
    ASSERT_EQ(spendFrame(root, SpendKind::Hint), 2);
};

INSTANTIATE_TEST_SUITE_P(
    Rewarded, Places,
    ::testing::Values(PlaceCase{"TheStorePageOutsideALevel", [](Places&, GameRoot&) {}, {"NoCoin_Shop"}},
                      PlaceCase{"TheHintPanel", shortOfHints, {"NoCoinPop_Hint"}},
                      PlaceCase{"TheVideoSpecialHintOfAnEarlyLevel",
                                [](Places& t, GameRoot& root) {
                                    shortOfHints(t, root);
                                    // The same open panel as in the case above; this number alone
                                    // changes the reported place from NoCoinPop_Hint to
                                    // NoCoinPop_videoSpecialHint. It has to be set before the test
                                    // body asks for the video.
                                    root.HpuzzNo = 95491;
                                },
                                {"NoCoinPop_videoSpecialHint"}},
                      PlaceCase{"TheSkipPanel",
                                [](Places& t, GameRoot& root) {
                                    t.openLevelHere();
                                    root.NewTotalSkipCount = 0;
                                    root.levelHost().deductSkipPuzzleCoins([](bool) {});
                                    ASSERT_EQ(spendFrame(root, SpendKind::PuzzleSkip), 2);
                                },
                                {"NoCoinPop_Skip"}},
                      PlaceCase{"NoPanelInALevel", [](Places& t, GameRoot&) { t.openLevelHere(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Closed before its reward: nothing is granted, the game resumes, and the task adverts' 8
// minutes start from the close.
TEST_F(EconomyGame, AVideoClosedBeforeItsRewardGrantsNothing) {
    openLevel();
    root->NewTotalHintCount = 0;
    root->levelHost().deductHintPuzzleCoins([](bool) {}, 1, 1203, 4);
    // Scripting applies to the next rewarded video, so it has to come before
    // displayIncentivizedAd.
    adverts().scriptNextRewarded(RewardedOutcome::ClosedEarly);
    economy().displayIncentivizedAd();
    game.loop.runFor(3001);
    EXPECT_FALSE(adverts().isShowing());
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    EXPECT_FALSE(root->find("popupMc")->visible()) << "resumed";
    // The video loads in 0 ms and shows for 3000, so it closes at 3000 ms after the ask. The loop
    // ran 3001 ms, which puts the close at now - 1.
    EXPECT_DOUBLE_EQ(root->numLastAdsSeenTime, game.loop.now() - 1);
}

// A video watched from the hint panel pays a hint and closes the panel; the next press of
// the hint button is offered the hint at once, not swallowed as the advert's own answer.
TEST_F(EconomyGame, TheFirstHintAskedAfterARewardedVideoIsOffered) {
    openLevel();
    root->NewTotalHintCount = 0;
    root->levelHost().deductHintPuzzleCoins([](bool) {}, 1, 1203, 4);
    ASSERT_EQ(spendFrame(*root, SpendKind::Hint), 2);
    adverts().scriptNextRewarded(RewardedOutcome::RewardThenClose);
    economy().displayIncentivizedAd();
    game.loop.runFor(3001);
    // The new balance must cover the price, or the next ask would land on frame 2 and the check
    // for frame 1 below would fail for another reason.
    ASSERT_GE(root->NewTotalHintCount, root->REQUIRED_HINT_PUZZLE_COINS);
    EXPECT_FALSE(spendShown(*root, SpendKind::Hint)) << "the grant closes the panel";
    // Only the second ask counts here; the first one's callback ignores its answer. A total of 1
    // therefore means that the confirm press answered the new ask exactly once.
    int answers = 0;
    root->levelHost().deductHintPuzzleCoins([&answers](bool) { ++answers; }, 1, 1203, 4);
    EXPECT_TRUE(spendShown(*root, SpendKind::Hint)) << "the first ask after the video is offered";
    EXPECT_EQ(spendFrame(*root, SpendKind::Hint), 1);
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    EXPECT_EQ(answers, 1);
}

// An older record's consent: a video that fails to show explains itself with the no-video
// notice, whose close button takes it away; without the consent nothing shows.
TEST_F(EconomyGame, AFailedShowUnderConsentShowsTheNoVideoNotice) {
    // The order matters: the pass without consent needs a screen where no notice has been shown
    // yet, and the pass with consent leaves the notice open for the close button pressed after the
    // loop.
    for (bool consent : {false, true}) {
        root->consent_showed = consent;
        adverts().scriptNextRewarded(RewardedOutcome::ShowFailed);
        economy().displayIncentivizedAd();
        game.loop.runFor(1);
        auto notice = root->find("adspanel");
        EXPECT_EQ(notice && notice->visible(), consent);
        // The flag is the opposite of consent: still true after the pass without it, false after
        // the pass with it. The second pass thus starts with the flag set and must still reach the
        // notice.
        EXPECT_FALSE(root->rewardbtnclk == consent) << "cleared only when the notice showed";
    }
    tap(game, "adspanel.btnClose");
    EXPECT_FALSE(root->find("adspanel")->visible());
}

// An offline device: every watch-video button and every video bought with video tokens says
// there is no video (the no-video notice) and charges nothing, rather than doing nothing or
// taking a token for a link that cannot open.
struct OfflineCase {
    const char* name;
    std::function<void(GameHarness&, GameRoot&)> ask;
};

// Not built on EconomyGame, whose options switch the local services on; the test body makes its
// own harness with the defaults and asserts that the network counts as failed.
class OfflineVideos : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineVideos, SayThereIsNoneAndChargeNothing) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord());
    ASSERT_TRUE(root.isNetworkFailed);
    root.NewTotalHintCount = 0;
    // A balance above zero lets a wrongly taken token show up as a change from 5.
    root.TotalGemCount = 5;
    GetParam().ask(game, root);
    EXPECT_TRUE(shown(root, "adspanel"));
    EXPECT_DOUBLE_EQ(root.TotalGemCount, 5);
    EXPECT_DOUBLE_EQ(root.NewTotalHintCount, 0);
    // No link was even requested, so the notice comes in place of an attempt to open one.
    EXPECT_TRUE(game.links.requests().empty());
    tap(game, "adspanel.btnClose");
    EXPECT_FALSE(shown(root, "adspanel"));
}

// Does the work of the fixture's openLevel and levelAt for tests without that fixture. It returns
// nothing because ASSERT_TRUE needs a void function; callers that want the level fetch it again.
void openLevel1(GameHarness& game, GameRoot& root, const char* label) {
    root.ssst = 1;
    root.gotoScreen("game page");
    game.loop.runFor(1001);
    auto* level = dynamic_cast<LevelContainer*>(root.levelHost().attachedLevel());
    ASSERT_TRUE(level);
    level->gameMc->gotoAndStop(label);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OfflineVideos,
                         ::testing::Values(OfflineCase{"TheStoresHintCoinsTab",
                                                       [](GameHarness& game, GameRoot&) {
                                                           tap(game, "mcearn");
                                                           pressStore(game, "hintpopup.mcWatchVideo1");
                                                       }},
                                           OfflineCase{"TheHintPanel",
                                                       [](GameHarness& game, GameRoot& root) {
                                                           openLevel1(game, root, "main2");
                                                           root.levelHost().deductHintPuzzleCoins([](bool) {}, 1, 1203,
                                                                                                  4);
                                                           // The short panel has two ways on: btnConfirm leads
                                                           // to the store page, while btnConfirm1 is the button
                                                           // that asks for the video.
                                                           pressSpend(game, SpendKind::Hint, "btnConfirm1");
                                                       }},
                                           OfflineCase{"TheWalkthrough",
                                                       [](GameHarness& game, GameRoot& root) {
                                                           openLevel1(game, root, "main2");
                                                           root.levelHost().walkthroughFun(1);
                                                           // Nothing is pressed in this case: walkthroughFun
                                                           // has to bring up the notice by itself, without
                                                           // leaving its spend panel open underneath.
                                                           EXPECT_FALSE(spendShown(root, SpendKind::Walkthrough));
                                                       }},
                                           OfflineCase{"ThePuzzleVideo",
                                                       [](GameHarness& game, GameRoot& root) {
                                                           openLevel1(game, root, "zoom51");
                                                           auto* level = dynamic_cast<LevelContainer*>(
                                                               root.levelHost().attachedLevel());
                                                           level->setPuzzleNumber(1);
                                                           // Set before the call, as the case presses no panel
                                                           // button afterwards and expects the notice straight
                                                           // from PuzzleVideoFun.
                                                           root.dontshow_puzzlevideovar = true;
                                                           root.levelHost().PuzzleVideoFun();
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::testing
