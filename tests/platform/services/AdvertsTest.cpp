// Adverts: offline never loads and never answers; the local one loads, shows for its time
// on the loop's clock, closes and grants; scripted outcomes cover the service's failures.
#include <gtest/gtest.h>

#include "platform/services/LocalAdverts.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::EventLog;
using testing::kLimitMs;

// Drives the offline and the local adverts on an event loop and compares what they announce with
// lists of strings. The listeners attached here turn an announcement into a log entry such as
// closed or rewarded:Main/Hint/2. The fixture's run moves the loop's clock on, hands back the
// entries and clears them, so an expectation covers just the stretch since the last run. Answers
// are delivered while the loop runs, so a request has to be followed by a run before its result
// can be compared.
void listenToAll(Adverts& ads, EventLog& log) {
    ads.interstitialReady.listen("log", log.note("ready"));
    ads.interstitialLoadFailed.listen("log", log.note("loadFailed"));
    ads.interstitialOpened.listen("log", log.note("opened"));
    ads.interstitialShowSucceeded.listen("log", log.note("showSucceeded"));
    ads.interstitialShowFailed.listen("log", log.note("showFailed"));
    ads.interstitialClosed.listen("log", log.note("closed"));
    ads.rewardedVideoAvailabilityChanged.listen("log", log.note("available"));
    ads.rewardedVideoOpened.listen("log", log.note("videoOpened"));
    ads.rewardedVideoRewarded.listen("log", [&log](const AdvertReward& r) {
        log.add("rewarded", r.placement + "/" + r.rewardName + "/" + std::to_string(r.amount));
    });
    ads.rewardedVideoClosed.listen("log", log.note("videoClosed"));
    ads.rewardedVideoShowFailed.listen("log", log.note("videoFailed"));
}

TEST(OfflineAdverts, NothingLoadsNothingIsAvailableAndNothingAnswers) {
    EventLoop loop;
    EventLog log(loop);
    OfflineAdverts ads(loop);
    listenToAll(ads, log);
    EXPECT_FALSE(ads.isSupported());
    ads.initialise("7c9e4d0b6", {});
    ads.validateIntegration();
    ads.loadInterstitial();
    ads.showInterstitial();
    ads.showRewardedVideo();
    loop.runUntilIdle(kLimitMs);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
}

class LocalAdvertsTest : public ::testing::Test {
protected:
    // A load takes 500 ms and a show 3000 ms, and the waits in the tests are cut to these numbers:
    // run(499) ends just before a load is done, run(2999) just before a show closes.
    LocalAdvertsTest() : ads(loop, LocalAdvertSettings{500, 3000, "Main", "Hint", 2}) { listenToAll(ads, log); }
    std::vector<std::string> run(double ms) {
        loop.runFor(ms);
        auto entries = log.entries();
        log.clear();
        return entries;
    }

    // The log and the adverts are built on the loop, so it has to be declared first; that also
    // makes it the last to be destroyed.
    EventLoop loop;
    EventLog log{loop};
    LocalAdverts ads;
};

TEST_F(LocalAdvertsTest, WithoutAKeyNothingInitialises) {
    ads.initialise("", {});
    ads.loadInterstitial();
    EXPECT_EQ(run(5000), std::vector<std::string>{"loadFailed:not initialised"});
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
}

TEST_F(LocalAdvertsTest, AnInterstitialLoadsThenShowsForItsTimeAndIsUsedUp) {
    ads.initialise("7c9e4d0b6", {false, true});
    ads.loadInterstitial();
    ads.loadInterstitial();  // one load at a time
    EXPECT_EQ(run(499), std::vector<std::string>{});
    EXPECT_EQ(run(1), std::vector<std::string>{"ready"});
    EXPECT_TRUE(ads.isInterstitialReady());

    ads.showInterstitial();
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(run(2999), (std::vector<std::string>{"opened", "showSucceeded"}));
    EXPECT_EQ(run(1), std::vector<std::string>{"closed"});
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(ads.interstitialsShown(), 1);

    ads.showInterstitial();
    // The first show spent the interstitial. run(0) moves no time on but still delivers the answer
    // that is already due.
    EXPECT_EQ(run(0), std::vector<std::string>{"showFailed:no interstitial ready"});
}

TEST_F(LocalAdvertsTest, ARewardedVideoGrantsThenClosesAndComesBack) {
    ads.initialise("7c9e4d0b6", {true, false});
    EXPECT_EQ(run(500), std::vector<std::string>{"available:true"});
    ads.showRewardedVideo();
    EXPECT_EQ(run(0), (std::vector<std::string>{"available:false", "videoOpened"}));
    // Both kinds of advert share one showing slot: while the video is open either request fails,
    // and the open video still goes on to its reward and close.
    ads.showInterstitial();
    ads.showRewardedVideo();
    EXPECT_EQ(run(0), (std::vector<std::string>{"showFailed:an advert is already showing",
                                                "videoFailed:an advert is already showing"}));
    EXPECT_EQ(run(3000), (std::vector<std::string>{"rewarded:Main/Hint/2", "videoClosed"}));
    // No load call is made here: the next video follows by itself 500 ms after the close.
    EXPECT_EQ(run(500), std::vector<std::string>{"available:true"});
    EXPECT_EQ(ads.rewardedVideosShown(), 1);
}

TEST_F(LocalAdvertsTest, ScriptedRewardedOutcomes) {
    struct Case {
        RewardedOutcome outcome;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {RewardedOutcome::RewardThenClose, {"videoOpened", "rewarded:Main/Hint/2", "videoClosed"}},
        {RewardedOutcome::CloseThenReward, {"videoOpened", "videoClosed", "rewarded:Main/Hint/2"}},
        {RewardedOutcome::ClosedEarly, {"videoOpened", "videoClosed"}},
        {RewardedOutcome::ShowFailed, {"videoFailed:no fill"}},
    };
    ads.initialise("7c9e4d0b6", {});
    run(500);
    for (const auto& c : cases) {
        ASSERT_TRUE(ads.isRewardedVideoAvailable());
        ads.scriptNextRewarded(c.outcome, "no fill");
        ads.showRewardedVideo();
        // 3500 ms is the 3000 ms show plus the 500 ms until the next video is there, so the
        // availability check at the top of the next pass holds.
        auto entries = run(3500);
        // Availability changes fall into the same stretch; they are dropped by their prefix so
        // that the comparison is about the order of opening, reward and close.
        std::erase_if(entries, [](const std::string& e) { return e.rfind("available:", 0) == 0; });
        EXPECT_EQ(entries, c.expected);
    }
}

TEST_F(LocalAdvertsTest, ScriptedInterstitialFailuresAffectOneRequest) {
    ads.initialise("7c9e4d0b6", {false, true});
    ads.failNextInterstitialLoad("no fill");
    ads.loadInterstitial();
    EXPECT_EQ(run(500), std::vector<std::string>{"loadFailed:no fill"});
    // The scripted failure was used up by the first load, so the same call now succeeds after the
    // usual 500 ms.
    ads.loadInterstitial();
    EXPECT_EQ(run(500), std::vector<std::string>{"ready"});
    ads.failNextInterstitialShow("show failed");
    ads.showInterstitial();
    EXPECT_EQ(run(0), std::vector<std::string>{"showFailed:show failed"});
    EXPECT_FALSE(ads.isInterstitialReady()) << "the failed show used the interstitial up";
}

TEST_F(LocalAdvertsTest, AnEmptyInventoryMeansNoVideoUntilItFillsAgain) {
    ads.initialise("7c9e4d0b6", {});
    run(500);
    ads.setRewardedInventory(false);
    ads.showRewardedVideo();
    // 5000 ms is ten load times, so a lone available:false shows that no video turns up while the
    // inventory is empty.
    EXPECT_EQ(run(5000), (std::vector<std::string>{"available:false", "videoFailed:no video available"}));
    ads.setRewardedInventory(true);
    EXPECT_EQ(run(500), std::vector<std::string>{"available:true"});
}

}  // namespace
}  // namespace qm
