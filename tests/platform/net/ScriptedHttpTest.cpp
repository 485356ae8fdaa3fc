// The scripted client that game tests use: the same events in the same order as the
// real one, in the loop's virtual time.
#include "platform/net/ScriptedHttp.h"

#include <gtest/gtest.h>

#include "tests/platform/net/HttpRecorder.h"

namespace qm::test {
namespace {

using Strings = std::vector<std::string>;

// Scripts a response for an address, requests it and compares the events that come out of the
// loop. A request only schedules its delivery, so handlers run when the loop is turned, after the
// delay set in the response. Time is virtual, which lets the tests state delays to the millisecond
// without waiting for them. The table covers the order of events for each kind of response, and
// the tests after it cover delays, fallback, cancelling and the list of requests sent.
struct ScriptedCase {
    const char* name;
    ScriptedHttp::Response response;
    Strings expected;
};

class ScriptedResponses : public ::testing::TestWithParam<ScriptedCase> {};

TEST_P(ScriptedResponses, DeliverStatusFirstThenBodyOrError) {
    EventLoop loop;
    ScriptedHttp http(loop);
    http.respond("https://levels.example.com/QM_5", GetParam().response);
    HttpRecorder r;
    http.getText("https://levels.example.com/QM_5", r.handlers());
    // Nothing may be delivered inside the call that starts the request, even with no delay set.
    EXPECT_TRUE(r.log.empty());
    ASSERT_TRUE(loop.runUntilIdle(1000));
    EXPECT_EQ(r.log, GetParam().expected);
}

ScriptedHttp::Response unsized(std::string body) {
    auto r = ScriptedHttp::ok(std::move(body));
    // Gives a body whose total is unknown to the receiver, as with a chunked response.
    r.declaresLength = false;
    return r;
}

ScriptedHttp::Response closedMidBody() {
    auto r = ScriptedHttp::failure(HttpError::Kind::Network, "closed");
    // A failure on its own reports status 0, as the "Offline" case shows. Setting 200 makes it a
    // connection that broke after the status had arrived.
    r.status = 200;
    return r;
}

// An empty body completes without a progress event, and a failure before any response still
// delivers a status, 0, ahead of its error.
INSTANTIATE_TEST_SUITE_P(
    Responses, ScriptedResponses,
    ::testing::Values(
        ScriptedCase{"Body", ScriptedHttp::ok("module"), {"status 200", "progress", "complete"}},
        ScriptedCase{"EmptyBody", ScriptedHttp::ok(""), {"status 200", "complete"}},
        ScriptedCase{"Unsized", unsized("x"), {"status 200", "progress", "complete"}},
        ScriptedCase{"NotFound", ScriptedHttp::status(404), {"status 404", "error status"}},
        ScriptedCase{"Offline", ScriptedHttp::failure(HttpError::Kind::Timeout, "slow"), {"status 0", "error timeout"}},
        ScriptedCase{"ClosedMidBody", closedMidBody(), {"status 200", "error network"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedHttp, DeliversAfterItsDelayInVirtualTime) {
    EventLoop loop;
    ScriptedHttp http(loop);
    http.respond("https://time.example.com/now.php", ScriptedHttp::ok("1700000000", 250));
    HttpRecorder r;
    http.getText("https://time.example.com/now.php", r.handlers());
    // One millisecond short of the delay of 250, so nothing may have arrived; the next millisecond
    // delivers all the events together.
    loop.runFor(249);
    EXPECT_TRUE(r.log.empty());
    loop.runFor(1);
    EXPECT_EQ(r.log, (Strings{"status 200", "progress", "complete"}));
    // The text has ten characters and its length is declared, so both numbers are 10.
    EXPECT_EQ(r.progress.back(), std::make_pair(std::uint64_t{10}, std::uint64_t{10}));
}

TEST(ScriptedHttp, UnscriptedAddressFailsAsOffline) {
    EventLoop loop;
    ScriptedHttp http(loop);
    HttpRecorder r;
    http.getText("https://nowhere.example.com/", r.handlers());
    ASSERT_TRUE(loop.runUntilIdle(1000));
    // An address without a script gives the same events as a failed connection, so a forgotten
    // script shows up as an error and not as a request that never ends.
    EXPECT_EQ(r.log, (Strings{"status 0", "error network"}));
}

TEST(ScriptedHttp, StatusArrivesBeforeTheErrorSoA404CanFallBack) {
    EventLoop loop;
    ScriptedHttp http(loop);
    http.respond("https://primary.example.com/QM_8", ScriptedHttp::status(404, 100));
    http.respond("https://fallback.example.com/QM_8", ScriptedHttp::ok("module bytes", 100));
    bool fallingBack = false;
    std::vector<std::uint8_t> stored;
    std::vector<std::string> log;
    HttpBytesHandlers fallback;
    fallback.onComplete = [&](std::vector<std::uint8_t> b) { stored = std::move(b); };
    HttpBytesHandlers primary;
    primary.onStatus = [&](int status) {
        if (status == 404 && !fallingBack) {
            fallingBack = true;
            // Starts a new request from inside a handler of the first one, which has yet to
            // deliver its error.
            http.getBytes("https://fallback.example.com/QM_8", fallback);
        }
    };
    // The status handler has run by now, so the flag tells an error that is already dealt with
    // from one that counts. If the error came first, its reason would be logged instead of
    // "ignored".
    primary.onError = [&](const HttpError& e) { log.push_back(fallingBack ? "ignored" : e.reason); };
    http.getBytes("https://primary.example.com/QM_8", primary);
    ASSERT_TRUE(loop.runUntilIdle(1000));
    EXPECT_EQ(log, (Strings{"ignored"}));
    EXPECT_EQ(std::string(stored.begin(), stored.end()), "module bytes");
    // The 404 arrives at 100 and the fallback's own delay of 100 starts then, which makes 200.
    EXPECT_EQ(loop.now(), 200);
}

TEST(ScriptedHttp, CancelBeforeTheDelayDeliversNothingAndLeavesTheLoopIdle) {
    EventLoop loop;
    ScriptedHttp http(loop);
    http.respond("https://levels.example.com/QM_2", ScriptedHttp::ok("x", 5000));
    HttpRecorder r;
    HttpRequest request = http.getText("https://levels.example.com/QM_2", r.handlers());
    loop.runFor(10);
    request.cancel();
    // The delivery was due at 5000 and the clock stands at 10. The loop can be idle within 1 ms
    // only if the cancel also removed the waiting delivery.
    EXPECT_TRUE(loop.runUntilIdle(1));
    EXPECT_TRUE(r.log.empty());
}

TEST(ScriptedHttp, KeepsWhatWasSentFormsIncluded) {
    EventLoop loop;
    ScriptedHttp http(loop);
    http.postForm("https://track.example.com/level.php", {{"level", "3"}, {"action", "start"}}, {});
    http.getText("https://feeds.example.com/Exitpromotion.xml", {});
    // Requests are recorded when they are made: the loop has not run yet. The size is asserted
    // first because the lines below index into the list.
    ASSERT_EQ(http.sent().size(), 2u);
    EXPECT_EQ(http.sent()[0].method, HttpRequestSpec::Method::PostForm);
    EXPECT_EQ(http.sent()[0].url, "https://track.example.com/level.php");
    EXPECT_EQ(http.sent()[0].fields, (FormFields{{"level", "3"}, {"action", "start"}}));
    EXPECT_EQ(http.sent()[1].method, HttpRequestSpec::Method::Get);
    EXPECT_TRUE(loop.runUntilIdle(1000));  // handlers left empty are simply skipped
}

}  // namespace
}  // namespace qm::test
