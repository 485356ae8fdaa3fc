// The tracking reports against a real server on loopback: each script receives exactly its
// fields, in their order, as a URL-encoded form; without a device id nothing goes; and what
// the country lookup's reply makes of the country they carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/GameRoot.h"
#include "core/subsystems/OnlineServices.h"
#include "online/TrackingRequests.h"
#include "tests/core/title/TitlePlay.h"
#include "tests/platform/net/LocalServer.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::TestFolder;
using testing::titleRecord;
using testing::toTitle;

constexpr const char* kProgress = "/CommonAnalytics/UpdateProgress/allGames_update_progress.php";
constexpr const char* kLevel = "/CommonAnalytics/DailyActiveUsers/track_level.php";
constexpr const char* kLogin = "/CommonAnalytics/DailyActiveUsers/track_login.php";
constexpr const char* kInstall = "/CommonAnalytics/DailyActiveUsers/track_install.php";

// The maker's tracking server: every post it receives, as path and body.
class TrackingServer {
public:
    TrackingServer() {
        for (const char* path : {kProgress, kLevel, kLogin, kInstall})
            server_.routes().Post(path, [this](const httplib::Request& req, httplib::Response& res) {
                {
                    std::lock_guard lock(mutex_);
                    received_.emplace_back(req.path, req.get_header_value("Content-Type") + " " + req.body);
                }
                res.set_content("ok", "text/plain");
            });
        server_.start();
    }
    // The data folder's settings point the four scripts here.
    void pointAtMe(const std::filesystem::path& dataDir) const {
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "settings.json")
            << R"({"endpoints": {"trackProgress": ")" << server_.url(kProgress) << R"(", "trackLevel": ")"
            << server_.url(kLevel) << R"(", "trackLogin": ")" << server_.url(kLogin) << R"(", "trackInstall": ")"
            << server_.url(kInstall) << "\"}}\n";
    }
    std::vector<std::pair<std::string, std::string>> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> received_;
    // Last, so that it stops answering before what it answers from goes.
    test::LocalServer server_;
};

HarnessOptions trackedGame(bool deviceService = true) {
    HarnessOptions o;
    o.localServices = true;
    o.loopbackHttp = true;
    o.deviceService = deviceService;
    return o;
}

std::string form(const std::string& body) {
    return "application/x-www-form-urlencoded " + body;
}

// A first run to the title, then level 1 attached and completed.
TEST(TrackingRequests, EachScriptReceivesExactlyItsFields) {
    TrackingServer server;
    TestFolder folder;
    server.pointAtMe(folder.path() / "private");
    GameHarness game(folder.path(), trackedGame());
    GameRoot& root = toTitle(game, titleRecord());
    const std::string id = root.DeviceId;
    ASSERT_FALSE(id.empty());
    const std::string who = "username=" + id + "&game=quellmere&country=GB";
    EXPECT_EQ(server.received(),
              (std::vector<std::pair<std::string, std::string>>{{kLogin, form(who)}, {kInstall, form(who)}}));

    root.ssst = 1;
    root.gotoScreen("game page");
    game.loop.runFor(2000);
    ASSERT_TRUE(root.levelAttached());
    root.levelHost().shared_object(1, 0);
    game.loop.runFor(100);
    auto received = server.received();
    ASSERT_GE(received.size(), 6u) << ::testing::PrintToString(received);
    // The two reports of one moment go out side by side and may arrive in either order.
    std::sort(received.begin() + 2, received.begin() + 4);
    std::sort(received.end() - 2, received.end());
    const auto progress = [&](const char* points) {
        return std::pair<std::string, std::string>(
            kProgress, form("player_id=" + id + "&level=1&progress=" + points + "&game_name=quellmere&country=GB"));
    };
    const auto action = [&](const char* what) {
        return std::pair<std::string, std::string>(
            kLevel, form("username=" + id + "&game=quellmere&level=1&action=" + what + "&country=GB"));
    };
    EXPECT_EQ(received[2], action("started"));
    EXPECT_EQ(received[3], progress("1"));
    // In between, the level's own progress reports while it plays.
    for (std::size_t k = 4; k + 2 < received.size(); ++k) EXPECT_EQ(received[k], progress("0"));
    EXPECT_EQ(received[received.size() - 2], action("completed"));
    EXPECT_EQ(received.back(), progress("100"));
}

// No device id: not one report of any kind, and the install report is not owed to a later run.
TEST(TrackingRequests, WithoutADeviceIdNothingIsSent) {
    TrackingServer server;
    TestFolder folder;
    server.pointAtMe(folder.path() / "private");
    {
        GameHarness game(folder.path(), trackedGame(false));
        GameRoot& root = toTitle(game, titleRecord());
        EXPECT_TRUE(root.DeviceId.empty());
        root.ssst = 1;
        root.gotoScreen("game page");
        game.loop.runFor(2000);
        root.online().DatabaseRequest1(1, "completed");
        game.loop.runFor(100);
        EXPECT_TRUE(game.record().get("UniqueDatabaseVar").asBool());
    }
    EXPECT_TRUE(server.received().empty());
}

// Offline every report fails quietly and play goes on.
TEST(TrackingRequests, OfflineReportsAreDroppedAndPlayGoesOn) {
    TestFolder folder;
    GameHarness game(folder.path());
    GameRoot& root = toTitle(game, titleRecord());
    root.ssst = 1;
    root.gotoScreen("game page");
    game.loop.runFor(2000);
    EXPECT_TRUE(root.levelAttached());
    EXPECT_EQ(root.country_Name, "Null") << "the lookup failed";
    EXPECT_GE(game.http.sent().size(), 4u) << "login, install, progress and level action were tried";
}

struct CountryCase {
    const char* name;
    const char* reply;
    const char* country;
};

class CountryLookup : public ::testing::TestWithParam<CountryCase> {};

TEST_P(CountryLookup, TakesTheTextFormOfTheReplysCountry) {
    EXPECT_EQ(TrackingRequests::countryFromReply(GetParam().reply, "Null"), GetParam().country);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CountryLookup,
    ::testing::Values(CountryCase{"Named", R"({"country": "Deutschland", "city": "Bonn"})", "Deutschland"},
                      CountryCase{"WithoutTheField", R"({"city": "Bonn"})", "undefined"},
                      CountryCase{"NotJson", "<html>busy</html>", "Null"}, CountryCase{"Empty", "", "Null"},
                      CountryCase{"ANumber", R"({"country": 49})", "49"},
                      CountryCase{"Null", R"({"country": null})", "null"},
                      CountryCase{"NotAnObject", "[1, 2]", "undefined"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lookup answers once; the reports after it carry what it said, those before it "Null".
TEST(CountryLookupInPlay, AReplyWithoutACountryMakesItUndefined) {
    TestFolder folder;
    GameHarness game(folder.path(), trackedGame());
    game.services.local.geolocation->replyNext(R"({"status": "fail"})");
    GameRoot& root = toTitle(game, titleRecord());
    EXPECT_EQ(root.country_Name, "undefined");
    EXPECT_EQ(game.services.local.geolocation->lookups(), 1);
}

}  // namespace
}  // namespace qm
