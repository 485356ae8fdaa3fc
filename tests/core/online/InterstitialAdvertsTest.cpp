// The interstitial advert's two stages, against the local advert service in virtual time: the
// task stage after a task (the test level of TestLevel.h counts its acknowledgements) and the
// level-start stage on the game page (level 1 from the package). Each stage ends, whatever the
// service does, and a task is acknowledged exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameRoot.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "online/InterstitialAdverts.h"
#include "platform/services/LocalAdverts.h"
#include "tests/core/pause/TestLevel.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::TestFolder;
using testing::TestLevel;
using testing::titleRecord;
using testing::toTitle;

constexpr double kShowMs = 3000;
constexpr double kEightMinutes = 8 * 60 * 1000;

HarnessOptions advertOptions(double loadMs) {
    HarnessOptions o;
    o.localServices = true;
    o.local.adverts.loadMs = loadMs;
    o.local.adverts.showMs = kShowMs;
    return o;
}

int eventsNamed(GameHarness& game, const std::string& name, const std::string& value = {}) {
    int n = 0;
    for (const AnalyticsEvent& e : game.services.local.analytics->events()) {
        if (e.name != name) continue;
        bool holds = value.empty();
        for (const auto& [key, v] : e.parameters) holds = holds || v == value;
        n += holds;
    }
    return n;
}

bool musicPlays(GameHarness& game) {
    for (const SoundPlay& p : game.sound.playing())
        if (p.name == "bgSnd") return true;
    return false;
}

bool overlayShown(GameRoot& root) {
    auto overlay = root.find("adload");
    return overlay && overlay->visible();
}

struct TaskCase {
    const char* name;
    double loadMs = 0;
    // Before the game starts: record keys and the service's script.
    std::function<void(Value&, LocalAdverts&)> before;
    // Just before the task stage is asked for, at the title with the level attached.
    std::function<void(GameRoot&, EventLoop&)> atTask;
    double acknowledgedAfterMs;  // from the request
    int advertsShown;
    bool overlayAtOnce;
};

class TaskStage : public ::testing::TestWithParam<TaskCase> {};

TEST_P(TaskStage, AcknowledgesTheTaskExactlyOnce) {
    const TaskCase& c = GetParam();
    TestFolder folder;
    GameHarness game(folder.path(), advertOptions(c.loadMs));
    Value record = titleRecord();
    if (c.before) c.before(record, *game.services.local.adverts);
    GameRoot& root = toTitle(game, record);
    auto level = TestLevel::attach(root, game.loop, game.sound);
    level->show("main1");
    level->startPlay();
    level->gamesound();
    if (c.atTask) c.atTask(root, game.loop);

    const double asked = game.loop.now();
    root.online().TaskcompletedFun();
    EXPECT_EQ(overlayShown(root), c.overlayAtOnce);
    ASSERT_TRUE(game.loop.runUntil([&] { return level->acknowledgements > 0; }, 20000)) << "never acknowledged";
    EXPECT_DOUBLE_EQ(game.loop.now() - asked, c.acknowledgedAfterMs);
    EXPECT_FALSE(overlayShown(root));
    EXPECT_FALSE(level->pausedValue) << "an advert's close resumes the level";
    EXPECT_TRUE(musicPlays(game)) << "the scene's music is back, whether or not an advert showed";

    // Whatever the service sends later (a slow load, the preload after a close) ends nothing
    // a second time and brings no advert into play.
    game.loop.runFor(70000);
    EXPECT_EQ(level->acknowledgements, 1);
    EXPECT_EQ(game.services.local.adverts->interstitialsShown(), c.advertsShown);
    EXPECT_FALSE(overlayShown(root));
}

const auto failFirstLoad = [](Value&, LocalAdverts& adverts) { adverts.failNextInterstitialLoad(); };
const auto lastAdvertAgo = [](double ms) {
    return [ms](GameRoot& root, EventLoop& loop) {
        loop.runFor(kEightMinutes);  // far enough into the run for the stamp to lie in it
        root.numLastAdsSeenTime = loop.now() - ms;
    };
};

INSTANTIATE_TEST_SUITE_P(
    Adverts, TaskStage,
    ::testing::Values(
        // The first task advert of the run: the spinner for 2000 ms, the advert, its close.
        TaskCase{"ReadyAndNoneSeenYet", 0, nullptr, nullptr, InterstitialAdverts::kTaskShowDelayMs + kShowMs, 1, true},
        TaskCase{"NoneReadyBecauseTheLoadFailed", 0, failFirstLoad, nullptr, 0, 0, false},
        TaskCase{"ShowFails", 0, [](Value&, LocalAdverts& a) { a.failNextInterstitialShow(); }, nullptr,
                 InterstitialAdverts::kTaskShowDelayMs, 0, true},
        TaskCase{"FiveMinutesAfterTheLast", 0, nullptr, lastAdvertAgo(5 * 60 * 1000), 0, 0, false},
        TaskCase{"EightMinutesExactlyAfterTheLast", 0, nullptr, lastAdvertAgo(kEightMinutes),
                 InterstitialAdverts::kTaskShowDelayMs + kShowMs, 1, true},
        TaskCase{"AdvertsRemoved", 0, nullptr, [](GameRoot& r, EventLoop&) { r.adsFreed = true; }, 0, 0, false},
        // An older record's consent: the stage waits for a load; one that never comes in time
        // ends the stage, and its late arrival shows nothing.
        TaskCase{"ConsentAndALoadThatComesTooLate", 60000,
                 [](Value& r, LocalAdverts&) { r.set("consent_showed", Value(true)); }, nullptr,
                 InterstitialAdverts::kStageAnswerMs, 0, true},
        // The load fails while the stage waits on it: the stage ends then.
        TaskCase{"ConsentAndTheLoadFails", 0,
                 [](Value& r, LocalAdverts& a) {
                     r.set("consent_showed", Value(true));
                     a.failNextInterstitialLoad();
                     a.failNextInterstitialLoad();
                 },
                 nullptr, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class AdvertGame : public ::testing::Test {
protected:
    TestFolder folder;
    GameHarness game{folder.path(), advertOptions(0)};
    GameRoot* root = nullptr;

    void start(Value record = titleRecord({{"initial_level_loaded", Value(true)}})) { root = &toTitle(game, record); }
    LocalAdverts& adverts() { return *game.services.local.adverts; }
    // Level 1's loading page: its level loads and starts by itself.
    void openLevel1() {
        root->ssst = 1;
        root->gotoScreen("game page");
    }
    int levelStarts() { return eventsNamed(game, "LEVEL_1_ANALYSTICS", "Level 1 Started"); }
};

// A first level ever starts without an advert; from the next one on a ready interstitial shows
// at once, and the level starts once however its close and its attach fall.
TEST_F(AdvertGame, LevelStartShowsAReadyAdvertFromTheSecondLevelLoadOn) {
    start(titleRecord());
    openLevel1();
    game.loop.runFor(10000);
    EXPECT_EQ(adverts().interstitialsShown(), 0) << "the very first level load of an installation";
    EXPECT_TRUE(root->levelAttached());
    root->MainMenu();
    game.loop.runFor(1000);

    openLevel1();
    EXPECT_EQ(adverts().interstitialsShown(), 1);
    EXPECT_GT(root->numLastAdsSeenTime, 0);
    game.loop.runFor(kShowMs + 1000);
    EXPECT_FALSE(adverts().isShowing());
    EXPECT_TRUE(root->levelAttached());
    EXPECT_EQ(eventsNamed(game, "IRON_INTERSTITIALS_SUCCESS"), 1);
    EXPECT_TRUE(adverts().isInterstitialReady()) << "the next one was loaded after the close";
}

// A level start holds nothing up: without an advert the level goes on and one is asked for.
TEST_F(AdvertGame, LevelStartWithoutAReadyAdvertAsksForOneAndStartsTheLevel) {
    adverts().failNextInterstitialLoad();
    start();
    const int requests = eventsNamed(game, "IRON_INTERSTITIALS_REQ");
    openLevel1();
    EXPECT_EQ(eventsNamed(game, "IRON_INTERSTITIALS_REQ"), requests + 1);
    game.loop.runFor(5000);
    EXPECT_EQ(adverts().interstitialsShown(), 0) << "a load that answers later shows nothing";
    EXPECT_TRUE(adverts().isInterstitialReady()) << "but serves the next stage";
    EXPECT_EQ(levelStarts(), 1);
}

TEST_F(AdvertGame, LevelStartWhoseShowFailsStartsTheLevel) {
    adverts().failNextInterstitialShow();
    start();
    openLevel1();
    game.loop.runFor(5000);
    EXPECT_EQ(adverts().interstitialsShown(), 0);
    EXPECT_TRUE(root->levelAttached());
    EXPECT_EQ(levelStarts(), 1);
    EXPECT_FALSE(root->find("popupMc")->visible()) << "nothing paused the game";
}

TEST_F(AdvertGame, AdvertsRemovedMeansNoLoadAndNoShowAtALevelStart) {
    start(titleRecord({{"initial_level_loaded", Value(true)}, {"adsFreed", Value(true)}}));
    const int requests = eventsNamed(game, "IRON_INTERSTITIALS_REQ");
    openLevel1();
    game.loop.runFor(5000);
    EXPECT_EQ(adverts().interstitialsShown(), 0);
    EXPECT_EQ(eventsNamed(game, "IRON_INTERSTITIALS_REQ"), requests);
    EXPECT_TRUE(root->levelAttached());
}

// The level-start advert and a rewarded video's close both start the 8 minutes of the task
// stage's cap.
TEST_F(AdvertGame, ALevelStartAdvertOrARewardedVideoClosesTheTaskCapForEightMinutes) {
    start();
    openLevel1();
    game.loop.runFor(kShowMs + 1000);
    ASSERT_EQ(adverts().interstitialsShown(), 1);
    const double levelStartAdvert = root->numLastAdsSeenTime;
    game.loop.runFor(kEightMinutes - 6000);
    root->online().TaskcompletedFun();
    EXPECT_FALSE(overlayShown(*root)) << "within 8 minutes of the level-start advert";

    game.loop.runFor(levelStartAdvert + kEightMinutes - game.loop.now());
    root->economy().displayIncentivizedAd();
    game.loop.runFor(kShowMs + 1);
    ASSERT_EQ(adverts().rewardedVideosShown(), 1);
    EXPECT_DOUBLE_EQ(root->numLastAdsSeenTime, game.loop.now() - 1);
    root->online().TaskcompletedFun();
    EXPECT_FALSE(overlayShown(*root)) << "within 8 minutes of the rewarded video's close";
}

// The network's return after a reported loss reloads a missing interstitial, unless adverts
// are removed; a return without a loss, or with one ready, asks for nothing.
TEST_F(AdvertGame, TheNetworksReturnReloadsAMissingInterstitial) {
    adverts().failNextInterstitialLoad();
    start();
    LocalReachability& network = *game.services.local.reachability;
    const auto requests = [&] { return eventsNamed(game, "IRON_INTERSTITIALS_REQ"); };
    const int before = requests();
    network.setOnline(true);
    game.loop.runFor(1000);
    EXPECT_EQ(requests(), before) << "no loss was reported";

    root->adsFreed = true;
    network.setOnline(false);
    game.loop.runFor(1000);
    network.setOnline(true);
    game.loop.runFor(1000);
    EXPECT_EQ(requests(), before) << "adverts removed";

    root->adsFreed = false;
    network.setOnline(false);
    game.loop.runFor(1000);
    EXPECT_TRUE(root->isNetworkFailed);
    network.setOnline(true);
    game.loop.runFor(1000);
    EXPECT_FALSE(root->isNetworkFailed);
    EXPECT_EQ(requests(), before + 1);
    EXPECT_TRUE(adverts().isInterstitialReady());

    network.setOnline(false);
    game.loop.runFor(1000);
    network.setOnline(true);
    game.loop.runFor(1000);
    EXPECT_EQ(requests(), before + 1) << "one is ready";
}

// Offline: no service, and every stage takes its no-advert way at once.
TEST(OfflineAdverts, EveryStageGoesOnAtOnce) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root =
        toTitle(game, titleRecord({{"initial_level_loaded", Value(true)}, {"consent_showed", Value(true)}}));
    auto level = TestLevel::attach(root, game.loop, game.sound);
    level->show("main1");
    root.online().TaskcompletedFun();
    EXPECT_EQ(level->acknowledgements, 1);
    EXPECT_FALSE(overlayShown(root));
    root.online().TaskcompletedFun2();
    game.loop.runFor(10000);
    EXPECT_EQ(level->acknowledgements, 1);
}

}  // namespace
}  // namespace qm
