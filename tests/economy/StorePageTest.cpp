// The store page on the title: its tabs, the currency of a rewarded advert taken from the tab
// showing when it pays out, a claim that grants once, and no sound stopped without a level.
#include "tests/economy/EconomyFixture.h"

namespace qm::testing {
namespace {

TEST_F(EconomyGame, TheTitleOpensTheStoreOnTheHintsTabWithTheBalances) {
    tap(game, "mcearn");
    ASSERT_TRUE(storeShown());
    EXPECT_EQ(storeFrame(), 2);
    EXPECT_EQ(storeCounter(1), "10");
    EXPECT_EQ(storeCounter(2), "1");
    EXPECT_EQ(storeCounter(3), "1");
    EXPECT_EQ(storeCounter(4), "0");
    EXPECT_EQ(root->selectedState, 0);
    // Without a level nothing is stopped: the menu music plays on.
    EXPECT_FALSE(game.sound.playing().empty());
    pressStore(game, "p6");
    EXPECT_EQ(storeFrame(), 5);
    pressStore(game, "p3");
    EXPECT_EQ(storeFrame(), 4);
    pressStore(game, "btnClose");
    EXPECT_FALSE(storeShown());
    // Closed pages are built afresh.
    tap(game, "mcearn2");
    EXPECT_EQ(storeFrame(), 3);
}

TEST_F(EconomyGame, AnAdvertPaysTheCurrencyOfTheTabShowingWhenItPaysOut) {
    tap(game, "mcearn");
    adverts().scriptNextRewarded(RewardedOutcome::CloseThenReward);
    pressStore(game, "hintpopup.mcWatchVideo1");
    // While the advert plays the page goes to its keys tab.
    economy().store().visiblekeypanel();
    game.loop.runFor(3001);
    EXPECT_EQ(frameOf(*root, "adrewardpopup"), 4);
    tap(game, "adrewardpopup.claim");
    game.loop.runFor(2000);
    EXPECT_DOUBLE_EQ(root->NewTotalKeyCount, 1);
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 10);
    EXPECT_DOUBLE_EQ(recorded("NewTotalKeyCount"), 1);
    EXPECT_EQ(storeCounter(4), "1");
    EXPECT_FALSE(shown(*root, "adrewardpopup"));
}

TEST_F(EconomyGame, AVideosRewardClearsTheWatchedCount) {
    root->videoadcount = 3;
    tap(game, "mcearn3");
    ASSERT_EQ(storeFrame(), 4);
    pressStore(game, "videopopup.mcWatchVideo3");
    game.loop.runFor(3001);
    tap(game, "adrewardpopup.claim");
    game.loop.runFor(2000);
    EXPECT_DOUBLE_EQ(root->TotalGemCount, 2);
    const Value record = game.record();
    EXPECT_DOUBLE_EQ(record.get("TotalGemCount").asNumber(), 2);
    EXPECT_DOUBLE_EQ(record.get("videoadcount").asNumber(), 0);
}

}  // namespace
}  // namespace qm::testing
