// Country lookup: offline fails; the local one answers the configured country as the
// service's JSON reply; tests can hand the game any reply text, or a failure.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/net/CurlHttp.h"
#include "platform/services/Geolocation.h"
#include "tests/platform/net/LocalServer.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::EventLog;
using testing::kLimitMs;

// Checks the country lookups in two steps: first the offline and the local one on a simulated
// loop, then the HTTP one against a server started by the test. All share the same path: lookUp
// returns at once, and the loop later delivers either the reply text through answered or a reason
// through failed. The reply is passed on as plain text, so parsing it is left to the listener.
TEST(Geolocation, OfflineFailsLocalAnswersAndTestsScriptTheReply) {
    EventLoop loop;
    EventLog log(loop);
    OfflineGeolocation offline(loop);
    offline.answered.listen("log", log.note("answered"));
    offline.failed.listen("log", log.note("failed"));
    offline.lookUp();

    LocalGeolocation local(loop, "D\"E");
    std::vector<std::string> replies;
    local.answered.listen("log", [&](const std::string& reply) { replies.push_back(reply); });
    local.failed.listen("log", log.note("failed"));
    local.lookUp();
    // A scripted reply or failure applies to the next lookup, so the three calls give the
    // configured country, this text and a failure.
    local.replyNext("<html>not json</html>");
    local.lookUp();
    local.failNext("timed out");
    local.lookUp();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(replies.empty());
    loop.runUntilIdle(kLimitMs);

    EXPECT_EQ(log.entries(), (std::vector<std::string>{"failed:no network", "failed:timed out"}));
    ASSERT_EQ(replies.size(), 2u);
    // The quote in the country name would break a reply put together without escaping; parsing it
    // gives the name back unchanged.
    EXPECT_EQ(nlohmann::json::parse(replies[0])["country"], "D\"E");
    EXPECT_EQ(replies[1], "<html>not json</html>");
    EXPECT_EQ(local.lookups(), 3);
}

// On a network: a GET of the service's "/json/" endpoint, its reply handed on as it came; an
// error status fails.
TEST(Geolocation, OnTheNetworkGetsTheJsonEndpointAndHandsOnItsReply) {
    test::LocalServer server;
    std::vector<std::string> asked;
    server.routes().Get("/json/", [&](const httplib::Request& req, httplib::Response& res) {
        asked.push_back(req.method + " " + req.path);
        res.set_content(R"({"country": "Deutschland", "query": "127.0.0.1"})", "application/json");
    });
    server.start();
    // Replies from the server take real time, so this loop follows the real clock instead of a
    // simulated one.
    EventLoop loop{EventLoop::TimeMode::Real};
    CurlHttp http(loop);
    HttpGeolocation geo(loop, http, server.url("/json/"));
    HttpGeolocation missing(loop, http, server.url("/nothing/"));
    std::vector<std::string> replies;
    std::vector<std::string> failures;
    for (HttpGeolocation* g : {&geo, &missing}) {
        g->answered.listen("log", [&](const std::string& reply) { replies.push_back(reply); });
        g->failed.listen("log", [&](const std::string& why) { failures.push_back(why); });
        g->lookUp();
    }
    // Waits for two outcomes of either kind, as the order in which the two requests finish isn't
    // fixed. The limit keeps a lost answer from hanging the test.
    ASSERT_TRUE(loop.runUntil([&] { return replies.size() + failures.size() == 2; }, kLimitMs));
    // The second address has no route, so it isn't recorded here and shows up as the one failure.
    EXPECT_EQ(asked, (std::vector<std::string>{"GET /json/"}));
    EXPECT_EQ(replies, (std::vector<std::string>{R"({"country": "Deutschland", "query": "127.0.0.1"})"}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind("status", 0), 0u) << failures[0];
}

}  // namespace
}  // namespace qm
