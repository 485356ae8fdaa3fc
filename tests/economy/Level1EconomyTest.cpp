// Level 1 played with the economy: a hint asked for by the level's hint engine and paid, the
// hints run out, one earned from a rewarded advert through the store page, a puzzle skipped
// and glitter bought; every counter and the save record agree on the balances throughout.
#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/library/CommonCode.h"
#include "tests/economy/EconomyFixture.h"

namespace qm::testing {
namespace {

class Level1Economy : public EconomyGame {
protected:
    // The heads-up counters, the title's (none here) and the record all say the same.
    void balancesAgree() {
        const Value record = game.record();
        EXPECT_EQ(hud("hcount"), Value(root->NewTotalHintCount).asText());
        EXPECT_EQ(hud("scount"), Value(root->NewTotalSkipCount).asText());
        EXPECT_EQ(hud("vcount"), Value(root->TotalGemCount).asText());
        EXPECT_EQ(hud("store1"), Value(root->TotalGemCount).asText());
        EXPECT_DOUBLE_EQ(record.get("NewTotalHintCount").asNumber(), root->NewTotalHintCount);
        EXPECT_DOUBLE_EQ(record.get("NewTotalSkipCount").asNumber(), root->NewTotalSkipCount);
        EXPECT_DOUBLE_EQ(record.get("TotalGemCount").asNumber(), root->TotalGemCount);
        EXPECT_DOUBLE_EQ(record.get("NewTotalKeyCount").asNumber(), root->NewTotalKeyCount);
    }
    // The level's hint engine asks for a text hint as its table does.
    void askTextHint(int id) {
        HintEngine& hints = level()->hints();
        hints.ComeId = 4;
        hints.hintId = id;
        hints.ShowHintCheckzoom();
    }
};

TEST_F(Level1Economy, HintsPaidRunOutEarnedBackThroughTheStoreThenASkipAndGlitter) {
    openLevel();
    levelAt("main2");
    economy().addToBalance(Currency::Hints, -9);  // one hint left
    balancesAgree();

    // A hint, paid.
    const std::size_t shownBefore = level()->lists().arrShownHint.size();
    askTextHint(3);
    ASSERT_EQ(spendFrame(*root, SpendKind::Hint), 1);
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    EXPECT_EQ(level()->lists().arrShownHint.size(), shownBefore + 1);  // the level showed it
    balancesAgree();

    // None left: the store page, a rewarded advert on its hints tab, the claim.
    art::text(spendPanel(*root, SpendKind::Hint)->find("txt2.num"), "");
    askTextHint(4);
    ASSERT_EQ(spendFrame(*root, SpendKind::Hint), 2);
    EXPECT_EQ(art::textOf(spendPanel(*root, SpendKind::Hint)->find("txt2.num")), "1") << "the price it is short of";
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    ASSERT_TRUE(storeShown());
    pressStore(game, "hintpopup.mcWatchVideo1");
    game.loop.runFor(3001);
    press(game, root->find("adrewardpopup.claim"), "claim");
    game.loop.runFor(2000);
    pressStore(game, "btnClose");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 1);
    EXPECT_FALSE(spendShown(*root, SpendKind::Hint));
    balancesAgree();
    // The player asks again and pays with the earned hint.
    askTextHint(4);
    pressSpend(game, SpendKind::Hint, "btnConfirm");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    EXPECT_EQ(level()->lists().arrShownHint.size(), shownBefore + 2);
    balancesAgree();

    // A puzzle skipped on a puzzle screen (2 skips there).
    levelAt("zoom51");
    level()->setPuzzleNumber(1);
    economy().SkipGet1(1);
    Answer skip;
    root->levelHost().deductSkipPuzzleCoins(skip.fn());
    pressSpend(game, SpendKind::PuzzleSkip, "btnConfirm");
    EXPECT_EQ(skip.outcome(), "granted");
    EXPECT_DOUBLE_EQ(root->NewTotalSkipCount, 0);
    balancesAgree();

    // Glitter for five hints, from the heads-up glitter button's service.
    levelAt("main2");
    root->freeGlow = 0;
    root->arrGliterEnabled = Value::array();
    root->arrGlitercoindeducted = Value::array();
    economy().HintGet1(5);
    std::dynamic_pointer_cast<CommonCode>(root->commonObj)->gliteronfun();
    pressSpend(game, SpendKind::Glitter, "btnConfirm");
    EXPECT_DOUBLE_EQ(root->NewTotalHintCount, 0);
    EXPECT_TRUE(level()->glitterOn());
    balancesAgree();
}

}  // namespace
}  // namespace qm::testing
