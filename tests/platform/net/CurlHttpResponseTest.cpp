// The real client against a real server on loopback: what a response delivers, and in
// which order, for bodies, error statuses, redirects and form posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "tests/platform/net/CurlHttpFixture.h"

namespace qm::test {
namespace {

using Strings = std::vector<std::string>;

// Runs the client against routes that each test registers on the loopback server, and compares
// what the recorder gathered. A test adds its routes first and then calls start(), because only
// that call gives the server a port and creates the client. A request then delivers its events
// while the test turns the loop, until the recorder has seen a completion or an error. Route
// handlers run on the server's threads instead, so what they share with a test is read only, gated
// or under a mutex.
std::string pattern(std::size_t size) {
    std::string out(size, '\0');
    // Steps of 7 pass through all 256 byte values before repeating: index 36 gives 252 and index
    // 37 gives 259 % 256 = 3. A body cut at a zero byte or shifted by a few bytes therefore
    // doesn't compare equal.
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 7) % 256);  // zeros too
    return out;
}

using CurlHttpResponse = CurlHttpFixture;

TEST_F(CurlHttpResponse, BytesArriveWithStatusFirstAndProgressUpToTheDeclaredLength) {
    const std::string data = pattern(256 * 1024);
    // The first quarter, then the rest only once the client has reported progress, so
    // at least one progress event falls in the middle of the body.
    server.routes().Get("/module", [&](const httplib::Request&, httplib::Response& res) {
        // The server calls the provider again with the offset reached so far until all 262144
        // bytes are written. The first call sends 65536 bytes, the second starts at offset 65536.
        res.set_content_provider(data.size(), "application/octet-stream",
                                 [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset == 0) return sink.write(data.data(), data.size() / 4);
                                     // Blocks a server thread, not the loop, so the client can go
                                     // on to report the first quarter. The wait ends after 10
                                     // seconds even if nobody opens the gate.
                                     server.waitOpen();
                                     return sink.write(data.data() + offset, data.size() - offset);
                                 });
    });
    start();

    HttpRecorder r;
    std::vector<std::uint8_t> bytes;
    HttpBytesHandlers h;
    auto text = r.handlers();
    h.onStatus = text.onStatus;
    // The recorder's own handler is copied into the lambda and called first, so the event is
    // logged before the gate opens. Opening it again on later events changes nothing.
    h.onProgress = [&, onProgress = text.onProgress](std::uint64_t loaded, std::uint64_t total) {
        onProgress(loaded, total);
        server.open();
    };
    // The bytes are kept here for an exact comparison. The recorder still has to be told, with an
    // empty text, because its ended flag is what stops the loop.
    h.onComplete = [&](std::vector<std::uint8_t> b) {
        bytes = std::move(b);
        text.onComplete({});
    };
    h.onError = text.onError;
    http->getBytes(server.url("/module"), h);
    EXPECT_TRUE(r.log.empty()) << "nothing arrives inside the call that starts a request";
    ASSERT_TRUE(runUntilEnded(r));

    // How many progress events arrive depends on timing, so the sequence is compared without them,
    // and the next check makes sure that none came before the status.
    EXPECT_EQ(r.milestones(), (Strings{"status 200", "complete"}));
    EXPECT_EQ(r.log.front(), "status 200");
    ASSERT_GE(r.progress.size(), 2u);
    // The rest of the body is held back until a progress event is handled, so the first one can
    // count at most 65536 of 262144 bytes.
    EXPECT_LT(r.progress.front().first, data.size());
    for (std::size_t i = 0; i < r.progress.size(); ++i) {
        EXPECT_EQ(r.progress[i].second, data.size());
        if (i > 0) {
            // Equal counts in a row are accepted, but a count must not go back.
            EXPECT_GE(r.progress[i].first, r.progress[i - 1].first);
        }
    }
    EXPECT_EQ(r.progress.back().first, data.size());
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(data.begin(), data.end()));
}

TEST_F(CurlHttpResponse, UndeclaredLengthReportsTotalZero) {
    server.routes().Get("/feed.xml", [](const httplib::Request&, httplib::Response& res) {
        // A chunked response carries no Content-Length, so the client can't know the total
        // beforehand.
        res.set_chunked_content_provider("text/xml", [](std::size_t, httplib::DataSink& sink) {
            sink.write("<L1>3</L1>", 10);
            // Ends the chunked body; without it the server would keep asking the provider for
            // more.
            sink.done();
            return true;
        });
    });
    start();

    const HttpRecorder r = get("/feed.xml");
    EXPECT_EQ(r.milestones(), (Strings{"status 200", "complete"}));
    EXPECT_EQ(r.body, "<L1>3</L1>");
    ASSERT_FALSE(r.progress.empty());
    // Ten bytes were loaded, and the zero stands for a total that was not declared.
    EXPECT_EQ(r.progress.back(), std::make_pair(std::uint64_t{10}, std::uint64_t{0}));
}

struct StatusCase {
    int status;
    const char* body;
};

class CurlHttpErrorStatus : public CurlHttpFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CurlHttpErrorStatus, DeliversTheStatusThenAnErrorAndNoBody) {
    const StatusCase c = GetParam();
    server.routes().Get("/QM_7", [&](const httplib::Request&, httplib::Response& res) {
        res.status = c.status;
        res.set_content(c.body, "text/plain");
    });
    start();

    const HttpRecorder r = get("/QM_7");
    // The whole log is compared, progress included, so a 404 with the text "not here" must show no
    // trace of its body.
    EXPECT_EQ(r.log, (Strings{"status " + std::to_string(c.status), "error status"}));
    EXPECT_EQ(r.error.status, c.status);
}

// The 404 without a body makes sure that the error comes from the status and not from the arrival
// of data.
INSTANTIATE_TEST_SUITE_P(Statuses, CurlHttpErrorStatus,
                         ::testing::Values(StatusCase{404, "not here"}, StatusCase{404, ""}, StatusCase{500, "broken"},
                                           StatusCase{403, "no"}));

struct RedirectCase {
    const char* path;
    // The complete log, so the status of a redirect that was followed must not show up in it.
    Strings expected;
    const char* body;
};

class CurlHttpRedirect : public CurlHttpFixture, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(CurlHttpRedirect, FollowsWithinBoundsAndChecksEveryTarget) {
    const RedirectCase& c = GetParam();
    server.routes().Get("/old", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/new", 302);
        // The redirect has a body of its own, which must not be mixed into the one delivered: the
        // test expects "fresh" alone.
        res.set_content("moved", "text/plain");
    });
    server.routes().Get(
        "/new", [](const httplib::Request&, httplib::Response& res) { res.set_content("fresh", "text/plain"); });
    // Points to itself, so only a limit on the number of redirects can end the request.
    server.routes().Get("/loop",
                        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop", 302); });
    server.routes().Get("/away", [](const httplib::Request&, httplib::Response& res) {
        // Plain http to a host outside loopback, which the client has to refuse for a redirect
        // target just as for a first address.
        res.set_redirect("http://192.0.2.1/QM_3", 301);
    });
    start();

    const HttpRecorder r = get(c.path);
    EXPECT_EQ(r.log, c.expected);
    // The recorder fills its body only on completion, so it stays empty for the two cases that
    // fail.
    EXPECT_EQ(r.body, c.body);
}

// When a redirect is not followed to its end, its own status is delivered before the error: 302
// for the loop, 301 for the refused target.
INSTANTIATE_TEST_SUITE_P(Redirects, CurlHttpRedirect,
                         ::testing::Values(RedirectCase{"/old", {"status 200", "progress", "complete"}, "fresh"},
                                           RedirectCase{"/loop", {"status 302", "error network"}, ""},
                                           RedirectCase{"/away", {"status 301", "error refused"}, ""}));

TEST_F(CurlHttpResponse, PostsEachFormAfreshAndExactlyEncoded) {
    // The two posts may be handled on different server threads at once, so both vectors are
    // touched only under this lock.
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<std::string> types;
    server.routes().Post("/track.php", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        bodies.push_back(req.body);
        types.push_back(req.get_header_value("Content-Type"));
        res.set_content("ok", "text/plain");
    });
    start();

    HttpRecorder first;
    HttpRecorder second;
    http->postForm(server.url("/track.php"),
                   {{"device", "Pixel 7 a&b"}, {"level", "12"}, {"note", "100%=done+"}, {"name", "Zoë"}},
                   first.handlers());
    http->postForm(server.url("/track.php"), {{"level", "13"}}, second.handlers());
    // Both requests are in flight together, so the loop has to turn until each recorder has ended.
    ASSERT_TRUE(loop.runUntil([&] { return first.ended && second.ended; }, kLimitMs));

    EXPECT_EQ(first.milestones(), (Strings{"status 200", "complete"}));
    EXPECT_EQ(first.body, "ok");
    std::lock_guard lock(mutex);
    ASSERT_EQ(bodies.size(), 2u);
    std::sort(bodies.begin(), bodies.end());  // the two posts may arrive in either order
    // "device" sorts before "level", so the first form is at index 0. Spaces become plus signs, a
    // real plus becomes %2B, the percent sign %25, and ë its two UTF-8 bytes, while the fields
    // keep the order they were given in.
    EXPECT_EQ(bodies[0], "device=Pixel+7+a%26b&level=12&note=100%25%3Ddone%2B&name=Zo%C3%AB");
    EXPECT_EQ(bodies[1], "level=13");
    for (const auto& type : types) EXPECT_EQ(type, "application/x-www-form-urlencoded");
}

TEST_F(CurlHttpResponse, PostRedirectedBySeeOtherIsFetchedWithGet) {
    server.routes().Post("/submit",
                         [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/thanks", 303); });
    // Registered for GET only, so a client that repeated the POST here would get an error status
    // instead of the 200 expected below.
    server.routes().Get(
        "/thanks", [](const httplib::Request&, httplib::Response& res) { res.set_content("thanks", "text/plain"); });
    start();

    HttpRecorder r;
    http->postForm(server.url("/submit"), {{"a", "1"}}, r.handlers());
    ASSERT_TRUE(runUntilEnded(r));
    EXPECT_EQ(r.milestones(), (Strings{"status 200", "complete"}));
    EXPECT_EQ(r.body, "thanks");
}

}  // namespace
}  // namespace qm::test
