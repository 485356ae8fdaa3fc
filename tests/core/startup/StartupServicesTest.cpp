// What steps 4 to 9 start in the other subsystems, seen through the local services, and what
// they leave on the root for later screens.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/GameRoot.h"
#include "core/RootFrames.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::returningRecord;
using testing::TestFolder;

// Options with the local services switched on. Tests that need more change the returned copy
// before they build the harness, which takes the options in its constructor.
HarnessOptions local() {
    HarnessOptions o;
    o.localServices = true;
    return o;
}

// failCheck is separate from availability so that a failing check can be combined with an update
// that is available: the failure alone must then keep updatesStarted at 0.
struct UpdateCase {
    const char* name;
    UpdateAvailability availability;
    bool failCheck;
    int updatesStarted;
};

class InAppUpdate : public ::testing::TestWithParam<UpdateCase> {};

// The update check never holds up the chain; only an available update starts the store's flow.
TEST_P(InAppUpdate, StartsTheStoreFlowOnlyForAnAvailableUpdate) {
    const UpdateCase& c = GetParam();
    TestFolder folder;
    HarnessOptions options = local();
    options.local.update = c.availability;
    GameHarness game(folder.path(), options);
    // The failure has to be armed before start(), because the check is made while the chain runs.
    if (c.failCheck) game.services.local.appUpdates->failNextCheck();
    game.writeRecord(returningRecord({{"LangPanelSaw", true}}));
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(game.services.local.appUpdates->updatesStarted(), c.updatesStarted);
    EXPECT_EQ(root.currentFrameLabel(), "Title");
    // 910 ms after the splash is 500 + 250 + 160, the time at which "Title" comes without any
    // update service: 5826.67 ms. A check that held up the chain would move it.
    EXPECT_NEAR(game.screens().back().second, 118 * 1000.0 / 24 + 910, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Store, InAppUpdate,
                         ::testing::Values(UpdateCase{"Available", UpdateAvailability::Available, false, 1},
                                           UpdateCase{"NotAvailable", UpdateAvailability::NotAvailable, false, 0},
                                           UpdateCase{"InProgress", UpdateAvailability::InProgress, false, 0},
                                           UpdateCase{"CheckFails", UpdateAvailability::Available, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupServices, FirstStartCountsOneSessionAndAsksForPushAuthorisation) {
    TestFolder folder;
    GameHarness game(folder.path(), local());
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(root.SessionNumber, 1u);
    EXPECT_EQ(game.record().get("SessionNumber").asUint(), 1u);
    // The setup is missing until the game has configured push, so its presence is asserted before
    // it is dereferenced. The size check on categories guards the index 0 below in the same way.
    ASSERT_TRUE(game.services.local.push->currentSetup());
    const PushSetup& setup = *game.services.local.push->currentSetup();
    EXPECT_FALSE(setup.sandboxMode);
    EXPECT_TRUE(setup.showInForeground);
    ASSERT_EQ(setup.categories.size(), 1u);
    EXPECT_EQ(setup.categories[0].identifier, "INVITE_CATEGORY");
    EXPECT_EQ(setup.categories[0].actions,
              (std::vector<PushAction>{{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}));
    EXPECT_EQ(setup.channels, (std::vector<PushChannel>{{"test_channel", "Test Channel"}}));
    EXPECT_EQ(game.services.local.push->authorisationRequests(), 1);
}

// The stored refusal suppresses only the request for authorisation. The session count still goes
// on from the record, from 4 to 5.
TEST(StartupServices, APlayerWhoRefusedNotificationsIsNotAskedAgain) {
    TestFolder folder;
    GameHarness game(folder.path(), local());
    game.writeRecord(returningRecord({{"isNotificationDenied", true}, {"SessionNumber", Value(4)}}));
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(game.services.local.push->authorisationRequests(), 0);
    EXPECT_EQ(root.SessionNumber, 5u);
}

TEST(StartupServices, VersionAndAppOpenEventsGoOutInTheirSteps) {
    TestFolder folder;
    GameHarness game(folder.path(), local());
    game.start();
    game.loop.runFor(20000);
    const auto& events = game.services.local.analytics->events();
    // The exact size also proves that a first start sends no other event, and it guards the two
    // indexes below. The order is that of the steps: the version first, then the app-open event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0],
              (AnalyticsEvent{"GAME_VERSION", {{"item_id", "3.4:Quellmere"}, {"content_type", "GAME_VERSION"}}}));
    EXPECT_EQ(events[1], (AnalyticsEvent{"app_open", {{"value", "Player Entry"}}}));
}

TEST(StartupServices, LoginTrackingCarriesTheDeviceAndTheCountryKnownSoFar) {
    TestFolder folder;
    GameHarness game(folder.path(), local());
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    ASSERT_FALSE(root.DeviceId.empty());
    // The identifier is built by plain concatenation of the "PXR_" prefix and the device id, so
    // without an id only the prefix remains, as the test without the device service shows.
    EXPECT_EQ(root.encrptString, "PXR_" + root.DeviceId);
    EXPECT_EQ(root.country_Name, "GB");  // the local lookup answered before "Maintitle"
    // The game sends other requests during start-up too, so the login is picked out by its
    // address. Exactly one may go out, and its country field holds whatever root.country_Name was
    // at that moment.
    std::vector<ScriptedHttp::Sent> logins;
    for (const auto& sent : game.http.sent())
        if (sent.url == root.databaseURL_login) logins.push_back(sent);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].method, HttpRequestSpec::Method::PostForm);
    EXPECT_EQ(logins[0].fields, (FormFields{{"username", root.DeviceId}, {"game", "quellmere"}, {"country", "GB"}}));
}

// The other local services stay on here, so the missing login can only come from the missing
// device id. The chain must still reach "LangBg" instead of stopping at the step that wanted the
// id.
TEST(StartupServices, WithoutTheDeviceServiceThereIsNoIdAndNoLoginTracking) {
    TestFolder folder;
    HarnessOptions options = local();
    options.deviceService = false;
    GameHarness game(folder.path(), options);
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_TRUE(root.DeviceId.empty());
    EXPECT_FALSE(game.lifecycle.immersiveRequested());
    EXPECT_EQ(root.encrptString, "PXR_");
    for (const auto& sent : game.http.sent()) EXPECT_NE(sent.url, root.databaseURL_login);
    EXPECT_EQ(root.currentFrameLabel(), "LangBg");
}

// Addresses and keys come from the settings; the advert key's shipped default is the one
// the game always had.
TEST(StartupServices, EndpointsAndKeysAreTheSettings) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    // Two checks on one field: the literal fixes the shipped default, and the comparison below it
    // fixes that the value is taken from the settings.
    EXPECT_EQ(root.IRONSRC_APP_KEY, "7c9e4d0b6");
    EXPECT_EQ(root.IRONSRC_APP_KEY, game.settings.serviceKey("advertAppKey"));
    EXPECT_EQ(root.databaseURL_login, game.settings.endpoint("trackLogin"));
    EXPECT_EQ(root._databaseUrl, game.settings.endpoint("realtimeDatabase"));
    EXPECT_EQ(root.game_Name, "quellmere");
    EXPECT_EQ(root.version, "3.4");
    EXPECT_EQ(root.architecture, "armv7");
    // The level version list was asked for at the level folder of the settings.
    bool asked = false;
    // Only the presence of the request is checked, not its place among the others. The file name
    // is appended directly to the primary address, so that address has to end in a slash.
    for (const auto& sent : game.http.sent())
        asked = asked || sent.url == game.settings.levelSource().primary + "LevelVersionCheck.xml";
    EXPECT_TRUE(asked);
}

// Without local services no lookup answers. The country is then the text "Null", not an empty
// string, so code that tests for an unknown country has to compare with that word.
TEST(StartupServices, OfflineTheCountryStaysNullAndTheNetworkCountsAsFailed) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(root.country_Name, "Null");
    EXPECT_TRUE(root.isNetworkFailed);
    EXPECT_EQ(root.currentFrameLabel(), "LangBg");
}

TEST(StartupServices, InstallReferrerIsAskedUntilOneAnswerIsHandled) {
    TestFolder folder;
    {
        // The inner block destroys the first game before the second is built on the same folder.
        // The second run therefore knows only what the first one saved, and the stored
        // callOnlyOnce is what keeps it from asking again.
        GameHarness game(folder.path(), local());
        game.start();
        game.loop.runFor(20000);
        EXPECT_EQ(game.services.local.installReferrer->requests(), 1);
        EXPECT_TRUE(game.record().get("callOnlyOnce").asBool());
    }
    GameHarness again(folder.path(), local());
    again.start();
    again.loop.runFor(20000);
    EXPECT_EQ(again.services.local.installReferrer->requests(), 0);
}

// Spend pop-ups and the store page exist from "Maintitle" on, hidden, at frame 1, in the
// holders of the art.
TEST(StartupServices, MaintitleBuildsTheSpendPopUpsHiddenInTheirHolders) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    // Stops as soon as "Maintitle" is entered, so the panels are seen as that frame built them,
    // before later frames can show or move one.
    game.loop.runUntil([&] { return root.currentFrame() == root_frame::Maintitle; }, 20000);
    // Each row holds the root field, the class name of its panel and the name of the holder in the
    // art. A panel must be a direct child of its holder, which the loop checks by comparing parent
    // pointers.
    const std::vector<std::tuple<std::shared_ptr<DisplayObject>, const char*, const char*>> panels = {
        {root.GliterMC, "Gliter_mc", "Gmc_gliter"},
        {root.mcHintPuzzleContainer1, "mcHintPuzzleContainer_mc1", "Hmc2"},
        {root.mcSkipPuzzleContainer, "mcSkipPuzzleContainer_mc", "Smc1"},
        {root.mcSkiplevelContainer, "levelskip_mc", "Lskip"},
        {root.mcWalkthrough, "mcWalkthrough_mc", "Wmc1"},
        {root.mcVideoPuzzleContainer, "mcVideoPuzzleContainer_mc", "Vmc1"},
        {root.mcHintPuzzleContainer, "mcHintPuzzleContainer_mc", "Hmc1"},
    };
    for (const auto& [panel, symbol, holder] : panels) {
        ASSERT_TRUE(panel) << symbol;
        EXPECT_EQ(panel->className(), symbol);
        EXPECT_EQ(panel->parent(), root.find(holder).get()) << symbol;
        EXPECT_FALSE(panel->visible()) << symbol;
        EXPECT_EQ(panel->asClip()->currentFrame(), 1) << symbol;
    }
    ASSERT_TRUE(root.Slide);
    EXPECT_EQ(root.Slide->className(), "slide");
    // The dots in the path descend through nested children, so this is the page inside the inner
    // mcEarnCoins. The page and that holder are both hidden, which means that showing the page
    // takes both of them.
    auto page = root.find("Emc1.mcEarnCoins.mcEarnCoins");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->className(), "earncoin_mc");
    EXPECT_FALSE(page->visible());
    EXPECT_FALSE(root.find("Emc1.mcEarnCoins")->visible());
    for (const char* hidden :
         {"popupMc", "popupMc1", "askpanel", "LoaderAnim", "settingPanels", "refferalRewrdPopUp", "Invitepopup",
          "exit_panel", "dailyreward", "cantUse_Panel", "adrewardpopup", "playerpopup", "ratemepanel", "updatepop"})
        EXPECT_FALSE(root.find(hidden)->visible()) << hidden;
}

TEST(StartupServices, VideoLinkTablesHoldOneWalkthroughPerLevelAndSolutionsWhereThereAreAny) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = game.start();
    game.loop.runUntil([&] { return root.currentFrame() == root_frame::Maintitle; }, 20000);
    // 51 entries for 50 levels: index 0 is an empty filler, so a level number is used as the index
    // without subtracting one.
    ASSERT_EQ(root.arrWalkthroughUrl.size(), 51u);
    EXPECT_EQ(root.arrWalkthroughUrl.at(0), Value(""));
    for (std::size_t n = 1; n <= 50; ++n) EXPECT_FALSE(root.arrWalkthroughUrl.at(n).asText().empty()) << n;

    ASSERT_EQ(root.arrskipvideoUrl.size(), 2u);
    EXPECT_EQ(root.arrskipvideoUrl.at(0), Value(""));
    // The outer list has a filler at 0 as well, so the table sits at index 1. A link is reached as
    // table, level, part: at(1).at(10).at(4) is the fourth link of level 10.
    const Value table = root.arrskipvideoUrl.at(1);
    ASSERT_EQ(table.size(), 51u);
    // Levels without solution links. They keep a full row of five entries so that indexing still
    // works, but all four links are empty; in any other level all four are filled, never just
    // some.
    const std::set<std::size_t> without = {11, 12, 13, 15, 17, 19, 32};
    for (std::size_t n = 1; n <= 50; ++n) {
        const Value row = table.at(n);
        ASSERT_EQ(row.size(), 5u) << n;
        EXPECT_EQ(row.at(0), Value(""));
        for (std::size_t k = 1; k <= 4; ++k)
            EXPECT_EQ(row.at(k).asText().empty(), without.contains(n)) << n << "/" << k;
    }
}

// record is what is saved before the start, with undefined meaning no record at all; offered is
// whether the pop-up is then visible.
struct PlayerTypeCase {
    const char* name;
    Value record;
    bool offered;
};

class PlayerTypeOffer : public ::testing::TestWithParam<PlayerTypeCase> {};

// By 20000 ms the chain has long left "Maintitle", so the pop-up is checked as it was left
// standing: nothing but a choice, which no case makes, is expected to take it away.
TEST_P(PlayerTypeOffer, IsMadeAtMaintitleToAReturningPlayerWhoNeverStartedALevel) {
    TestFolder folder;
    GameHarness game(folder.path());
    if (!GetParam().record.isUndefined()) game.writeRecord(GetParam().record);
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(root.find("playerpopup")->visible(), GetParam().offered);
}

// The offer needs a restored record and neither of two marks in it: playertype, a choice already
// made, or adsshow, which stands for an opened level. Each of the last two cases sets just one
// mark, so each is shown to suffice alone.
INSTANTIATE_TEST_SUITE_P(
    Records, PlayerTypeOffer,
    ::testing::Values(
        PlayerTypeCase{"FirstRun", Value(), false},
        PlayerTypeCase{"Returning", returningRecord({{"LangPanelSaw", true}}), true},
        PlayerTypeCase{"TypeChosen", returningRecord({{"LangPanelSaw", true}, {"playertype", true}}), false},
        PlayerTypeCase{"LevelOpened", returningRecord({{"LangPanelSaw", true}, {"adsshow", true}}), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupServices, ChoosingAPlayerTypeEndsTheOffer) {
    TestFolder folder;
    GameHarness game(folder.path(), local());
    game.writeRecord(returningRecord({{"LangPanelSaw", true}}));
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    auto p1 = root.find("playerpopup.p1");
    ASSERT_TRUE(p1 && root.find("playerpopup")->visible());
    // The press goes to the middle of the button's bounds, so the test does not depend on where
    // the art places it. Pointer down alone makes the choice; no release is sent.
    const Rect box = p1->getBounds();
    game.stage.pointerDown(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_FALSE(root.find("playerpopup")->visible());
    EXPECT_TRUE(root.playertype);
    EXPECT_EQ(root.sharedobj3.get("playertype"), Value(true));
    EXPECT_EQ(root.sharedobj3.get("ExpertPlayer"), Value(true));
    // Only the last event is compared, because the version and app-open events of the start-up are
    // already in the list.
    EXPECT_EQ(game.services.local.analytics->events().back(),
              (AnalyticsEvent{"PLAYER_TYPE", {{"item_id", "EXPERT_PLAYER"}, {"content_type", "PLAYER_TYPE"}}}));
}

}  // namespace
}  // namespace qm
