// The restore of the save record into the fields: each key into its field, values of the
// wrong kind or out of their field's range skipped, ints cut and wrapped.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/save/SaveFolder.h"

namespace qm {
namespace {

using test::mapOf;

// Puts a hand-made record into freshly reset RootFields, runs SaveRecord::restore and checks what
// the fields hold afterwards. The restore takes no other input than the fields, so the record has
// to be in sharedobj3 before the call. Single values are table rows: RestoreValue sends each Case
// through restoredFrom, and fieldAsValue turns the field back into a Value for the comparison. The
// plain tests cover absent keys, shared objects and a record of the wrong kind.
RootFields restoredFrom(const Value& record) {
    RootFields f;
    f.resetToDefaults(Settings(), "3.4", 0);
    f.sharedobj3 = record;
    SaveRecord::restore(f);
    return f;
}

// One table row. The text in what becomes the end of the test's name, so it has to be unique among
// the rows and free of spaces and dashes.
struct Case {
    const char* what;
    const char* key;
    Value stored;
    Value expected;  // the field afterwards, as a value
};

// Keys are compared through string_view because == on two const char* would compare pointers. The
// two unsigned fields go through double, which holds 4294967295 exactly. A key without a branch
// fails the test, so a Case on a new key needs a branch here.
Value fieldAsValue(RootFields& f, const char* key) {
    if (std::string_view(key) == "tcoin") return Value(f.totalCoins);
    if (std::string_view(key) == "ssst") return Value(f.ssst);
    if (std::string_view(key) == "strlanguageno") return Value(f.strlanguageno);
    if (std::string_view(key) == "lastEntryNo") return Value(f.lastEntryNo);
    if (std::string_view(key) == "Language") return Value(f.Language);
    if (std::string_view(key) == "Langstr") return Value(f.Langstr);
    if (std::string_view(key) == "SessionNumber") return Value(static_cast<double>(f.SessionNumber));
    if (std::string_view(key) == "NewTotalHintCount") return Value(f.NewTotalHintCount);
    if (std::string_view(key) == "NewTotalSkipCount") return Value(f.NewTotalSkipCount);
    if (std::string_view(key) == "fpromo1") return Value(static_cast<double>(f.fpromo1));
    if (std::string_view(key) == "effctsound") return Value(f.effctsound);
    if (std::string_view(key) == "LevelOpenedArr") return f.LevelOpenedArr;
    if (std::string_view(key) == "completed") return f.sharedobj.data;
    if (std::string_view(key) == "L7") return Value(f.L[7]);
    if (std::string_view(key) == "Level7star3") return Value(f.LevelStar[7][3]);
    ADD_FAILURE() << "no reader for " << key;
    return {};
}

class RestoreValue : public testing::TestWithParam<Case> {};

TEST_P(RestoreValue, TakesOrSkips) {
    const Case& c = GetParam();
    // mapOf sets its pairs in order, so in a row whose key is tcoin the stored value replaces the
    // 40 put in first: NegativeTcoin restores from a record holding just -40.
    RootFields f = restoredFrom(mapOf({{"tcoin", 40}, {c.key, c.stored}}));
    EXPECT_EQ(fieldAsValue(f, c.key), c.expected);
}

const Value kStartList = Value::array();

// Where a value is refused, expected is the field's start value (1 for ssst, 10 for
// NewTotalHintCount), so the stored value must differ from it to prove anything. Wrapping is
// modulo 2^32: 4294967319 is 4294967296 + 23 and lands on level 23, which is in range, while 51
// and 0 are not. The same -1 becomes 4294967295 in fpromo1 but is refused for SessionNumber, which
// stays 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, RestoreValue,
    testing::Values(
        Case{"LevelInRange", "ssst", Value(23), Value(23)}, Case{"LevelFractionCut", "ssst", Value(23.9), Value(23)},
        Case{"LevelWrappedIntoRange", "ssst", Value(4294967319.0), Value(23)},
        Case{"LevelAboveFifty", "ssst", Value(51), Value(1)}, Case{"LevelZero", "ssst", Value(0), Value(1)},
        Case{"LevelAsText", "ssst", Value("23"), Value(1)},
        Case{"LanguageIndexInRange", "strlanguageno", Value(26), Value(26)},
        Case{"LanguageIndexAbove", "strlanguageno", Value(27), Value(1)},
        Case{"LanguageIndexNegative", "strlanguageno", Value(-3), Value(1)},
        Case{"LastEntryAbove", "lastEntryNo", Value(60), Value(1)},
        Case{"LanguageKnown", "Language", Value("chineseT"), Value("chineseT")},
        Case{"LanguageUnknown", "Language", Value("klingon"), Value("english")},
        Case{"LangstrInRange", "Langstr", Value("12"), Value("12")},
        Case{"LangstrAbove", "Langstr", Value("27"), Value("")},
        Case{"LangstrLeadingZero", "Langstr", Value("07"), Value("")},
        Case{"LangstrAsNumber", "Langstr", Value(12), Value("")},
        Case{"UintWraps", "fpromo1", Value(-1), Value(4294967295.0)},
        // Balances and counters hold nothing below 0 or past 32 bits, checked before the wrap.
        Case{"NegativeStartCount", "SessionNumber", Value(-1), Value(0.0)},
        Case{"NegativeBalance", "NewTotalHintCount", Value(-5), Value(10.0)},
        Case{"BalancePastAnyCount", "NewTotalSkipCount", Value(1e308), Value(1.0)},
        Case{"BalanceAtTheTop", "NewTotalSkipCount", Value(2147483647), Value(2147483647.0)},
        Case{"NegativeTcoin", "tcoin", Value(-40), Value(40)}, Case{"TcoinCut", "tcoin", Value(12.7), Value(12)},
        Case{"TcoinAsText", "tcoin", Value("many"), Value(40)},
        Case{"BalanceAsText", "NewTotalHintCount", Value("12"), Value(10.0)},
        Case{"BalanceFromInt", "NewTotalHintCount", Value(12), Value(12.0)},
        Case{"FlagFromNumber", "effctsound", Value(0), Value(true)},
        Case{"FlagFromNull", "effctsound", Value::null(), Value(true)},
        Case{"FlagOff", "effctsound", Value(false), Value(false)},
        Case{"ListFromText", "LevelOpenedArr", Value("1,2"), kStartList},
        Case{"ListFromMap", "LevelOpenedArr", mapOf({{"0", 1}}), kStartList},
        Case{"MapFromList", "completed", Value::array({Value(true)}), Value::object()},
        Case{"FamilyMember", "L7", Value(3), Value(3)}, Case{"FamilyFlag", "Level7star3", Value(true), Value(true)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Restore, AbsentKeysKeepTheFieldsButThreeFlagsAreAlwaysTaken) {
    RootFields f;
    f.resetToDefaults(Settings(), "3.4", 0);
    // As a cloud copy restored while the game runs: the local values differ from the start.
    f.NewTotalHintCount = 33;
    f.dontshow_skipvar = true;
    f.dontshow_hintvar1 = true;
    f.dontshow_videovar = true;
    f.dontshow_hintvar2 = true;
    f.sharedobj3 = mapOf({{"tcoin", 40}, {"dontshow_videovar", true}});
    SaveRecord::restore(f);

    EXPECT_EQ(f.NewTotalHintCount, 33);
    // A missing key counts as false for these flags, so a local true is lost unless the record
    // holds true as well, as it does for dontshow_videovar.
    EXPECT_FALSE(f.dontshow_skipvar);
    EXPECT_FALSE(f.dontshow_hintvar1);
    EXPECT_TRUE(f.dontshow_videovar);
    EXPECT_TRUE(f.dontshow_hintvar2);  // not one of the three
}

TEST(Restore, TheExceptionsAndTheRestoredOnlyKeys) {
    const Value completed = mapOf({{"Game1", true}, {"Game2", true}});
    RootFields f = restoredFrom(mapOf({{"tcoin", 9},
                                       {"completed", completed},
                                       {"Hardmode", false},
                                       {"Mediummode", true},
                                       {"lpanx", 120},
                                       {"TLevelSelectNO", 4},
                                       {"LastEntryLevel", 7}}));
    EXPECT_EQ(f.totalCoins, 9);
    // The field takes the record's own map, not a copy, so a change made through sharedobj.data
    // shows in the record too.
    EXPECT_TRUE(f.sharedobj.data.isSameObject(completed));
    EXPECT_FALSE(f.Hardmode);
    EXPECT_TRUE(f.Mediummode);
    // Written by their owners, never read back.
    EXPECT_EQ(f.lpanx, 0);
    EXPECT_EQ(f.TLevelSelectNO, 0);
    EXPECT_EQ(f.LastEntryLevel, 1);
}

// Level 1 and 40 coins are the start values; the restore has to get past a list without throwing
// or touching them.
TEST(Restore, ARecordThatIsNotAMapRestoresNothing) {
    RootFields f = restoredFrom(Value::array({Value(1)}));
    EXPECT_EQ(f.ssst, 1);
    EXPECT_EQ(f.totalCoins, 40);
}

}  // namespace
}  // namespace qm
