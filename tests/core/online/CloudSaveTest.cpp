// The cloud copy of the save record: what goes up, a cloud ahead taken at the start and
// offered after it, a damaged cloud record, a failed list, and a second device taking the progress.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/subsystems/OnlineServices.h"
#include "platform/display/TextField.h"
#include "tests/core/online/OnlinePlay.h"

namespace qm {
namespace {

using namespace qm::testing;

constexpr const char* kBackup = "quellmere.conf.beforecloud";

// A returning player at the title, signed in since an earlier run (the account's state is
// read when the services are made, so accountSignedIn comes before the harness), the
// automatic first check given time to end.
GameRoot& signedInAtTitle(GameHarness& game, const Value& record) {
    GameRoot& root = toTitle(game, record);
    game.loop.runFor(4000);
    return root;
}

TEST(CloudSave, TheRecordGoesUpAfterSignInAndAfterAChange) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    GameRoot& root = signedInAtTitle(game, playerWithLevels(4));
    auto uploaded = cloudGame(folder);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->description, "Saved game of 1000");
    EXPECT_EQ(cloudRecord(folder).get("tcoin").asInt(), 40);

    root.NewTotalHintCount = 23;
    root.store(root.fields().NewTotalHintCount);
    root.online().CheckNetBeforeSave();
    game.loop.runFor(1000);
    EXPECT_EQ(cloudRecord(folder).get("NewTotalHintCount").asInt(), 23);
    EXPECT_FALSE(root.LoadAndSave);
    EXPECT_NEAR(root.find("saveMc")->x(), -100, 1e-9) << "the badge went out again";
}

TEST(CloudSave, NothingGoesUpWithoutTheNetwork) {
    TestFolder folder;
    HarnessOptions options = localServices();
    options.local.online = false;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), options);
    GameRoot& root = signedInAtTitle(game, playerWithLevels(4));
    root.online().CheckNetBeforeSave();
    game.loop.runFor(5000);
    EXPECT_TRUE(root.isConnectedToGames);
    EXPECT_FALSE(cloudGame(folder));
    EXPECT_FALSE(root.LoadAndSave);
}

struct ChoiceCase {
    const char* name;
    const char* button;
    int levelsAfter;  // on this device and in the cloud
};

class CloudAhead : public ::testing::TestWithParam<ChoiceCase> {};

Value cloudWithNineLevels() {
    Value cloud = playerWithLevels(9, 55);
    Value completed = Value::object();
    completed.set("Game9", Value(true));
    cloud.set("completed", completed);
    return cloud;
}

// The first check of a start finds the cloud ahead (the player went on on another device):
// its record is taken without a question, written, counted on the title and the
// leaderboard, and this device's record is kept beside the save file.
TEST(CloudSave, TheFirstCheckTakesACloudAhead) {
    TestFolder folder;
    putCloudRecord(folder, cloudWithNineLevels());
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    GameRoot& root = signedInAtTitle(game, playerWithLevels(4));

    EXPECT_FALSE(shown(root, "SYNC_POP")) << "no question";
    EXPECT_EQ(root.LearderValue, 9);
    EXPECT_EQ(root.NewTotalHintCount, 55);
    EXPECT_EQ(game.record().get("LearderValue").asInt(), 9);
    EXPECT_TRUE(game.record().get("completed").get("Game9").asBool());
    EXPECT_EQ(game.storage.readValue(kBackup).value.get("LearderValue").asInt(), 4);
    EXPECT_EQ(cloudRecord(folder).get("NewTotalHintCount").asInt(), 55);
    EXPECT_EQ(root.findAs<TextField>("game_select.game1.ltxt1")->text(), "01");
    EXPECT_EQ(game.services.local.gameServices->bestScore("example-leaderboard"), 9);
}

// Another device puts a record with more completed levels into the cloud after this start's
// check: the next change asks, and the player's confirmed choice decides which record both
// places keep.
TEST_P(CloudAhead, ThePlayerChoosesAndBothPlacesAgree) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    GameRoot& root = signedInAtTitle(game, playerWithLevels(4));
    putCloudRecord(folder, cloudWithNineLevels());
    root.online().CheckNetBeforeSave();
    game.loop.runFor(1000);

    ASSERT_TRUE(shown(root, "SYNC_POP"));
    EXPECT_EQ(frameOf(root, "SYNC_POP.cloud_alert"), 2);
    EXPECT_EQ(root.LearderValue, 4) << "nothing replaced before the player chose";
    EXPECT_EQ(game.record().get("LearderValue").asInt(), 4);
    EXPECT_EQ(root.findAs<TextField>("SYNC_POP.lvl_count")->text(), "9");
    EXPECT_EQ(root.findAs<TextField>("SYNC_POP.lvl_count_local")->text(), "4");

    tap(game, std::string("SYNC_POP.") + GetParam().button);
    ASSERT_TRUE(shown(root, "SYNC_POP.alert"));
    tap(game, "SYNC_POP.alert.no");
    EXPECT_FALSE(shown(root, "SYNC_POP.alert"));
    EXPECT_EQ(root.CloudOrLocal, 0);
    tap(game, std::string("SYNC_POP.") + GetParam().button);
    tap(game, "SYNC_POP.alert.yes");
    game.loop.runFor(3000);

    EXPECT_FALSE(shown(root, "SYNC_POP"));
    EXPECT_EQ(root.LearderValue, GetParam().levelsAfter);
    EXPECT_EQ(game.record().get("LearderValue").asInt(), GetParam().levelsAfter);
    EXPECT_EQ(cloudRecord(folder).get("LearderValue").asInt(), GetParam().levelsAfter);
    const bool tookCloud = GetParam().levelsAfter == 9;
    EXPECT_EQ(root.NewTotalHintCount, tookCloud ? 55 : 10);
    EXPECT_EQ(game.record().get("completed").get("Game9").asBool(), tookCloud);
    EXPECT_EQ(cloudRecord(folder).get("completed").get("Game9").asBool(), tookCloud);
    // The local record was kept before it was replaced.
    EXPECT_EQ(game.storage.readValue(kBackup).value.get("LearderValue").asInt(), tookCloud ? 4 : 0);
    // The title's chapter card and the leaderboard count what the kept record holds, at once.
    EXPECT_EQ(root.findAs<TextField>("game_select.game1.ltxt1")->text(), tookCloud ? "01" : "00");
    EXPECT_EQ(game.services.local.gameServices->bestScore("example-leaderboard"), GetParam().levelsAfter);
}

INSTANTIATE_TEST_SUITE_P(Choices, CloudAhead,
                         ::testing::Values(ChoiceCase{"TakeTheCloud", "LoadcloudSave", 9},
                                           ChoiceCase{"KeepThisDevice", "LoadlocalSave", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Later automatic saves with the cloud ahead ask no more in this run and upload nothing;
// the settings' cloud button shows both records again, and its close button changes nothing.
TEST(CloudSave, AskedOnceARunUntilTheCloudButton) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    GameRoot& root = signedInAtTitle(game, playerWithLevels(4));
    putCloudRecord(folder, playerWithLevels(9));
    root.online().CheckNetBeforeSave();
    game.loop.runFor(1000);
    ASSERT_TRUE(shown(root, "SYNC_POP"));
    tap(game, "SYNC_POP.btnClose");
    EXPECT_FALSE(shown(root, "SYNC_POP"));

    root.online().CheckNetBeforeSave();
    game.loop.runFor(3000);
    EXPECT_FALSE(shown(root, "SYNC_POP"));
    EXPECT_FALSE(root.LoadAndSave);
    EXPECT_EQ(cloudRecord(folder).get("LearderValue").asInt(), 9);

    root.online().CheckSnapShots();
    EXPECT_TRUE(shown(root, "RT_POP"));
    game.loop.runFor(1000);
    ASSERT_TRUE(shown(root, "SYNC_POP"));
    EXPECT_FALSE(shown(root, "RT_POP"));
    EXPECT_EQ(frameOf(root, "SYNC_POP.cloud_alert"), 1);
    EXPECT_FALSE(shown(root, "SYNC_POP.alert"));
    EXPECT_EQ(root.LearderValue, 4);
}

// A cloud ahead found during a level is not offered there; leaving the level offers it.
TEST(CloudSave, NotOfferedInsideALevel) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    GameRoot& root = toTitle(game, playerWithLevels(4));
    game.loop.runFor(4000);
    putCloudRecord(folder, playerWithLevels(9));  // another device, after this start's check
    tap(game, "game_select.game1.levelse1");
    tap(game,
        root.find("mMc2.levePanel.levels1.lpan.L1") ? "mMc2.levePanel.levels1.lpan.L1" : "mMc2.levePanel.levels1.L1");
    ASSERT_TRUE(game.loop.runUntil([&] { return root.levelAttached(); }, 10000));

    root.online().CheckNetBeforeSave();
    game.loop.runFor(2000);
    EXPECT_FALSE(shown(root, "SYNC_POP"));
    EXPECT_FALSE(root.LoadAndSave);
    EXPECT_EQ(cloudRecord(folder).get("LearderValue").asInt(), 9) << "nothing went up over it";

    root.MainMenu();
    game.loop.runFor(2000);
    EXPECT_FALSE(root.levelAttached());
    EXPECT_TRUE(shown(root, "SYNC_POP"));
}

struct DamageCase {
    const char* name;
    std::string data;
};

std::string withKey(const char* key, const Value& value) {
    Value record = playerWithLevels(9);
    record.set(key, value);
    return *toJsonText(record);
}

std::string withoutTcoin() {
    Value record = playerWithLevels(9);
    record.erase("tcoin");
    return *toJsonText(record);
}

class DamagedCloud : public ::testing::TestWithParam<DamageCase> {};

// A cloud record the restore would take only in part never replaces the local one, and
// nothing is written over it either; no path is left waiting.
TEST_P(DamagedCloud, IsRefusedAndTheLocalRecordKept) {
    TestFolder folder;
    putCloudData(folder, GetParam().data);
    const auto cloudBefore = servicesOf(folder).readBytes(savedGameFileName(kCloudName));
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    GameRoot& root = signedInAtTitle(game, playerWithLevels(4));

    root.online().CheckNetBeforeSave();
    game.loop.runFor(2000);
    EXPECT_FALSE(root.LoadAndSave);
    root.online().CheckSnapShots();
    game.loop.runFor(2000);

    EXPECT_FALSE(shown(root, "SYNC_POP"));
    EXPECT_EQ(root.LearderValue, 4);
    EXPECT_EQ(game.record().get("LearderValue").asInt(), 4);
    EXPECT_FALSE(game.storage.exists(kBackup));
    EXPECT_EQ(servicesOf(folder).readBytes(savedGameFileName(kCloudName)), cloudBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedCloud,
    ::testing::Values(DamageCase{"NotJson", "{\"LearderValue\": 9, \"tcoin\""}, DamageCase{"NotAMap", "[1, 2, 3]"},
                      DamageCase{"NoTcoin", withoutTcoin()}, DamageCase{"LevelOutOfRange", withKey("ssst", Value(99))},
                      DamageCase{"WrongKind", withKey("NewTotalHintCount", Value("many"))},
                      DamageCase{"ListWhereAMapBelongs", withKey("completed", Value::array())},
                      // Values no genuine record holds: the wallet never goes below 0, and no
                      // count leaves 32 bits.
                      DamageCase{"NegativeHints", withKey("NewTotalHintCount", Value(-5))},
                      DamageCase{"SkipsPastAnyCount", withKey("NewTotalSkipCount", Value(1e308))},
                      DamageCase{"NegativeKeys", withKey("NewTotalKeyCount", Value(-0.5))},
                      DamageCase{"NegativeVideos", withKey("TotalGemCount", Value(-1))},
                      DamageCase{"NegativeLegacyCoins", withKey("tcoin", Value(-40))},
                      DamageCase{"NegativeStartCount", withKey("SessionNumber", Value(-1))},
                      DamageCase{"MoreLevelsThanTheGameHas", withKey("LearderValue", Value(51))},
                      DamageCase{"NegativeHintsSpentInALevel",
                                 withKey("SpentCount", Value::array({Value(""), Value(2), Value(-3)}))},
                      DamageCase{"LevelCountAsAHugeText", withKey("LearderValue", Value("1e308"))}),
    [](const auto& info) { return std::string(info.param.name); });

struct MergeCase {
    const char* name;
    const char* lost;     // the key damage took out of the cloud record
    const char* renamed;  // what it became, if anything
    Value local;          // the key's value on this device
    Value afterwards;     // the key's value once the cloud record is taken (undefined: absent)
};

class CloudLacksKeys : public ::testing::TestWithParam<MergeCase> {};

// A cloud record that lost keys (a bit flip renamed one) is merged key by key: a key it lacks
// keeps this device's value in the fields, in the record written and at the next start; the
// record it replaced stays beside it. The don't-ask-again flags follow the cloud record.
TEST_P(CloudLacksKeys, KeepsThisDevicesValueOfEveryKeyItLacks) {
    const MergeCase& c = GetParam();
    TestFolder folder;
    Value cloud = playerWithLevels(9, 55);
    cloud.erase(c.lost);
    if (c.renamed) cloud.set(c.renamed, Value(true));
    putCloudRecord(folder, cloud);
    accountSignedIn(folder, true);
    Value local = playerWithLevels(4);
    local.set(c.lost, c.local);
    {
        GameHarness game(folder.path(), localServices());
        GameRoot& root = signedInAtTitle(game, local);
        EXPECT_EQ(root.LearderValue, 9) << "the cloud's progress was taken";
        EXPECT_EQ(root.NewTotalHintCount, 55);
        EXPECT_EQ(game.record().get(c.lost), c.afterwards);
        if (c.renamed) {
            EXPECT_TRUE(game.record().get(c.renamed).asBool()) << "an unknown key is kept, read by nobody";
        }
        EXPECT_EQ(game.storage.readValue(kBackup).value.get(c.lost), c.local) << "the replaced record is kept";
        EXPECT_EQ(game.storage.readValue(kBackup).value.get("LearderValue").asInt(), 4);
    }
    GameHarness again(folder.path(), localServices());
    GameRoot& root = toTitle(again, again.record());
    EXPECT_EQ(root.LearderValue, 9);
    EXPECT_EQ(again.record().get(c.lost), c.afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CloudLacksKeys,
    ::testing::Values(MergeCase{"LanguageScreenSeenRenamed", "LangPanelSaw", "LengPanelSaw", Value(true), Value(true)},
                      MergeCase{"LanguageLost", "Language", nullptr, Value("french"), Value("french")},
                      MergeCase{"MusicSwitchLost", "bgsoundon", nullptr, Value(false), Value(false)},
                      MergeCase{"DontAskAgainFollowsTheCloud", "dontshow_skipvar", nullptr, Value(true), Value()}),
    [](const auto& info) { return std::string(info.param.name); });

// The account's list fails: with no saved game known in this run nothing is created, so a
// cloud record with more progress is not overwritten; once a list succeeded, a failed one
// opens the game it found.
TEST(CloudSave, AFailedListIsNotAnEmptyOne) {
    TestFolder folder;
    putCloudRecord(folder, playerWithLevels(9));
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    game.services.local.gameServices->scriptNext(GameServicesRequest::LoadSavedGames, ScriptedOutcome::Error);
    GameRoot& root = toTitle(game, playerWithLevels(4));
    game.loop.runFor(4000);
    EXPECT_FALSE(shown(root, "SYNC_POP"));
    EXPECT_EQ(cloudRecord(folder).get("LearderValue").asInt(), 9);
    EXPECT_FALSE(root.LoadAndSave);

    root.online().CheckSnapShots();  // a list that works: the game is known from now on
    game.loop.runFor(1000);
    tap(game, "SYNC_POP.btnClose");
    game.services.local.gameServices->scriptNext(GameServicesRequest::LoadSavedGames, ScriptedOutcome::Error);
    root.online().CheckSnapShots();
    game.loop.runFor(1000);
    EXPECT_TRUE(shown(root, "SYNC_POP")) << "the known game was opened";
}

// The save goes to the account from one device and comes back on another (a new data
// folder, the same account) at its first start there.
TEST(CloudSave, TheProgressComesBackOnASecondDevice) {
    TestFolder folder;
    {
        accountSignedIn(folder, true);
        GameHarness first(folder.path(), localServices());
        signedInAtTitle(first, playerWithLevels(6, 31));
        ASSERT_EQ(cloudRecord(folder).get("LearderValue").asInt(), 6);
    }
    std::filesystem::remove_all(folder.path() / "private");

    GameHarness second(folder.path(), localServices());
    GameRoot& root = signedInAtTitle(second, playerWithLevels(0));
    EXPECT_FALSE(shown(root, "SYNC_POP"));
    EXPECT_EQ(root.LearderValue, 6);
    EXPECT_EQ(root.NewTotalHintCount, 31);
    EXPECT_EQ(second.record().get("LearderValue").asInt(), 6);
}

}  // namespace
}  // namespace qm
