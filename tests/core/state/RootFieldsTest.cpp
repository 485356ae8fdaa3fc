// The root state: start values of the first frame, the configuration that comes from the
// build and the settings, names composed at run time and presence tests.
#include <gtest/gtest.h>

#include "core/state/Configuration.h"
#include "core/state/RootFields.h"
#include "platform/device/Settings.h"
#include "platform/storage/PrivateStorage.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

// Puts a fresh state through the first frame's reset. runningMs is the game's running time at that
// moment; it ends up in the query of PromoFilePathFull.
RootFields started(const Settings& settings = Settings(), double runningMs = 0) {
    RootFields f;
    f.resetToDefaults(settings, "3.4", runningMs);
    return f;
}

TEST(StartValues, AreThoseOfTheFirstFrame) {
    RootFields f = started();
    EXPECT_EQ(f.ssst, 1);
    EXPECT_EQ(f.Language, "english");
    EXPECT_EQ(f.strlanguageno, 1);
    EXPECT_EQ(f.Langstr, "");
    EXPECT_FALSE(f.LangPanelSaw);
    EXPECT_EQ(f.totalCoins, 40);
    EXPECT_EQ(f.lastEntryNo, 1);
    EXPECT_EQ(f.GiftNo, -1);
    EXPECT_EQ(f.numInterstitialAdsInterval, 480000);
    EXPECT_EQ(f.CurrentVer, "3.4");
    EXPECT_EQ(f.ver_bit, "Kv3.4");
    EXPECT_EQ(f.version, "");  // read again only at "declaration"
    // The record object starts with an empty "data" object inside it, not as an empty object.
    EXPECT_EQ(f.sharedobj3, [] {
        Value r = Value::object();
        r.set("data", Value::object());
        return r;
    }());
    // Lists indexed by level: the level is the index, "" at 0.
    ASSERT_EQ(f.PROGRESS_COUNT.size(), 51u);
    EXPECT_EQ(f.PROGRESS_COUNT.at(0), Value(""));
    EXPECT_EQ(f.PROGRESS_COUNT.at(50), Value(0));
    // Indexes 0 to 101, with the filler at 0 and counts from 1 on, so these two lists reach beyond
    // the 50 levels.
    ASSERT_EQ(f.SpentCount.size(), 102u);
    ASSERT_EQ(f.SpentCountskip.size(), 102u);
    EXPECT_EQ(f.SpentCountskip.at(0), Value(""));
    EXPECT_EQ(f.SpentCountskip.at(101), Value(0));
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(f.L[n], 1) << n;
}

TEST(StartValues, AreNewObjectsAtEveryStart) {
    RootFields f = started();
    // Copying a Value shares its list, so this one still refers to the old list after the reset.
    // The reset must put a new list in the field: clearing the old one in place would also empty
    // it for whoever still holds it.
    const Value heldBefore = f.LevelOpenedArr;
    f.LevelOpenedArr.push(Value(3));
    f.games.set(3, Value::object());
    f.ssst = 9;

    f.resetToDefaults(Settings(), "3.4", 0);

    EXPECT_FALSE(f.LevelOpenedArr.isSameObject(heldBefore));
    EXPECT_EQ(f.LevelOpenedArr.size(), 0u);
    EXPECT_FALSE(f.games.has(3));
    EXPECT_EQ(f.ssst, 1);
}

TEST(Configuration, AddressesAndKeysComeFromTheSettings) {
    test::TempFolder dir;
    PrivateStorage storage(dir.path());
    // The file goes into private storage before load() is called with no shipped path, so these
    // values can only come from there. What the text leaves out, such as the fallback level
    // source, is compared with the settings object instead.
    test::rawWrite(dir.path() / Settings::kFileName, [] {
        const std::string text = R"({"levelSource": {"primary": "https://levels.test/q/"},
                                     "serviceKeys": {"advertAppKey": "0a1b2c3d4", "leaderboardId": "board-1"},
                                     "endpoints": {"trackLogin": "https://track.test/login"},
                                     "referralScrambleKey": "417"})";
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }());
    const Settings settings = Settings::load({}, storage, [](const std::string&) {});

    // The defaults come first, then the four assignments in the order of the chain's steps. The
    // reset alone leaves version empty until assignDeclaration.
    RootFields f = started(settings, 1234);
    Configuration::assignDeclaration(f, "3.4");
    Configuration::assignLibraries(f, settings);
    Configuration::assignGanalytics(f, settings);
    Configuration::assignAdmob(f, settings);

    EXPECT_EQ(f.srcUrl, "https://levels.test/q/");
    EXPECT_EQ(f.new_srcUrl, settings.levelSource().fallback);
    EXPECT_EQ(f.Lead_ID, "board-1");
    // The running time is appended as a whole number, so 1234 gives "?1234".
    EXPECT_EQ(f.PromoFilePathFull, settings.endpoint("releasePromotion") + "?1234");
    EXPECT_EQ(f.version, "3.4");
    EXPECT_EQ(f.RewardPromoPath, settings.endpoint("rewardPromotion"));
    EXPECT_EQ(f.exitPromoPath1, settings.endpoint("exitPromotionFallback"));
    EXPECT_EQ(f.databaseURL_login, "https://track.test/login");
    EXPECT_EQ(f.IRONSRC_APP_KEY, "0a1b2c3d4");
    EXPECT_EQ(f.key, 417);
    EXPECT_EQ(f.constanString, "PXR_");
    EXPECT_EQ(f.refferalBonus, 2);
    EXPECT_EQ(f.game_Name, "quellmere");
}

TEST(Configuration, TheShippedSettingsGiveAThreeDigitScrambleKeyAndANineDigitAdvertKey) {
    test::TempFolder dir;
    PrivateStorage storage(dir.path());
    // The storage folder is empty, so nothing can override the shipped file and its own values are
    // tested.
    const Settings shipped =
        Settings::load(std::filesystem::path(QM_SOURCE_DIR) / "data/settings.json", storage, [](const std::string&) {});
    const auto key = Configuration::scrambleKey(shipped.referralScrambleKey());
    ASSERT_TRUE(key.has_value());
    EXPECT_GE(*key, 100);
    EXPECT_LE(*key, 999);
    const std::string advert = shipped.serviceKey("advertAppKey");
    EXPECT_EQ(advert.size(), 9u);
    // npos means that no character falls outside the set: the key consists of digits and lowercase
    // a to f only.
    EXPECT_EQ(advert.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// The whole text must be a number: a leading space or a trailing letter refuses it rather than
// yielding the 41 of "41x". Eleven digits are refused too, as they do not fit a 32-bit int.
TEST(Configuration, AScrambleKeyThatIsNoNumberIsRefused) {
    for (const char* text : {"", "abc", "41x", " 417", "99999999999"})
        EXPECT_EQ(Configuration::scrambleKey(text), std::nullopt) << text;
    EXPECT_EQ(Configuration::scrambleKey("417"), 417);
}

TEST(ComposedNames, ReachTheFamilyMembersInTheirRanges) {
    RootFields f = started();
    struct Row {
        const char* name;
        Value written;
        bool exists;
    };
    // The false rows lie just outside each family: level 0 or 51, a fourth star, an eighth hcount.
    // "L01" is refused although 01 is 1, so each member has one spelling only.
    const Row rows[] = {
        {"L23", Value(4), true},
        {"L50", Value(2.9), true},
        {"Level4star2", Value(true), true},
        {"levelfinish50", Value(1), true},
        {"hcount7", Value(true), true},
        {"p5success", Value(true), true},
        {"Hp14success", Value(true), true},
        {"loader_count3", Value(2), true},
        {"L0", Value(4), false},
        {"L51", Value(4), false},
        {"L01", Value(4), false},
        {"Level4star4", Value(true), false},
        {"Level51star1", Value(true), false},
        {"hcount8", Value(true), false},
        {"Hp15success", Value(true), false},
        {"L", Value(4), false},
        {"L-3", Value(4), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Asked before the write, so existence depends on the name alone. A refused write returns
        // false and must not create the property, which the undefined read below confirms.
        EXPECT_EQ(f.hasProperty(row.name), row.exists);
        EXPECT_EQ(f.setProperty(row.name, row.written), row.exists);
        if (!row.exists) {
            EXPECT_TRUE(f.property(row.name).isUndefined());
        }
    }
    EXPECT_EQ(f.L[23], 4);
    EXPECT_EQ(f.property("L50"), Value(2));  // an int member cuts the fraction
    EXPECT_TRUE(f.LevelStar[4][2]);
    // Written as the number 1 but read back as true: the member's own type decides what is stored.
    EXPECT_EQ(f.property("levelfinish50"), Value(true));
    EXPECT_TRUE(f.hcount[7]);
    EXPECT_TRUE(f.psuccess[5]);
    EXPECT_TRUE(f.Hpsuccess[14]);
    EXPECT_EQ(f.loader_count[3], 2);
    EXPECT_EQ(f.L[0], 0);  // never a level
}

TEST(ComposedNames, GameRecordsExistOnceWritten) {
    RootFields f = started();
    // Unlike "L23", which exists from the start, a game record is absent until it is written. It
    // then lives in games under its number, 23 here, and both ways of reading give the very object
    // that was written, not a copy.
    EXPECT_FALSE(f.hasProperty("Game23"));
    EXPECT_TRUE(f.property("Game23").isUndefined());

    Value record = Value::object();
    EXPECT_TRUE(f.setProperty("Game23", record));
    EXPECT_TRUE(f.hasProperty("Game23"));
    EXPECT_TRUE(f.property("Game23").isSameObject(record));
    EXPECT_TRUE(f.games.get(23).isSameObject(record));
}

// Presence is not truth: the members set to false or 0 here still count as present, so a caller
// that wants the value has to read it.
TEST(Presence, MarkersArePresentWhateverTheyHold) {
    RootFields f = started();
    f.glitter_on = false;
    f.databaseprogress = false;
    f.isVersionNumber = 0;
    for (const char* name : {"isVersionNumber", "isTaskCompletedshow", "databaseprogress", "glitter_on"})
        EXPECT_TRUE(f.hasProperty(name)) << name;
}

TEST(Presence, ThePanelCacheHoldsWhatTheFirstLevelStored) {
    RootFields f = started();
    // These names exist only while the cache has an entry for them. Storing two panels makes just
    // those two present; "hidden_taskpan", never stored, stays absent.
    EXPECT_FALSE(f.hasProperty("hidden_pauseMc"));
    EXPECT_FALSE(f.hasProperty("Glitter"));
    auto pause = std::make_shared<DisplayObject>();
    f.panelCache.set("hidden_pauseMc", pause);
    f.panelCache.set("Glitter", std::make_shared<DisplayObject>());
    EXPECT_TRUE(f.hasProperty("hidden_pauseMc"));
    EXPECT_TRUE(f.hasProperty("Glitter"));
    EXPECT_EQ(f.panelCache.get("hidden_pauseMc"), pause);
    EXPECT_FALSE(f.hasProperty("hidden_taskpan"));
}

}  // namespace
}  // namespace qm
