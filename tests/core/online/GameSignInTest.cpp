// Game-services sign-in: the silent one of a returning player, the one the player asks for,
// the account switch, the leaderboard and a device without game services.
#include <gtest/gtest.h>

#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/OnlineServices.h"
#include "tests/core/online/OnlinePlay.h"

namespace qm {
namespace {

using namespace qm::testing;

constexpr const char* kBoard = "example-leaderboard";  // data/settings.json

// Counts the cloud checks that reached the account (each one lists its saved games).
int countLists(GameHarness& game, int& lists) {
    game.services.gameServices->savedGamesLoaded.listen("test", [&lists](const std::vector<SavedGame>&) { ++lists; });
    game.services.gameServices->savedGamesLoadFailed.listen("test", [&lists](const std::string&) { ++lists; });
    return lists;
}

struct SilentCase {
    const char* name;
    bool checkedInAnEarlierRun;  // CloudCheck1 in the record
};

class SilentSignIn : public ::testing::TestWithParam<SilentCase> {};

// The set-up runs at "ganalytics" and again at "Title1": two signed-in reports, one score,
// one automatic cloud check, whatever CloudCheck1 the record brought.
TEST_P(SilentSignIn, TwoInitialisedEventsSubmitOnceAndCheckOnce) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    int lists = 0;
    countLists(game, lists);
    Value record = playerWithLevels(4);
    if (GetParam().checkedInAnEarlierRun) record.set("CloudCheck1", Value(true));
    GameRoot& root = toTitle(game, record);
    game.loop.runFor(4000);

    EXPECT_TRUE(root.isConnectedToGames);
    EXPECT_FALSE(root.isSignInFailed);
    EXPECT_EQ(game.services.local.gameServices->bestScore(kBoard), 4);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(cloudRecord(folder).get("LearderValue").asInt(), 4)
        << "the first check uploads an equal or better local record";
    EXPECT_FALSE(shown(root, "loginpopup"));
}

INSTANTIATE_TEST_SUITE_P(Runs, SilentSignIn,
                         ::testing::Values(SilentCase{"FirstCheckEver", false}, SilentCase{"CheckedBefore", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Right after installation the first set-up reports nothing; the title's does.
TEST(SignIn, FirstStartAfterInstallationReportsAtTheTitleOnly) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    game.writeRecord(titleRecord());
    GameRoot& root = game.start();
    ASSERT_TRUE(game.loop.runUntil([&] { return root.currentFrameLabel() == "promote"; }, kTitle));
    EXPECT_FALSE(root.isConnectedToGames);
    game.loop.runFor(kTitle + 1000);
    EXPECT_TRUE(root.isConnectedToGames);
    EXPECT_EQ(root.SignInSessionNumber, 1u);
}

struct AskedCase {
    const char* name;
    bool granted;
};

class AskedSignIn : public ::testing::TestWithParam<AskedCase> {};

TEST_P(AskedSignIn, ThePromptGoesAtOnceAndOnlyAGrantChangesTheFlags) {
    TestFolder folder;
    GameHarness game(folder.path(), localServices());
    GameRoot& root = toTitle(game, playerWithLevels(5));
    EXPECT_TRUE(root.isSignInFailed);
    if (!GetParam().granted)
        game.services.local.gameServices->scriptNext(GameServicesRequest::SignIn, ScriptedOutcome::Error, "cancelled");
    root.online().loginpopup();
    ASSERT_TRUE(shown(root, "loginpopup"));
    tap(game, "loginpopup.loginBtn");
    EXPECT_FALSE(shown(root, "loginpopup"));
    game.loop.runFor(4000);

    EXPECT_EQ(root.isConnectedToGames, GetParam().granted);
    EXPECT_EQ(root.isSignInFailed, !GetParam().granted);
    EXPECT_EQ(game.services.local.gameServices->bestScore(kBoard).has_value(), GetParam().granted);
    EXPECT_EQ(cloudGame(folder).has_value(), GetParam().granted) << "the first sign-in of a run checks the cloud";
}

INSTANTIATE_TEST_SUITE_P(Answers, AskedSignIn,
                         ::testing::Values(AskedCase{"Granted", true}, AskedCase{"Refused", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching account: signed out, then the picker 250 ms later; the player backs out of it.
// Signing in again later sends no score and starts no second cloud check in this run.
TEST(SignIn, SignedOutLaterKeepsTheRunsMarks) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    int lists = 0;
    countLists(game, lists);
    GameRoot& root = toTitle(game, playerWithLevels(4));
    game.loop.runFor(4000);
    ASSERT_TRUE(root.online().gamesSignedIn());

    game.services.local.gameServices->scriptNext(GameServicesRequest::SignIn, ScriptedOutcome::Error, "picker closed");
    root.online().signout();
    game.loop.runFor(1000);
    EXPECT_FALSE(root.online().gamesSignedIn());
    EXPECT_TRUE(root.isSignInFailed);
    EXPECT_TRUE(root.isConnectedToGames) << "signed in once in this run";

    root.LearderValue = 9;
    root.online().login();
    game.loop.runFor(4000);
    EXPECT_FALSE(root.isSignInFailed);
    EXPECT_EQ(game.services.local.gameServices->bestScore(kBoard), 4);
    EXPECT_EQ(lists, 1);
}

TEST(Leaderboard, TakesTheCountAndShowsWhileSignedIn) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    GameRoot& root = toTitle(game, playerWithLevels(4));
    game.loop.runFor(4000);

    root.LearderValue = 7;
    root.online().submitScore();
    EXPECT_EQ(game.services.local.gameServices->bestScore(kBoard), 7);
    EXPECT_TRUE(root.sharedobj3.get("LearderValue").isNumeric()) << "the restore reads the count back";
    root.online().showLeaderBoard();
    EXPECT_EQ(game.services.local.gameServices->leaderboardScreens(), std::vector<std::string>{kBoard});
    EXPECT_FALSE(shown(root, "loginpopup"));

    game.services.local.gameServices->signOut();
    game.loop.runFor(0);
    root.online().showLeaderBoard();
    EXPECT_TRUE(shown(root, "loginpopup")) << "signed out: the sign-in prompt instead";
}

// A completion sends the new count while signed in, and only then.
TEST(Leaderboard, ACompletionSendsTheNewCountWhileSignedIn) {
    TestFolder folder;
    accountSignedIn(folder, true);
    GameHarness game(folder.path(), localServices());
    Value record = playerWithLevels(4);
    Value completed = Value::object();
    for (const char* level : {"Game1", "Game2", "Game3", "Game4"}) completed.set(level, Value(true));
    record.set("completed", completed);
    GameRoot& root = toTitle(game, record);
    game.loop.runFor(4000);

    root.catalogue().shared_object(5, 0);
    game.loop.runFor(1000);
    EXPECT_EQ(root.LearderValue, 5);
    EXPECT_EQ(game.services.local.gameServices->bestScore(kBoard), 5);

    game.services.local.gameServices->signOut();
    game.loop.runFor(0);
    root.catalogue().shared_object(6, 0);
    game.loop.runFor(1000);
    EXPECT_EQ(root.LearderValue, 6);
    EXPECT_EQ(game.services.local.gameServices->bestScore(kBoard), 5);
}

// Without game services nothing blocks: the prompt's button only closes it, the cloud and
// the leaderboard do nothing, and the save record stays as it was.
TEST(SignIn, OfflineDeviceGoesOnWithoutGameServices) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, playerWithLevels(4));
    const Value before = game.record();
    root.online().showLeaderBoard();
    ASSERT_TRUE(shown(root, "loginpopup"));
    tap(game, "loginpopup.loginBtn");
    EXPECT_FALSE(shown(root, "loginpopup"));
    root.online().CheckNetBeforeSave();
    root.online().CheckSnapShots();
    game.loop.runFor(25000);
    EXPECT_FALSE(root.isConnectedToGames);
    EXPECT_FALSE(root.online().gamesSignedIn());
    EXPECT_FALSE(shown(root, "SYNC_POP"));
    EXPECT_FALSE(root.LoadAndSave);
    EXPECT_EQ(game.record().get("LearderValue"), before.get("LearderValue"));
    EXPECT_EQ(root.currentLabel(), "Title");
}

}  // namespace
}  // namespace qm
