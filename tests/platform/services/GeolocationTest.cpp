// Country lookup: offline fails; the local one answers the configured country as the
// service's JSON reply; tests can hand the game any reply text, or a failure.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/services/Geolocation.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::EventLog;
using testing::kLimitMs;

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
    local.replyNext("<html>not json</html>");
    local.lookUp();
    local.failNext("timed out");
    local.lookUp();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(replies.empty());
    loop.runUntilIdle(kLimitMs);

    EXPECT_EQ(log.entries(), (std::vector<std::string>{"failed:no network", "failed:timed out"}));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(replies[0])["country"], "D\"E");
    EXPECT_EQ(replies[1], "<html>not json</html>");
    EXPECT_EQ(local.lookups(), 3);
}

}  // namespace
}  // namespace qm
