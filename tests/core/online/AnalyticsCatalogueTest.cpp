// Event names and texts go out letter for letter as the reports expect them.
#include <gtest/gtest.h>

#include <functional>

#include "core/analytics/AnalyticsCatalogue.h"
#include "platform/loop/EventLoop.h"

namespace qm {
namespace {

// Pins the event names, parameters and texts that AnalyticsCatalogue hands to its Analytics
// service. RecordingAnalytics takes the service's place and keeps the events in call order instead
// of sending them. The parameterized test gives each EventCase a fresh loop, service and catalogue
// and compares the single recorded event with the wanted one. The other tests cover the login
// call, which records nothing, and the text builders, which need no service. Spelling is compared
// exactly, so tidying a word in the catalogue fails here.
class RecordingAnalytics final : public Analytics {
public:
    explicit RecordingAnalytics(EventLoop& loop) : Analytics(loop) {}
    // Reports support, so that a caller asking first still goes on to log.
    bool isSupported() const override { return true; }
    // Stores a copy, which stays valid after the caller's event is gone. Recording happens during
    // the call, so the tests never have to run the loop.
    void logEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> events;
};

using P = std::vector<std::pair<std::string, std::string>>;

// One row of the table: name ends up in the test's name, log makes a single call on the catalogue,
// and wanted is the event that call must produce.
struct EventCase {
    const char* name;
    // Receives the catalogue as an argument because the rows are built before the test creates
    // one.
    std::function<void(AnalyticsCatalogue&)> log;
    AnalyticsEvent wanted;
};

class Catalogue : public ::testing::TestWithParam<EventCase> {};

TEST_P(Catalogue, SendsOneEventWithItsNameAndParameters) {
    EventLoop loop;
    RecordingAnalytics service(loop);
    AnalyticsCatalogue catalogue(service);
    GetParam().log(catalogue);
    // Fatal, because the next lines read the first element. It also catches a call that logs
    // twice.
    ASSERT_EQ(service.events.size(), 1u);
    EXPECT_EQ(service.events[0].name, GetParam().wanted.name);
    // The wanted parameters are a sequence of pairs, so their order counts as well as their keys
    // and texts.
    EXPECT_EQ(service.events[0].parameters, GetParam().wanted.parameters);
}

using C = AnalyticsCatalogue;
namespace t = analytics_text;

// The first case runs from progress to event: 95 lies in the "91-1000%" band, levelExit(26, 95)
// builds the item text from it, and log_LEVEL_EVENT puts 26 into the event name and repeats that
// name as content_type. The * needs a progress of at most 100, since levelExit returns an empty
// optional above it. Case names become part of the test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, Catalogue,
    ::testing::Values(EventCase{"LevelEventNameCarriesTheLevel",
                                [](C& c) { c.log_LEVEL_EVENT(*t::levelExit(26, 95), 26); },
                                {"LEVEL_26_ANALYSTICS", P{{"item_id", "Level 26 Exit Below 91-1000%"},
                                                          {"content_type", "LEVEL_26_ANALYSTICS"}}}},
                      EventCase{"SpendCarriesNoContentType",
                                [](C& c) { c.logSpendCoinsEvent("0", "7"); },
                                {"COINS_SPENT", P{{"item_id", "0_in_L7"}}}},
                      EventCase{"LevelStart",
                                [](C& c) { c.logLevelStartEvent(t::levelPlay(3)); },
                                {"LEVEL_START", P{{"level_name", "Level3 play"}, {"content_type", "LEVEL_STARTED"}}}},
                      EventCase{"LevelEnd",
                                [](C& c) { c.logLevelEndEvent(t::levelEnd(3)); },
                                {"LEVEL_END", P{{"level_name", "Level3 Completed"}, {"content_type", "LEVEL_ENDED"}}}},
                      EventCase{"PuzzleSkip",
                                [](C& c) { c.logPuzzleSkipEvent(t::puzzleSkip(26, 4)); },
                                {"PUZZLE_SKIP", P{{"level_name", "level26 puzzle4"}, {"content_type", "PUZZLE_SKIP"}}}},
                      EventCase{"AppOpenCarriesValueOnly",
                                [](C& c) { c.logPlayerEntryEvent(); },
                                {"app_open", P{{"value", "Player Entry"}}}},
                      EventCase{"GameVersion",
                                [](C& c) { c.logGameversion(t::gameVersion("3.4")); },
                                {"GAME_VERSION", P{{"item_id", "3.4:Quellmere"}, {"content_type", "GAME_VERSION"}}}},
                      EventCase{
                          "DailyRewardClosed",
                          [](C& c) { c.logDailyRewardFreeClose(t::dailyRewardClosed(true, false, false)); },
                          {"DailyRewardFreeClose", P{{"item_id", "Free_Hint, trueFree_Skip, falseFree_Key, false"},
                                                     {"content_type", "DailyRewardFreeClose"}}}},
                      EventCase{"Language",
                                [](C& c) { c.logLanguageEvent("german"); },
                                {"LANGUAGE", P{{"item_id", "german"}, {"content_type", "LANGUAGE SELECTED"}}}},
                      EventCase{"InterstitialRequest",
                                [](C& c) { c.logFull_IRON_VideoRequestEvent(); },
                                {"IRON_INTERSTITIALS_REQ", P{{"item_id", "IRON_INTERSTITIAL_AD_REQ"},
                                                             {"content_type", "IRON_NTERSTITIAL_AD_REQUEST"}}}},
                      EventCase{"InviteRepeatsItsName",
                                [](C& c) { c.loginvitefrends(); },
                                {"INVITE_FRENDS", P{{"item_id", "INVITE_FRENDS"}, {"content_type", "INVITE_FRENDS"}}}},
                      EventCase{"RewardedPresentedCarriesItemOnly",
                                [](C& c) { c.LogRIPopPresentedEvent(); },
                                {"RI_PRESENTED", P{{"item_id", "RI_SHOWN"}}}},
                      EventCase{"TitleMoreGamesCarriesItemOnly",
                                [](C& c) { c.logMoreGameTitlePage("Next 3DAY dont_show"); },
                                {"TITLE_MOREGAMES", P{{"item_id", "Next 3DAY dont_show"}}}},
                      EventCase{"EmptyTextIsSentEmpty",
                                [](C& c) { c.logRatingEvent(""); },
                                {"RATE", P{{"item_id", ""}, {"content_type", "RATING_EVENT"}}}},
                      EventCase{"KeySuccessRepeatsItsName",
                                [](C& c) { c.logRewardKeySuccessEvent(); },
                                {"REWARDED_AD_KEY-SUCCESS",
                                 P{{"item_id", "REWARD_AD"}, {"content_type", "REWARDED_AD_KEY-SUCCESS"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test can share the suite name with the parameterized one because GoogleTest registers
// the latter under the prefix Events/, which keeps their fixtures apart.
TEST(Catalogue, LoginEventSendsNothing) {
    EventLoop loop;
    RecordingAnalytics service(loop);
    // The catalogue is a temporary that ends with this statement; the events are kept in service,
    // which outlives it.
    AnalyticsCatalogue(service).logLoginEvent();
    EXPECT_TRUE(service.events.empty());
}

TEST(CatalogueTexts, ExitBandsByProgress) {
    // The rows sit mostly on band edges: 10 still belongs to the first band and 11 opens the
    // second, 90 closes one and 91 opens the last. Zero and negative progress fall into the first
    // band, while 101 has no band at all.
    const std::vector<std::pair<int, std::optional<std::string>>> rows = {
        {-3, "1-10%"},  {0, "1-10%"},   {10, "1-10%"},    {11, "11-20%"},    {20, "11-20%"},
        {21, "21-30%"}, {45, "41-50%"}, {60, "51-60%"},   {61, "61-70%"},    {80, "71-80%"},
        {81, "81-90%"}, {90, "81-90%"}, {91, "91-1000%"}, {100, "91-1000%"}, {101, std::nullopt}};
    for (const auto& [procount, band] : rows) EXPECT_EQ(analytics_text::exitBand(procount), band) << procount;
    // Without a band there is no text either: the result is an empty optional, not a sentence with
    // a gap in it.
    EXPECT_FALSE(analytics_text::levelExit(26, 101));
    EXPECT_EQ(analytics_text::levelExit(26, 0), "Level 26 Exit Below 1-10%");
}

// Each builder is called with small numbers that differ from each other where it takes two, so
// swapped arguments would show: levelCoinsSpent(4, 3) must name level 4 and 3 coins.
TEST(CatalogueTexts, LevelTextsKeepTheirSpacingAndSpelling) {
    EXPECT_EQ(analytics_text::levelStarted(4), "Level 4 Started");
    EXPECT_EQ(analytics_text::levelCoinsSpent(4, 3), "Level 4 Coins Spent 3");
    EXPECT_EQ(analytics_text::levelCompleted(4), "Level 4 Completed");
    // The two skip texts are spelled differently from each other, so each is pinned by its own
    // line.
    EXPECT_EQ(analytics_text::levelPuzzleSkipped(4, 2), "Level 4 Puzzle 2 Skiped");
    EXPECT_EQ(analytics_text::levelSolvingSkipped(4), "Level 4 Solving Skippped");
    EXPECT_EQ(analytics_text::levelPuzzleVideo(4, 5), "Level 4 Puzzle 5 Video");
    EXPECT_EQ(analytics_text::levelPuzzleHint(4, 5), "Level 4 Puzzle 5 Hint");
    EXPECT_EQ(analytics_text::levelHint(4), "Level 4 Hint");
    // In the download texts the space stands before the colon and the number follows it directly.
    EXPECT_EQ(analytics_text::levelDownload(12), "level_download :12");
    EXPECT_EQ(analytics_text::levelBulkDownload(2), "level_bulk_download :2");
}

}  // namespace
}  // namespace qm
