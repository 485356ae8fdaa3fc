// The wallet: grants on the title and their refusals, the plain reward sequence, the one-time
// legacy conversion at start-up and a restored balance that is no number.
#include <cmath>
#include <limits>

#include "economy/Wallet.h"
#include "tests/economy/EconomyFixture.h"

namespace qm::testing {
namespace {

// One row drives both Grants tests. The member pointer lets a single test body call five different
// services, while key and counter say where the result must appear in the record and on the title.
struct GrantCase {
    const char* name;
    void (EconomyServices::*grant)(double);
    const char* key;
    const char* counter;  // the title's counter of that currency
    // Must match the balance the fixture starts with, since the tests expect exactly before + 2
    // after a grant and before after a refusal.
    double before;
};

class Grants : public EconomyGame, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(Grants, AddSaveAndShowOnTheTitle) {
    const GrantCase& c = GetParam();
    (economy().*c.grant)(2);
    // For Hints this is 10 + 2 = 12, read from the record, so a grant that changed only the field
    // in memory would fail.
    EXPECT_DOUBLE_EQ(recorded(c.key), c.before + 2);
    auto field = std::dynamic_pointer_cast<TextField>(root->find(std::string(c.counter) + ".txtCoins"));
    // The cast gives null when the path is missing or leads to something other than a text field,
    // so the test stops here before the pointer is used.
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), Value(c.before + 2).asText());
    // Nothing waits on the title: no store page opens.
    EXPECT_FALSE(storeShown());
}

TEST_P(Grants, RefuseAnAmountThatIsNoNumber) {
    const GrantCase& c = GetParam();
    // All three amounts go to the same game, with the record checked after each. NaN equals
    // nothing, itself included, so a balance that had turned into NaN would fail the comparison
    // too.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        (economy().*c.grant)(bad);
        EXPECT_DOUBLE_EQ(recorded(c.key), c.before);
    }
    auto field = std::dynamic_pointer_cast<TextField>(root->find(std::string(c.counter) + ".txtCoins"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), Value(c.before).asText());
}

// Videos and Energy share a key and a counter because both pay into TotalGemCount. Each row runs
// on its own fixture, so their grants do not add up. The names become part of the test names and
// must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Currencies, Grants,
    ::testing::Values(GrantCase{"Hints", &EconomyServices::HintGet1, "NewTotalHintCount", "coins_mc", 10},
                      GrantCase{"Skips", &EconomyServices::SkipGet1, "NewTotalSkipCount", "coins_mc1", 1},
                      GrantCase{"Videos", &EconomyServices::VideoGet1, "TotalGemCount", "coins_mc2", 1},
                      GrantCase{"Energy", &EconomyServices::EnergyGet1, "TotalGemCount", "coins_mc2", 1},
                      GrantCase{"Keys", &EconomyServices::KeyGet1, "NewTotalKeyCount", "coins_mc3", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(EconomyGame, ThePlainSequenceNeverTakesABalanceBelowZeroNorTakesNoNumber) {
    EXPECT_TRUE(economy().addToBalance(Currency::Skips, 3));
    EXPECT_DOUBLE_EQ(recorded("NewTotalSkipCount"), 4);
    // 4 - 5 would be -1, so the whole deduction is refused and the 4 stays; it is not cut down to
    // zero.
    EXPECT_FALSE(economy().addToBalance(Currency::Skips, -5));
    EXPECT_FALSE(economy().addToBalance(Currency::Keys, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_DOUBLE_EQ(economy().balance(Currency::Skips), 4);
    EXPECT_DOUBLE_EQ(economy().balance(Currency::Keys), 0);
    // The video deduction that nothing calls keeps to the same rule.
    economy().funDetCoinHInt1(5);
    EXPECT_DOUBLE_EQ(root->TotalGemCount, 1);
    // Taking exactly what is left is allowed: 1 - 1 = 0, so zero is the lowest balance accepted.
    economy().funDetCoinHInt1(1);
    EXPECT_DOUBLE_EQ(recorded("TotalGemCount"), 0);
}

struct ConversionCase {
    const char* name;
    double legacy, hints, videos;
    double hintsAfter, videosAfter;
    int panelvis;
};

// Does not build on EconomyGame, because each case needs its own record in place before the game
// reaches the title.
class LegacyConversion : public ::testing::TestWithParam<ConversionCase> {};

// The legacy coins are added as hints (five coins a hint, fractions kept); the hints and the
// videos the player already had stay theirs.
TEST_P(LegacyConversion, AddsTheConvertedHintsOnceAtStart) {
    const ConversionCase& c = GetParam();
    // Declared before the game so that it is destroyed after it; the harness works in this folder
    // until its end.
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord({{"TotalHintCount", Value(c.legacy)},
                                                {"NewTotalHintCount", Value(c.hints)},
                                                {"TotalGemCount", Value(c.videos)}}));
    EXPECT_DOUBLE_EQ(root.NewTotalHintCount, c.hintsAfter);
    EXPECT_DOUBLE_EQ(root.TotalGemCount, c.videosAfter);
    EXPECT_EQ(root.panelvis, c.panelvis);
    const Value stored = game.record();
    EXPECT_DOUBLE_EQ(stored.get("NewTotalHintCount").asNumber(), c.hintsAfter);
    // A conversion leaves no legacy coins behind, so there is nothing to convert a second time.
    // Below five coins the old count stays as it was.
    EXPECT_DOUBLE_EQ(stored.get("TotalHintCount").asNumber(), c.legacy >= 5 ? 0 : c.legacy);
    auto counter = std::dynamic_pointer_cast<TextField>(root.find("coins_mc.txtCoins"));
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text(), Value(c.hintsAfter).asText());
}

// Seven coins give 7 / 5 = 1.4 hints, so 10 becomes 11.4; five give exactly one, so 11. Four are
// under the threshold: hints stay at 10 and panelvis at 0.
INSTANTIATE_TEST_SUITE_P(Records, LegacyConversion,
                         ::testing::Values(ConversionCase{"SevenCoins", 7, 10, 3, 11.4, 3, 2},
                                           ConversionCase{"FiveCoins", 5, 10, 1, 11, 1, 2},
                                           ConversionCase{"FourCoinsStay", 4, 10, 1, 10, 1, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(RestoredWallet, ABalanceThatIsNoNumberIsNotTaken) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord({{"NewTotalHintCount", Value(std::numeric_limits<double>::quiet_NaN())},
                                                {"NewTotalSkipCount", Value(std::numeric_limits<double>::infinity())},
                                                {"TotalGemCount", Value(4.5)}}));
    // The two unusable balances come out as 10 and 1, while the finite 4.5 beside them is kept,
    // fraction included: one bad entry does not discard the rest of the record.
    EXPECT_DOUBLE_EQ(root.NewTotalHintCount, 10);
    EXPECT_DOUBLE_EQ(root.NewTotalSkipCount, 1);
    EXPECT_DOUBLE_EQ(root.TotalGemCount, 4.5);
}

}  // namespace
}  // namespace qm::testing
