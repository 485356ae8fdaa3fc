// Game services: the offline stand-in answers "not supported" through the loop, the local
// one keeps the account in files, and scripted outcomes reach the game as the real ones would.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/services/LocalGameServices.h"
#include "platform/services/OfflineGameServices.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::EventLog;
using testing::kLimitMs;
using testing::TempFolder;

// Exercises the game services against a real temporary folder: sign-in, saved games, scores and
// scripted failures. Requests return before they are answered; the answers come through signals
// once the loop runs, and the listeners turn them into text entries in one log. The fixture's open
// builds a service on the shared folder, so opening a second one after the first has gone plays
// the part of the next run of the game. Its run empties the loop, returns the entries and clears
// them, which keeps the expected lists independent of earlier steps.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The listeners for saved games log just the names, so data and descriptions have to be checked
// through a further listener, which the tests add under the key "keep".
void listenToAll(GameServices& services, EventLog& log) {
    services.initialised.listen("log", log.note("initialised"));
    services.signInSucceeded.listen("log", log.note("signedIn"));
    services.signInFailed.listen("log", log.note("signInFailed"));
    services.signOutSucceeded.listen("log", log.note("signedOut"));
    services.playerLoaded.listen("log", [&log](const GamePlayer& p) { log.add("player", p.id); });
    services.playerLoadFailed.listen("log", log.note("playerFailed"));
    services.leaderboardClosed.listen("log", log.note("leaderboardClosed"));
    services.savedGamesLoaded.listen("log", [&log](const std::vector<SavedGame>& games) {
        std::string names;
        // Joins the names with commas in the order given: two games a and b become listed:a,b, and
        // an empty list becomes listed: with nothing after the colon.
        for (const auto& g : games) names += (names.empty() ? "" : ",") + g.name;
        log.add("listed", names);
    });
    services.savedGamesLoadFailed.listen("log", log.note("listFailed"));
    services.savedGameOpened.listen("log", [&log](const SavedGame& g) { log.add("opened", g.name); });
    services.savedGameOpenFailed.listen("log", log.note("openFailed"));
    services.savedGameCreated.listen("log", [&log](const SavedGame& g) { log.add("created", g.name); });
    services.savedGameCreateFailed.listen("log", log.note("createFailed"));
    services.savedGameSaved.listen("log", [&log](const SavedGame& g) { log.add("saved", g.name); });
    services.savedGameSaveFailed.listen("log", log.note("saveFailed"));
    services.savedGameConflict.listen("log", [&log](const SavedGame& g) { log.add("conflict", g.name); });
    services.savedGameDeleted.listen("log", log.note("deleted"));
    services.savedGameDeleteFailed.listen("log", log.note("deleteFailed"));
}

TEST(OfflineGameServices, EveryRequestIsHarmlessAndAnswersNotSupportedThroughTheLoop) {
    EventLoop loop;
    OfflineGameServices services(loop);
    EventLog log(loop);
    listenToAll(services, log);

    EXPECT_FALSE(services.isSupported());
    EXPECT_FALSE(services.leaderboardsSupported());
    EXPECT_FALSE(services.savedGamesSupported());
    EXPECT_NE(services.availability().status, PlayServicesStatus::Success);
    EXPECT_FALSE(services.availability().userRecoverable);

    const SavedGame game{"QuellmereSaveFile", "d", bytesOf("{}")};
    services.initialise(true);
    services.signIn();
    services.signOut();
    services.loadPlayer();
    EXPECT_FALSE(services.submitScore("board", 3));
    services.showLeaderboard("board");
    services.loadSavedGames(true);
    services.openSavedGame(game);
    services.createSavedGame(game.name);
    services.saveSavedGame(game);
    services.deleteSavedGame(game);
    EXPECT_TRUE(log.empty()) << "nothing may answer inside the request";

    loop.runUntilIdle(kLimitMs);
    // Eleven requests give seven answers, in the order they were made. initialise, signOut,
    // submitScore and showLeaderboard stay silent when offline, so a caller must not wait for a
    // signal from them.
    EXPECT_EQ(log.entries(), (std::vector<std::string>{"signInFailed:not supported", "playerFailed:not supported",
                                                       "listFailed:not supported", "openFailed:not supported",
                                                       "createFailed:not supported", "saveFailed:not supported",
                                                       "deleteFailed:not supported"}));
    EXPECT_FALSE(services.isSignedIn());
}

class LocalGameServicesTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalGameServices> open() {
        auto services =
            std::make_unique<LocalGameServices>(loop, folder.path(), LocalGameServicesSettings{"p-7", "Ada"});
        // Entries left by an earlier service are dropped before the new one is listened to, so a
        // test sees what this one announces.
        log.clear();
        listenToAll(*services, log);
        return services;
    }
    // Brings the service to the state most saved game tests start from. The log is cleared after
    // the loop has run, so the answers to initialise and signIn don't show up in the test's first
    // expectation.
    std::unique_ptr<LocalGameServices> openSignedIn() {
        auto services = open();
        services->initialise(true);
        services->signIn();
        loop.runUntilIdle(kLimitMs);
        log.clear();
        return services;
    }
    std::vector<std::string> run() {
        loop.runUntilIdle(kLimitMs);
        auto entries = log.entries();
        log.clear();
        return entries;
    }

    // The members are destroyed in reverse order, so the loop outlives the log built on it. The
    // services are locals of the tests and go before all three.
    EventLoop loop;
    TempFolder folder;
    EventLog log{loop};
};

TEST_F(LocalGameServicesTest, SignInNeedsTheConnectionAndIsKeptBetweenRuns) {
    {
        auto services = open();
        services->signIn();
        EXPECT_EQ(run(), std::vector<std::string>{"signInFailed:not initialised"});

        services->initialise(true);
        services->initialise(true);  // the game sets up twice per start; each answers
        // signIn is called before the initialised answers have been delivered and still succeeds:
        // a caller has to call initialise first but need not wait for its signal.
        services->signIn();
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(run(), (std::vector<std::string>{"initialised", "initialised", "signedIn"}));
        EXPECT_TRUE(services->isSignedIn());
        services->loadPlayer();
        EXPECT_EQ(run(), std::vector<std::string>{"player:p-7"});
    }
    {
        auto services = open();
        // This holds before initialise is called, so the sign-in state is already known once the
        // service has been constructed on the folder.
        EXPECT_TRUE(services->isSignedIn()) << "the account stays signed in for the next run";
        services->initialise(true);
        services->signOut();
        EXPECT_EQ(run(), (std::vector<std::string>{"initialised", "signedOut"}));
    }
    auto services = open();
    EXPECT_FALSE(services->isSignedIn());
}

TEST_F(LocalGameServicesTest, AccountRequestsWhileSignedOutFail) {
    auto services = open();
    services->initialise(true);
    run();
    const SavedGame game{"QuellmereSaveFile", "", {}};
    services->loadPlayer();
    services->loadSavedGames(true);
    services->openSavedGame(game);
    services->createSavedGame(game.name);
    services->saveSavedGame(game);
    services->deleteSavedGame(game);
    // A refused score is told by the return value alone, which is why the list below has six
    // entries for seven requests.
    EXPECT_FALSE(services->submitScore("board", 1));
    EXPECT_EQ(run(), (std::vector<std::string>{"playerFailed:not signed in", "listFailed:not signed in",
                                               "openFailed:not signed in", "createFailed:not signed in",
                                               "saveFailed:not signed in", "deleteFailed:not signed in"}));
    EXPECT_FALSE(services->isSignedIn());
}

TEST_F(LocalGameServicesTest, SavedGamesNeedToBeEnabledAtInitialisation) {
    auto services = open();
    // Sign-in works without saved games enabled, so the failure below comes from this flag and not
    // from a missing player.
    services->initialise(false);
    services->signIn();
    run();
    services->loadSavedGames(true);
    EXPECT_EQ(run(), std::vector<std::string>{"listFailed:saved games not enabled"});
}

TEST_F(LocalGameServicesTest, SavedGameLifecycleKeepsDataByteExactAcrossRuns) {
    // Bytes that a text format would mangle: a newline, a zero, a high byte.
    const std::vector<std::uint8_t> data{'{', '\n', 0x00, 0xFF, '"', '}'};
    {
        auto services = openSignedIn();
        services->loadSavedGames(true);
        EXPECT_EQ(run(), std::vector<std::string>{"listed:"}) << "no saved game is a success with an empty list";

        SavedGame created;
        // A second listener under its own key runs beside the logging one and copies the game out,
        // since the log keeps just the name.
        services->savedGameCreated.listen("keep", [&](const SavedGame& g) { created = g; });
        services->createSavedGame("QuellmereSaveFile");
        EXPECT_EQ(run(), std::vector<std::string>{"created:QuellmereSaveFile"});
        EXPECT_TRUE(created.data.empty());

        created.description = "Saved game of 1000";
        created.data = data;
        services->saveSavedGame(created);
        EXPECT_EQ(run(), std::vector<std::string>{"saved:QuellmereSaveFile"});
    }
    auto services = openSignedIn();
    std::vector<SavedGame> listed;
    // The new service has the folder as its sole link to the first, so what it lists and opens was
    // read back from disk.
    services->savedGamesLoaded.listen("keep", [&](const std::vector<SavedGame>& games) { listed = games; });
    services->loadSavedGames(true);
    EXPECT_EQ(run(), std::vector<std::string>{"listed:QuellmereSaveFile"});
    // Stops the test here if the list is empty, as the next lines index into it.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].description, "Saved game of 1000");

    SavedGame opened;
    services->savedGameOpened.listen("keep", [&](const SavedGame& g) { opened = g; });
    services->openSavedGame(listed[0]);
    EXPECT_EQ(run(), std::vector<std::string>{"opened:QuellmereSaveFile"});
    EXPECT_EQ(opened.data, data);
    EXPECT_EQ(opened.description, "Saved game of 1000");

    // Creating the name again opens the stored copy rather than blanking it.
    SavedGame again;
    services->savedGameCreated.listen("keep", [&](const SavedGame& g) { again = g; });
    services->createSavedGame("QuellmereSaveFile");
    run();
    EXPECT_EQ(again.data, data);

    // The four requests are queued together and answered in order, each seeing the effect of those
    // before it: the first delete succeeds, the list is then empty, and the second delete and the
    // open find nothing.
    services->deleteSavedGame(opened);
    services->loadSavedGames(true);
    services->deleteSavedGame(opened);
    services->openSavedGame(opened);
    EXPECT_EQ(run(), (std::vector<std::string>{"deleted:QuellmereSaveFile", "listed:",
                                               "deleteFailed:no such saved game", "openFailed:no such saved game"}));
}

TEST_F(LocalGameServicesTest, NamesThatCouldLeaveTheFolderAreRefused) {
    auto services = openSignedIn();
    // The 101 characters are one more than the longest name accepted further down, which has 100.
    // The last entry is built with a length of 5 so that its zero byte is part of the name instead
    // of ending it.
    const std::vector<std::string> bad = {
        "", "../escape", "a/b", "a b", "caf\xc3\xa9", "a%2Eb", std::string(101, 'x'), std::string("nul\0x", 5)};
    for (const auto& name : bad) {
        // Both ways of writing a file are tried, because a save can bring in a new name without a
        // create before it.
        services->createSavedGame(name);
        services->saveSavedGame(SavedGame{name, "", bytesOf("x")});
        EXPECT_EQ(run(), (std::vector<std::string>{"createFailed:invalid saved game name",
                                                   "saveFailed:invalid saved game name"}))
            << "name: " << name;
    }
    // Joined to the folder without a check, "../escape" would have ended up at this path.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape"));

    // The service's own punctuation is allowed ("." and ".." included) and still lands
    // inside the folder as one plain file.
    for (const std::string& name : std::vector<std::string>{"save.v1~2", "..", "..~", std::string(100, 'y')}) {
        services->createSavedGame(name);
        EXPECT_EQ(run(), std::vector<std::string>{"created:" + name});
    }
    services->loadSavedGames(true);
    // The list comes sorted by name, not by creation: save.v1~2 was made first but is third. The
    // refused names are absent, so they left nothing behind that is listed.
    EXPECT_EQ(run(), std::vector<std::string>{"listed:..,..~,save.v1~2," + std::string(100, 'y')});
    // The walk doesn't go into subfolders and needn't: a name that had made one would show up here
    // as an entry that is not a regular file.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().parent_path(), folder.path());
        EXPECT_TRUE(entry.is_regular_file());
    }
}

TEST_F(LocalGameServicesTest, ScriptedOutcomesDecideTheNextRequestOnly) {
    struct Case {
        GameServicesRequest request;
        ScriptedOutcome outcome;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {GameServicesRequest::SignIn, ScriptedOutcome::Error, {"signInFailed:boom"}},
        {GameServicesRequest::LoadPlayer, ScriptedOutcome::Error, {"playerFailed:boom"}},
        {GameServicesRequest::LoadSavedGames, ScriptedOutcome::Error, {"listFailed:boom"}},
        {GameServicesRequest::OpenSavedGame, ScriptedOutcome::Error, {"openFailed:boom"}},
        {GameServicesRequest::CreateSavedGame, ScriptedOutcome::Error, {"createFailed:boom"}},
        {GameServicesRequest::SaveSavedGame, ScriptedOutcome::Error, {"saveFailed:boom"}},
        {GameServicesRequest::SaveSavedGame, ScriptedOutcome::Conflict, {"conflict:QuellmereSaveFile"}},
        {GameServicesRequest::DeleteSavedGame, ScriptedOutcome::Error, {"deleteFailed:boom"}},
    };
    auto services = openSignedIn();
    const SavedGame stored{"QuellmereSaveFile", "cloud", bytesOf("{\"LearderValue\":9}")};
    const SavedGame mine{"QuellmereSaveFile", "local", bytesOf("{\"LearderValue\":2}")};
    // Turns an enumerator into the matching call so that the table can drive it. Requests on a
    // saved game use the local copy, whose bytes differ from the stored ones, so an overwrite
    // would be noticed.
    auto issue = [&](GameServicesRequest request) {
        switch (request) {
            case GameServicesRequest::SignIn:
                return services->signIn();
            case GameServicesRequest::LoadPlayer:
                return services->loadPlayer();
            case GameServicesRequest::LoadSavedGames:
                return services->loadSavedGames(true);
            case GameServicesRequest::OpenSavedGame:
                return services->openSavedGame(mine);
            case GameServicesRequest::CreateSavedGame:
                return services->createSavedGame(mine.name);
            case GameServicesRequest::SaveSavedGame:
                return services->saveSavedGame(mine);
            case GameServicesRequest::DeleteSavedGame:
                return services->deleteSavedGame(mine);
        }
    };
    for (const auto& c : cases) {
        // Stored afresh for each pass, because the last request of a pass goes through: after a
        // save pass the folder holds the local copy, and the next comparison would fail.
        services->saveSavedGame(stored);
        run();
        // Scripted after the save above has been answered; in the save passes that save would
        // otherwise be the next request and use up the outcome.
        ASSERT_TRUE(services->scriptNext(c.request, c.outcome, "boom"));
        issue(c.request);
        EXPECT_EQ(run(), c.expected);

        // The stored copy is untouched by a failed or conflicting request.
        SavedGame opened;
        services->savedGameOpened.listen("keep", [&](const SavedGame& g) { opened = g; });
        // The local copy is passed in, yet the stored bytes come back, so opening goes by the
        // name. In the sign-in pass this also shows that a failed sign-in leaves the player signed
        // in, since opening needs that.
        services->openSavedGame(mine);
        run();
        // The listener refers to a variable that ends with this pass. Left in place, it would
        // write to that dead variable in the next one, where listening again under the same key
        // would not replace it.
        services->savedGameOpened.remove("keep");
        EXPECT_EQ(opened.data, stored.data);

        // The one after goes through as usual.
        issue(c.request);
        const auto after = run();
        ASSERT_EQ(after.size(), 1u);
        // The success entry differs from request to request, so the check is that there is exactly
        // one answer and that it lacks the scripted text.
        EXPECT_EQ(after[0].find("boom"), std::string::npos) << after[0];
    }
    // A conflict can be scripted for a save but not for an open; the refusal is told by the return
    // value.
    EXPECT_FALSE(services->scriptNext(GameServicesRequest::OpenSavedGame, ScriptedOutcome::Conflict));
}

TEST_F(LocalGameServicesTest, LeaderboardKeepsTheBestScoreBetweenRuns) {
    {
        auto services = openSignedIn();
        EXPECT_TRUE(services->submitScore("CgkI-board", 4));
        // A lower score is accepted, not refused, but doesn't replace the better one: after 4 and
        // then 2 the best score stays 4.
        EXPECT_TRUE(services->submitScore("CgkI-board", 2));
        EXPECT_FALSE(services->submitScore("", 2));
        services->showLeaderboard("CgkI-board");
        // The two accepted scores leave no entry here: submitting has no signal, and its result is
        // the return value.
        EXPECT_EQ(run(), std::vector<std::string>{"leaderboardClosed:CgkI-board"});
    }
    auto services = open();
    // Read before initialise, so the score must come from the files of the earlier run.
    EXPECT_EQ(services->bestScore("CgkI-board"), 4);
    services->initialise(true);
    run();
    services->showLeaderboard("CgkI-board");  // signed in from the last run
    EXPECT_EQ(run(), std::vector<std::string>{"leaderboardClosed:CgkI-board"});
}

TEST_F(LocalGameServicesTest, DamagedFilesAreSkippedNotFatal) {
    {
        // Three kinds of damage: an account file that doesn't parse, a saved game without its
        // header line, and one whose header names "elsewhere" although the file is called "other".
        // The streams are temporaries, so each file is closed and complete before the service
        // opens the folder.
        std::ofstream(folder.path() / "gameservices.json") << "{not json";
        std::ofstream(folder.path() / "savedgame-broken.qsg") << "no header line";
        std::ofstream(folder.path() / "savedgame-other.qsg") << "{\"name\":\"elsewhere\",\"description\":\"\"}\nX";
    }
    auto services = open();
    EXPECT_FALSE(services->isSignedIn());
    services->initialise(true);
    services->signIn();
    services->loadSavedGames(true);
    services->openSavedGame(SavedGame{"broken", "", {}});
    // Damage looks the same as absence: the account starts signed out but can sign in, and the
    // broken game is neither listed nor opened.
    EXPECT_EQ(run(), (std::vector<std::string>{"initialised", "signedIn", "listed:", "openFailed:no such saved game"}));
}

TEST_F(LocalGameServicesTest, AnswersStillQueuedWhenTheServiceGoesAreDropped) {
    auto services = open();
    services->initialise(true);
    services->signIn();
    // Destroys the service while two answers are still queued on the loop, which lives on. Running
    // them must neither reach the listeners nor touch the destroyed object.
    services.reset();
    loop.runUntilIdle(kLimitMs);
    EXPECT_TRUE(log.empty());
}

TEST_F(LocalGameServicesTest, AHandlerAddedAfterTheRequestButBeforeDeliveryHearsTheAnswer) {
    // As on the device: whoever listens when the answer arrives gets it.
    auto services = std::make_unique<LocalGameServices>(loop, folder.path());
    services->initialise(true);
    int heard = 0;
    services->initialised.listen("late", [&]() { ++heard; });
    services->initialised.listen("late", [&]() { heard += 100; });  // same key: no second call
    loop.runUntilIdle(kLimitMs);
    // The sum tells the cases apart: 0 would mean that listeners are fixed when the request is
    // made, 100 that the second replaced the first, and 101 that both ran.
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace qm
