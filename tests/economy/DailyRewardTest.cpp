// The daily reward against a real time server on loopback: the window opens only when more
// than 86,400 s of the server's clock have passed since the stamp, an answer that is not a
// finite number not earlier than the stamp changes nothing, the three claims pay once each
// and every opening renews the stamp.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <mutex>
#include <string>

#include "core/subsystems/EconomyServices.h"
#include "economy/DailyReward.h"
#include "economy/ServerTime.h"
#include "platform/net/CurlHttp.h"
#include "tests/core/title/TitlePlay.h"
#include "tests/platform/net/LocalServer.h"

namespace qm::testing {
namespace {

constexpr double kStamp = 1'700'000'000;

// Answers /time with the body set last; held, it answers only when the test opens the gate.
class TimeServer {
public:
    TimeServer() {
        server_.routes().Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            std::string body;
            bool hold = false;
            {
                std::lock_guard lock(mutex_);
                ++hits_;
                body = body_;
                hold = hold_;
            }
            if (hold) server_.waitOpen();
            res.set_content(body, "text/plain");
        });
        server_.start();
    }
    void answer(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }
    void hold() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }
    void release() { server_.open(); }
    int hits() {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    std::string url() const { return server_.url("/time"); }

private:
    std::mutex mutex_;
    std::string body_;
    bool hold_ = false;
    int hits_ = 0;
    // Last, so that it stops answering before what it answers from goes.
    qm::test::LocalServer server_;
};

class DailyRewardGame : public ::testing::Test {
protected:
    TestFolder folder;
    TimeServer server;
    std::unique_ptr<GameHarness> game;

    // The title reached by a player whose window began at kStamp, who claimed the hint and
    // saw the panel; the time service is the loopback server.
    GameRoot& start(double stamp = kStamp) {
        std::filesystem::create_directories(folder.path() / "private");
        std::ofstream(folder.path() / "private" / "settings.json")
            << R"({"endpoints": {"serverTime": ")" << server.url() << R"("}, "debug": {"loopbackTimeServer": true}})";
        HarnessOptions options;
        options.loopbackHttp = true;
        game = std::make_unique<GameHarness>(folder.path(), options);
        return toTitle(*game, titleRecord({{"gift_opened_server_Time", Value(stamp)}, {"hintcollect", Value(true)}}));
    }
};

// Just under, at and just over a day, and answers that are no time at all.
TEST_F(DailyRewardGame, StartUpCheckOpensTheWindowOnlyAfterADayOfServerTime) {
    struct Case {
        std::string answer;
        bool opens;
    };
    const Case cases[] = {
        {std::to_string(kStamp + 86399), false},
        {std::to_string(kStamp + 86400), false},
        {std::to_string(kStamp + 86401), true},
        {"", false},
        {"soon", false},
        {"-5", false},
        {std::to_string(kStamp - 1), false},
        {"  " + std::to_string(kStamp + 90000) + "\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("answer \"" + c.answer + "\"");
        server.answer(c.answer);
        GameRoot& root = start();
        EXPECT_EQ(shown(root, "dailyreward"), c.opens);
        EXPECT_EQ(root.hintcollect, !c.opens) << "the claims start afresh only in a new window";
        if (!c.opens) {
            EXPECT_EQ(root.gift_opened_server_Time, kStamp);
        }
        game.reset();
    }
}

// Answers no clock of this era gives are refused whatever the stamp; a stamp no true clock
// reaches (an earlier version took such answers), or one far ahead of the answer, no longer
// refuses the true time: the window opens and the opening stamps the true time.
TEST_F(DailyRewardGame, NoAnswerOutsideThisEraIsTakenAndNoStampLocksTheReward) {
    const double day = 86400;
    const double era = DailyReward::eraLast();
    struct Case {
        const char* name;
        double stamp;
        std::string answer;
        bool opens;
        double stampAfter;
    };
    const Case cases[] = {
        {"a trillion seconds", 0, "1e12", false, 0},
        {"1e20", kStamp, "1e20", false, kStamp},
        {"1e300", kStamp, "1e300", false, kStamp},
        {"milliseconds instead of seconds", kStamp, "1700000200000", false, kStamp},
        {"a second past the era", 0, std::to_string(static_cast<long long>(era) + 1), false, 0},
        {"the era's first day, before a stamp of 0", 0,
         std::to_string(static_cast<long long>(DailyReward::eraFirst()) + 1), true,
         std::floor(DailyReward::eraFirst()) + 1},
        {"true time after a stamp of 1e12", 1e12, std::to_string(kStamp + 5), true, kStamp + 5},
        {"true time after a stamp in milliseconds", 1.7e12, std::to_string(kStamp + 5), true, kStamp + 5},
        {"true time after a stamp of 1e300", 1e300, std::to_string(kStamp + 5), true, kStamp + 5},
        {"true time a year behind a stamp of this era", kStamp + 365 * day, std::to_string(kStamp), true, kStamp},
        {"the clock going back a week", kStamp + 7 * day, std::to_string(kStamp), false, kStamp + 7 * day},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(c.answer);
        GameRoot& root = start(c.stamp);
        EXPECT_EQ(shown(root, "dailyreward"), c.opens);
        EXPECT_EQ(root.hintcollect, !c.opens);
        EXPECT_EQ(root.gift_opened_server_Time, c.stampAfter);
        game.reset();
    }
}

TEST_F(DailyRewardGame, EachClaimPaysOnceAndEveryOpeningRenewsTheStamp) {
    server.answer(std::to_string(kStamp + 100000));
    GameRoot& root = start();
    ASSERT_TRUE(shown(root, "dailyreward"));
    EXPECT_EQ(root.gift_opened_server_Time, kStamp + 100000) << "the opening stamps";
    const double hints = root.NewTotalHintCount, skips = root.NewTotalSkipCount, keys = root.NewTotalKeyCount;

    server.answer(std::to_string(kStamp + 100050));
    tap(*game, "dailyreward.c1");
    EXPECT_TRUE(shown(root, "dailyreward.ss")) << "the shield keeps a second claim off while it flies";
    game->loop.runFor(1500);
    EXPECT_FALSE(shown(root, "dailyreward.ss"));
    EXPECT_EQ(root.gift_opened_server_Time, kStamp + 100050) << "the refresh after a claim stamps again";
    // A claimed gift says so and is no longer offered to a finger.
    auto claimed = root.find("dailyreward.c1");
    EXPECT_EQ(claimed->caption(), "Free hint coin: claimed today");
    EXPECT_FALSE(
        claimed->contains(game->stage.objectUnderPoint(claimed->getBounds().x + 10, claimed->getBounds().y + 10)));
    tap(*game, "dailyreward.c2");
    game->loop.runFor(1500);
    tap(*game, "dailyreward.c3");
    game->loop.runFor(1500);
    EXPECT_EQ(root.find("dailyreward.c3")->caption(), "Free key: claimed today");
    EXPECT_EQ(root.find("dailyreward.c2")->caption(), "Free skip: claimed today");
    EXPECT_EQ(root.NewTotalHintCount, hints + 1);
    EXPECT_EQ(root.NewTotalSkipCount, skips + 1);
    EXPECT_EQ(root.NewTotalKeyCount, keys + 1);
    EXPECT_EQ(root.find("dailyreward.c1")->alpha(), 0.5);
    EXPECT_EQ(game->record().get("NewTotalKeyCount").asNumber(), keys + 1) << "the claim's end writes the record";

    // The server's clock going back never moves the stamp back.
    server.answer(std::to_string(kStamp));
    root.economy().DailyRewardFun();
    game->loop.runFor(100);
    EXPECT_EQ(root.gift_opened_server_Time, kStamp + 100050);

    tap(*game, "dailyreward.btnclose");
    EXPECT_FALSE(shown(root, "dailyreward"));
    root.gotoScreen("Title");
    EXPECT_FALSE(shown(root, "dailyreward")) << "once a window";
}

// The panel holds the title: its settings button lies under it until the panel is closed, and
// then the settings open and close back to the title.
TEST_F(DailyRewardGame, TheTitleWaitsUnderThePanelUntilItIsClosed) {
    server.answer(std::to_string(kStamp + 100000));
    GameRoot& root = start();
    ASSERT_TRUE(shown(root, "dailyreward"));
    auto settings = root.find("setting_mc1");
    const Rect b = settings->getBounds();
    EXPECT_FALSE(settings->contains(game->stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2)));
    tap(*game, "dailyreward.btnclose");
    EXPECT_FALSE(shown(root, "dailyreward"));
    tap(*game, "setting_mc1");
    game->loop.runFor(600);
    ASSERT_TRUE(shown(root, "settingPanels"));
    tap(*game, "settingPanels.instapop.cbtn");  // the first opening's profile pop-up
    tap(*game, "settingPanels.close_btn");
    game->loop.runFor(600);
    EXPECT_FALSE(shown(root, "settingPanels"));
}

// The client alone: a stalled answer fails; a second request drops the first's answer; plain
// http is asked only on loopback and only when the debug setting allows it.
TEST(ServerTime, StallFailsAndOneRequestAtATime) {
    TimeServer server;
    EventLoop loop;
    CurlHttp::Options limits;
    limits.stallTimeoutMs = 300;
    CurlHttp http(loop, limits);
    HttpServerTime clock(http, server.url(), true, [] { return 1.0; });
    std::vector<std::string> seen;
    auto ask = [&](const char* tag) {
        clock.ask([&seen, tag](
                      double s) { seen.push_back(std::string(tag) + " " + std::to_string(static_cast<long long>(s))); },
                  [&seen, tag] { seen.push_back(std::string(tag) + " failed"); });
    };
    server.answer("42");
    server.hold();
    ask("stalled");
    loop.runUntil([&] { return !seen.empty(); }, 5000);
    EXPECT_EQ(seen, (std::vector<std::string>{"stalled failed"}));

    seen.clear();
    ask("first");
    ask("second");
    server.release();
    loop.runUntil([&] { return !seen.empty(); }, 5000);
    loop.runFor(200);
    EXPECT_EQ(seen, (std::vector<std::string>{"second 42"}));

    EXPECT_TRUE(HttpServerTime::addressAllowed("https://time.example/t", false));
    EXPECT_FALSE(HttpServerTime::addressAllowed("http://time.example/t", true));
    EXPECT_FALSE(HttpServerTime::addressAllowed(server.url(), false));
    EXPECT_TRUE(HttpServerTime::addressAllowed(server.url(), true));
    for (const char* bad : {"", " ", "nan", "inf", "1e999", "0x10", "12abc", "-1", "1 2"})
        EXPECT_FALSE(HttpServerTime::parse(bad)) << bad;
    EXPECT_EQ(HttpServerTime::parse(" 1700000000.5\r\n"), 1700000000.5);
}

}  // namespace
}  // namespace qm::testing
