// The economy's flows in virtual time with the scripted advert service: the store page and a
// rewarded advert in either order of its events, an advert watched from a spend panel, the
// resume that offers a spend again, a level left with a spend panel open, the level skip that
// ends the level, and glitter bought once and switched.
#include <algorithm>

#include "level_runtime/Art.h"
#include "level_runtime/library/CommonCode.h"
#include "platform/services/LocalAnalytics.h"
#include "tests/economy/EconomyFixture.h"

namespace qm::testing {
namespace {

void pressRoot(GameHarness& game, std::string_view path) {
    press(game, game.root->find(path), path);
}

int eventIndex(GameHarness& game, const std::string& name) {
    const auto& events = game.services.local.analytics->events();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].name == name) return static_cast<int>(i);
    return -1;
}

class StoreAdvert : public EconomyGame, public ::testing::WithParamInterface<RewardedOutcome> {};

// Too few hints: the hint panel sends the player to the store page, an advert watched on the
// hints tab is claimed in the pop-up, and closing the page closes the hint panel without
// answering the level; the player asks again.
TEST_P(StoreAdvert, EarnsAHintThroughThePopUpAndTheResumeClosesTheHintPanel) {
    openLevel();
    levelAt("main2");
    root->NewTotalHintCount = 0;
    Answer answer;
    root->levelHost().deductHintPuzzleCoins(answer.fn(), 1, 1203, 4);
    ASSERT_EQ(spendFrame(*root, SpendKind::Hint), 2);
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    ASSERT_TRUE(storeShown());
    EXPECT_EQ(storeFrame(), 2);
    EXPECT_EQ(root->LevelID, 7);
    EXPECT_TRUE(spendShown(*root, SpendKind::Hint));

    adverts().scriptNextRewarded(GetParam());
    pressStore(game, "hintpopup.mcWatchVideo1");
    EXPECT_EQ(adverts().rewardedVideosShown(), 1);
    // The advert's events come later: nothing is granted inside the press.
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    game.loop.runFor(3001);
    EXPECT_TRUE(shown(*root, "adrewardpopup"));
    EXPECT_EQ(frameOf(*root, "adrewardpopup"), 1);
    // The grant waits for the claim.
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    pressRoot(game, "adrewardpopup.claim");
    pressRoot(game, "adrewardpopup.claim");  // a second press grants nothing more
    game.loop.runFor(2000);
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 1);
    EXPECT_FALSE(shown(*root, "adrewardpopup"));
    EXPECT_EQ(storeCounter(1), "1");

    pressStore(game, "btnClose");
    EXPECT_FALSE(storeShown());
    EXPECT_FALSE(spendShown(*root, SpendKind::Hint));
    EXPECT_EQ(root->LevelID, 0);
    EXPECT_EQ(answer.outcome(), "never");
    EXPECT_EQ(hud("hcount"), "1");
    EXPECT_DOUBLE_EQ(recorded("NewTotalHintCount"), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, StoreAdvert,
                         ::testing::Values(RewardedOutcome::RewardThenClose, RewardedOutcome::CloseThenReward),
                         [](const auto& info) {
                             return info.param == RewardedOutcome::RewardThenClose ? "RewardThenClose"
                                                                                   : "CloseThenReward";
                         });

TEST_F(EconomyGame, AnAdvertWatchedFromTheSkipPanelPaysASkipAndClosesThePanelUnanswered) {
    openLevel();
    levelAt("zoom51");
    root->NewTotalSkipCount = 1;  // the price here is 2
    Answer first;
    root->levelHost().deductSkipPuzzleCoins(first.fn());
    ASSERT_EQ(spendFrame(*root, SpendKind::PuzzleSkip), 2);
    pressSpend(game, SpendKind::PuzzleSkip, "btnConfirm1");
    EXPECT_EQ(adverts().rewardedVideosShown(), 1);
    game.loop.runFor(3001);
    EXPECT_DOUBLE_EQ(root->NewTotalSkipCount, 2);
    EXPECT_FALSE(spendShown(*root, SpendKind::PuzzleSkip));
    EXPECT_EQ(first.outcome(), "never");
    EXPECT_DOUBLE_EQ(recorded("NewTotalSkipCount"), 2);
    // The next ask shows the confirm frame and charges as usual.
    Answer second;
    root->levelHost().deductSkipPuzzleCoins(second.fn());
    EXPECT_EQ(spendFrame(*root, SpendKind::PuzzleSkip), 1);
    pressSpend(game, SpendKind::PuzzleSkip, "btnConfirm");
    EXPECT_EQ(second.outcome(), "granted");
    EXPECT_DOUBLE_EQ(root->NewTotalSkipCount, 0);
}

// The player is told there is no video (the no-video notice, over the panel), and the panel
// stays to be closed or paid from.
TEST_F(EconomyGame, NoAdvertAvailableSaysSoAndGrantsNothing) {
    adverts().setRewardedInventory(false);
    openLevel();
    levelAt("main2");
    root->NewTotalHintCount = 0;
    Answer answer;
    root->levelHost().deductHintPuzzleCoins(answer.fn(), 1, 1203, 4);
    pressSpend(game, SpendKind::Hint, "btnConfirm1");
    game.loop.runFor(5000);
    EXPECT_EQ(adverts().rewardedVideosShown(), 0);
    EXPECT_EQ(spendFrame(*root, SpendKind::Hint), 2);
    auto spinner = spendChild(*root, SpendKind::Hint, "pros1");
    ASSERT_TRUE(spinner);
    EXPECT_FALSE(spinner->visible()) << "nothing is on its way";
    EXPECT_TRUE(shown(*root, "adspanel"));
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    EXPECT_EQ(answer.outcome(), "never");
}

TEST_F(EconomyGame, AGrantThatCoversTheLevelSkipOffersItAgainFromTheStorePage) {
    openLevel();
    levelAt("main2");
    root->NewTotalSkipCount = 9;
    Answer answer;
    root->levelHost().deductSkiplevelkeys(1, answer.fn());
    ASSERT_EQ(spendFrame(*root, SpendKind::LevelSkip), 2);
    pressSpend(game, SpendKind::LevelSkip, "btnConfirm");
    ASSERT_TRUE(storeShown());
    EXPECT_EQ(storeFrame(), 3);  // the skips tab
    EXPECT_EQ(root->LevelID, 18);
    // Switching tabs keeps the waiting spend.
    pressStore(game, "p1");
    pressStore(game, "p2");
    EXPECT_EQ(root->selectedState, 18);
    economy().SkipGet1(1);
    EXPECT_FALSE(storeShown());
    EXPECT_TRUE(spendShown(*root, SpendKind::LevelSkip));
    EXPECT_EQ(spendFrame(*root, SpendKind::LevelSkip), 1);
    EXPECT_EQ(answer.outcome(), "never");
    pressSpend(game, SpendKind::LevelSkip, "btnConfirm");
    EXPECT_EQ(answer.outcome(), "granted");
    EXPECT_DOUBLE_EQ(root->NewTotalSkipCount, 0);
}

TEST_F(EconomyGame, TheLevelSkipEndsTheLevelOnItsCongratulation) {
    openLevel();
    levelAt("main2");
    root->NewTotalSkipCount = 12;
    auto bridge = std::dynamic_pointer_cast<CommonCode>(root->commonObj);
    ASSERT_TRUE(bridge);
    bridge->Mlevelskipfun();
    ASSERT_EQ(spendFrame(*root, SpendKind::LevelSkip), 1);
    pressSpend(game, SpendKind::LevelSkip, "btnConfirm");
    EXPECT_EQ(level()->gameMc->currentLabel(), "cong");
    EXPECT_DOUBLE_EQ(root->NewTotalSkipCount, 2);
    EXPECT_TRUE(root->levelComplete);
    const Value record = game.record();
    EXPECT_EQ(record.get("levelSkipCount").asInt(), 1);
    EXPECT_TRUE(record.get("levelComplete").asBool());
    EXPECT_DOUBLE_EQ(record.get("NewTotalSkipCount").asNumber(), 2);
}

TEST_F(EconomyGame, ALevelLeftWithASpendPanelOpenHearsNothingAfterwards) {
    openLevel();
    levelAt("main2");
    root->NewTotalHintCount = 0;
    Answer hint, skip;
    root->levelHost().deductHintPuzzleCoins(hint.fn(), 1, 1203, 4);
    pressSpend(game, SpendKind::Hint, "btnConfirm1");  // an advert on its way
    root->levelHost().deductSkiplevelkeys(1, skip.fn());
    root->MainMenu();
    game.loop.runFor(0);
    ASSERT_FALSE(root->levelAttached());
    for (SpendKind kind : {SpendKind::Hint, SpendKind::SpecialHint, SpendKind::PuzzleSkip, SpendKind::LevelSkip,
                           SpendKind::Walkthrough, SpendKind::PuzzleVideo, SpendKind::Glitter})
        EXPECT_FALSE(spendShown(*root, kind));
    // The advert pays out, a grant arrives, time passes: no answer reaches the level that went.
    game.loop.runFor(3001);
    economy().HintGet1(5);
    economy().SkipGet1(20);
    game.loop.runFor(2000);
    EXPECT_EQ(hint.outcome(), "never");
    EXPECT_EQ(skip.outcome(), "never");
    EXPECT_EQ(root->LevelID, 0);
}

// The input release 200 ms after a paid hint and the spent-amount label's flight are the
// level's: leaving at once ends them with the level (under the sanitizer a late one would be a
// use of a freed level).
TEST_F(EconomyGame, WhatAPaidHintLeftRunningEndsWithTheLevel) {
    openLevel();
    levelAt("main2");
    root->dontshow_hintvar2 = true;
    Answer answer;
    root->levelHost().deductHintPuzzleCoins(answer.fn(), 1, 1203, 4);
    ASSERT_EQ(answer.outcome(), "granted");
    std::weak_ptr<DisplayObject> gone = level()->shared_from_this();
    root->MainMenu();
    game.loop.runFor(1500);
    EXPECT_TRUE(gone.expired());
    EXPECT_DOUBLE_EQ(recorded("NewTotalHintCount"), 9);
}

TEST_F(EconomyGame, GlitterIsBoughtOnceAndThenSwitchedFreely) {
    openLevel();
    levelAt("main2");
    // Not the first level ever opened, which comes with glitter paid and on.
    root->freeGlow = 0;
    root->arrGliterEnabled = Value::array();
    root->arrGlitercoindeducted = Value::array();
    root->NewTotalHintCount = 5;
    RootLevelHost& host = root->levelHost();
    auto button = level()->panels().mcGamePlayUI->find("Glow_btn");

    host.gliteronofffun(1);
    ASSERT_EQ(spendFrame(*root, SpendKind::Glitter), 1);
    pressSpend(game, SpendKind::Glitter, "btnConfirm");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    EXPECT_EQ(art::textOf(button->find("txt")), "0");
    EXPECT_EQ(art::currentFrame(button), 1);
    EXPECT_TRUE(level()->glitterOn());
    EXPECT_LT(eventIndex(game, "CLICK_GLITTER"), eventIndex(game, "PURCHASE_YES_GLITTER"));
    EXPECT_EQ(game.record().get("arrGlitercoindeducted").at(0).asInt(), 1);

    host.gliteronofffun(1);
    EXPECT_EQ(spendFrame(*root, SpendKind::Glitter), 4);
    EXPECT_EQ(spendPanel(*root, SpendKind::Glitter)->find("txt1")->caption(),
              "Glitter is on in this level: it shows what can be found")
        << "the offer to turn it off does not ask whether to use it";
    pressSpend(game, SpendKind::Glitter, "btnConfirm3");
    EXPECT_FALSE(level()->glitterOn());
    EXPECT_EQ(art::currentFrame(button), 2);
    EXPECT_EQ(root->arrGliterEnabled.size(), 0u);

    host.gliteronofffun(1);
    EXPECT_EQ(spendFrame(*root, SpendKind::Glitter), 3);
    pressSpend(game, SpendKind::Glitter, "btnConfirm");
    EXPECT_TRUE(level()->glitterOn());
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    EXPECT_EQ(game.record().get("arrGliterEnabled").at(0).asInt(), 1);
}

TEST_F(EconomyGame, GlitterTheHintsCannotPayOpensTheStoreAndOffersNothingAfter) {
    openLevel();
    levelAt("main2");
    // Not the first level ever opened, which comes with glitter paid and on.
    root->freeGlow = 0;
    root->arrGliterEnabled = Value::array();
    root->arrGlitercoindeducted = Value::array();
    root->NewTotalHintCount = 4;
    root->levelHost().gliteronofffun(1);
    EXPECT_FALSE(spendShown(*root, SpendKind::Glitter));
    ASSERT_TRUE(storeShown());
    pressStore(game, "btnClose");
    EXPECT_FALSE(spendShown(*root, SpendKind::Glitter));
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 4);
}

}  // namespace
}  // namespace qm::testing
