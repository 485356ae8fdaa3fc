// Analytics: offline drops events; the local one keeps them in memory and as JSON lines
// that survive the run, letter for letter.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/LocalAnalytics.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::kLimitMs;
using testing::TempFolder;

TEST(OfflineAnalytics, DropsEvents) {
    EventLoop loop;
    OfflineAnalytics analytics(loop);
    EXPECT_FALSE(analytics.isSupported());
    analytics.logEvent({"LEVEL_START", {{analytics::kLevelName, "Level26 play"}}});
    EXPECT_TRUE(loop.runUntilIdle(kLimitMs));
}

TEST(LocalAnalytics, KeepsEventsInOrderInMemoryAndInTheLogAcrossRuns) {
    EventLoop loop;
    TempFolder folder;
    const std::vector<AnalyticsEvent> first = {
        {analytics::kAppOpen, {{analytics::kValue, "Player Entry"}}},
        {"DailyRewardFreeClose",
         {{analytics::kItemId, "Free_Hint, trueFree_Skip, falseFree_Key, false"},
          {analytics::kContentType, "DailyRewardFreeClose"}}},
        {"COINS_SPENT", {{analytics::kItemId, ""}}},
        {"TITLE_MOREGAMES", {{analytics::kItemId, "name 3DAY  installed remindme1 time\nwith a newline"}}},
    };
    const AnalyticsEvent second{
        "LEVEL_26_ANALYSTICS",
        {{analytics::kItemId, "Level 26 Exit Below 91-1000%"}, {analytics::kContentType, "LEVEL_26_ANALYSTICS"}}};
    {
        LocalAnalytics analytics(loop, folder.path());
        EXPECT_TRUE(analytics.isSupported());
        for (const auto& event : first) analytics.logEvent(event);
        EXPECT_EQ(analytics.events(), first) << "kept at once, inside the call";
    }
    loop.runFor(250);
    LocalAnalytics analytics(loop, folder.path());
    analytics.logEvent(second);
    EXPECT_EQ(analytics.events(), std::vector<AnalyticsEvent>{second});

    auto all = first;
    all.push_back(second);
    EXPECT_EQ(analytics.readLog(), all);

    // One JSON object per line, with the loop time of the call.
    std::ifstream in(folder.path() / LocalAnalytics::kLogFile);
    std::vector<nlohmann::json> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(nlohmann::json::parse(text));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["time"], 0.0);
    EXPECT_EQ(lines[4]["time"], 250.0);
    EXPECT_EQ(lines[1]["parameters"]["item_id"], "Free_Hint, trueFree_Skip, falseFree_Key, false");
}

// A named pipe in place of the log would hold the game at the first event (opening it to
// write waits for a reader) and at the first read: the log is passed over instead.
TEST(LocalAnalytics, APipeInPlaceOfTheLogBlocksNothing) {
    EventLoop loop;
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder.path() / LocalAnalytics::kLogFile).c_str(), 0600), 0);
    LocalAnalytics analytics(loop, folder.path());
    analytics.logEvent({analytics::kAppOpen, {{analytics::kValue, "Player Entry"}}});
    EXPECT_EQ(analytics.events().size(), 1u);
    EXPECT_TRUE(analytics.readLog().empty());
}

TEST(LocalAnalytics, BadTextAndDamagedLinesDoNotStopLogging) {
    EventLoop loop;
    TempFolder folder;
    LocalAnalytics analytics(loop, folder.path());
    analytics.logEvent({"RATE", {{analytics::kItemId, "bad \xff utf-8"}}});
    { std::ofstream(folder.path() / LocalAnalytics::kLogFile, std::ios::app) << "{half a line\n"; }
    analytics.logEvent({"RATE_YES", {{analytics::kItemId, "RATEUS_YES 4"}}});
    EXPECT_EQ(analytics.events().size(), 2u);
    const auto log = analytics.readLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].name, "RATE");
    EXPECT_EQ(log[1], (AnalyticsEvent{"RATE_YES", {{analytics::kItemId, "RATEUS_YES 4"}}}));
}

}  // namespace
}  // namespace qm
