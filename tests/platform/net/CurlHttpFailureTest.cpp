// The real client against a real server on loopback when things go wrong: stalls,
// connections that close early, bodies over the limit, cancellation, refused addresses,
// nobody listening, and the client going away with requests outstanding.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/net/FetchUrl.h"
#include "tests/platform/net/CurlHttpFixture.h"

namespace qm::test {
namespace {

using Strings = std::vector<std::string>;
using CurlHttpFailure = CurlHttpFixture;

// A body that sends a little and then holds back until the test ends.
void addStallingRoute(LocalServer& server, const std::string& path) {
    // The handler runs on the server's side while the test drives the client, and it holds the
    // server by reference.
    server.routes().Get(path, [&server](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", [&server](std::size_t, httplib::DataSink& sink) {
            sink.write("abc", 3);
            server.waitOpen();
            // Returning false makes the server drop the connection instead of finishing the
            // chunked body.
            return false;
        });
    });
}

TEST_F(CurlHttpFailure, StalledBodyTimesOutAfterItsStatus) {
    addStallingRoute(server, "/slow");
    CurlHttp::Options options;
    options.stallTimeoutMs = 300;
    start(options);

    const HttpRecorder r = get("/slow");
    // Milestones leave out the progress entries. The three bytes did arrive, yet the body stays
    // empty because a failed request hands over no partial body.
    EXPECT_EQ(r.milestones(), (Strings{"status 200", "error timeout"}));
    EXPECT_EQ(r.body, "");
}

TEST_F(CurlHttpFailure, ConnectionClosedMidBodyIsAnError) {
    server.routes().Get("/QM_9", [](const httplib::Request&, httplib::Response& res) {
        // The response declares 1000 bytes. The first call sends 400, the next comes with offset
        // 400 and hangs up, so the client is left 600 bytes short of the promised length.
        res.set_content_provider(1000, "application/octet-stream",
                                 [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset > 0) return false;  // hang up
                                     return sink.write(std::string(400, 'x').data(), 400);
                                 });
    });
    start();

    const HttpRecorder r = get("/QM_9");
    EXPECT_EQ(r.milestones(), (Strings{"status 200", "error network"}));
    // The error keeps the status already received, so a caller can tell a broken transfer from a
    // server never reached.
    EXPECT_EQ(r.error.status, 200);
}

struct SizeCase {
    const char* path;
    const char* expected;  // last milestone
};

// The size cases need a fixture that also carries a parameter, which the plain alias used by the
// other tests does not.
class CurlHttpSizeLimit : public CurlHttpFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CurlHttpSizeLimit, AbortsBodiesOverTheLimit) {
    server.routes().Get("/declared", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'd'), "application/octet-stream");
    });
    server.routes().Get("/undeclared", [](const httplib::Request&, httplib::Response& res) {
        // Chunked sending gives no length in advance, so the client has to count what arrives: in
        // pieces of 500 bytes the total passes 1000 within the third.
        res.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= 5000) {
                sink.done();
                return true;
            }
            return sink.write(std::string(500, 'u').data(), 500);
        });
    });
    // Exactly 1000 bytes must complete, so the limit is inclusive.
    server.routes().Get("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1000, 'e'), "application/octet-stream");
    });
    CurlHttp::Options options;
    options.maxResponseBytes = 1000;
    start(options);

    const HttpRecorder r = get(GetParam().path);
    // Calling front or back on an empty log would be undefined, so the test stops here if nothing
    // was recorded.
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.front(), "status 200");
    EXPECT_EQ(r.log.back(), GetParam().expected);
    // Even an aborted transfer must not report more loaded bytes than the limit allows.
    for (const auto& p : r.progress) EXPECT_LE(p.first, 1000u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CurlHttpSizeLimit,
                         ::testing::Values(SizeCase{"/declared", "error too large"},
                                           SizeCase{"/undeclared", "error too large"}, SizeCase{"/exact", "complete"}));

// A text answer (a feed, a list) is read on the game's thread: one past the text limit stops
// at the limit, while a download of the same size comes whole.
TEST_F(CurlHttpFailure, ATextAnswerPastItsLimitIsRefusedWhileBytesOfTheSameSizeArrive) {
    const std::string big(kMaxTextAnswerBytes + 1, 'f');
    server.routes().Get("/feed.xml",
                        [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "text/xml"); });
    // Default options apply here, and their general limit has to be above the text limit for the
    // second request to complete.
    start();
    const HttpRecorder text = get("/feed.xml");
    EXPECT_EQ(text.log.back(), "error too large");
    EXPECT_TRUE(text.body.empty());

    HttpRecorder bytes;
    http->getBytes(server.url("/feed.xml"), bytes.bytesHandlers());
    ASSERT_TRUE(runUntilEnded(bytes));
    EXPECT_EQ(bytes.log.back(), "complete");
    EXPECT_EQ(bytes.body.size(), big.size());
}

TEST_F(CurlHttpFailure, CancelledRequestDeliversNothingMoreAndDropsTheTransfer) {
    // At 64 KiB a chunk this is 256 writes, far more than one pass, so the server is still sending
    // when the client drops the connection and a write fails.
    constexpr std::size_t kSize = 16 * 1024 * 1024;
    const std::string chunk(64 * 1024, 'm');
    // Set by the server's handler and read by the test's loop, hence atomic.
    std::atomic<bool> serverGaveUp{false};
    server.routes().Get("/QM_20", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(kSize, "application/octet-stream",
                                 [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // Only the first chunk goes out freely. The rest wait for the
                                     // progress handler to open the gate, which it does after
                                     // cancelling.
                                     if (offset > 0) server.waitOpen();
                                     const bool ok = sink.write(chunk.data(), chunk.size());
                                     if (!ok) serverGaveUp = true;
                                     return ok;
                                 });
    });
    start();

    HttpRecorder r;
    HttpRequest request;
    auto h = r.bytesHandlers();
    // The recorder's own handler is copied into the capture and called first, so this progress is
    // logged before the cancel. The request is captured by reference because it is assigned only
    // when getBytes returns.
    h.onProgress = [&, onProgress = h.onProgress](std::uint64_t loaded, std::uint64_t total) {
        onProgress(loaded, total);
        request.cancel();
        server.open();
    };
    request = http->getBytes(server.url("/QM_20"), h);
    EXPECT_TRUE(request.pending());
    ASSERT_TRUE(loop.runUntil([&] { return serverGaveUp.load(); }, kLimitMs))
        << "the client kept reading after the cancel";
    // Extra time on the loop, so that a callback arriving late would show up in the log.
    loop.runFor(100);

    EXPECT_EQ(r.log, (Strings{"status 200", "progress"}));
    EXPECT_FALSE(request.pending());
}

TEST_F(CurlHttpFailure, PlainHttpOffLoopbackAndOtherSchemesAreRefusedWithoutAConnection) {
    start();
    const Strings urls = {"http://example.com/LevelVersionCheck.xml",
                          "http://192.0.2.1:80/QM_4",
                          "http://127.0.0.1.example.com/",
                          "http://localhost.example.com/",
                          "ftp://127.0.0.1/QM_4",
                          "file:///etc/passwd",
                          "not a url"};
    for (const auto& url : urls) {
        HttpRecorder r;
        http->getText(url, r.handlers());
        // Even an immediate refusal is delivered from the loop, not from inside getText, so a
        // caller is never called back before it holds its request.
        EXPECT_TRUE(r.log.empty()) << url;
        // Refused is only ever decided before a transfer exists, so no traffic was made.
        ASSERT_TRUE(runUntilEnded(r)) << url;
        EXPECT_EQ(r.log, (Strings{"status 0", "error refused"})) << url;
    }
}

// A name under "invalid" is never found, so it fails as a name that isn't found, at once and
// without asking the system's resolver (this program has it closed: asking ends the run),
// as the first address and as a redirect's target.
TEST_F(CurlHttpFailure, TheReservedNameInvalidFailsWithoutAskingTheResolver) {
    // The first hop is a real answer, so its 302 is reported before the redirect's target fails.
    // The direct addresses report status 0.
    server.routes().Get("/away", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("https://levels.example.invalid/QM_4", 302);
    });
    start();
    for (const std::string url : {"https://www.example.invalid/quellmere/time.php", "https://INVALID./",
                                  "https://store.example.invalid.:443/apps"}) {
        HttpRecorder r;
        http->getText(url, r.handlers());
        ASSERT_TRUE(runUntilEnded(r)) << url;
        EXPECT_EQ(r.log, (Strings{"status 0", "error network"})) << url;
    }
    HttpRecorder r;
    http->getText(server.url("/away"), r.handlers());
    ASSERT_TRUE(runUntilEnded(r));
    EXPECT_EQ(r.log, (Strings{"status 302", "error network"}));

    // The whole last label decides, in either case and with or without a closing dot.
    for (const char* host : {"example.invalid", "invalid", "a.b.INVALID", "x.invalid."})
        EXPECT_TRUE(isReservedInvalidName(host)) << host;
    // The word as a first label, or as part of a longer label, does not count.
    for (const char* host : {"invalid.example", "notinvalid", "example.invalidx", "127.0.0.1"})
        EXPECT_FALSE(isReservedInvalidName(host)) << host;
}

TEST_F(CurlHttpFailure, NobodyListeningGivesStatusZeroThenANetworkError) {
    // A port bound but not listening refuses connections for as long as it stays bound.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at zero, so the system picks a free one, and getsockname below reads back
    // which.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    start();

    HttpRecorder r;
    http->getText("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", r.handlers());
    // This check does not stop the test on failure, so the socket is still closed afterwards.
    EXPECT_TRUE(runUntilEnded(r));
    ::close(fd);
    EXPECT_EQ(r.log, (Strings{"status 0", "error network"}));
}

TEST_F(CurlHttpFailure, DestroyingTheClientCancelsWhatIsOutstanding) {
    addStallingRoute(server, "/slow");
    start();

    HttpRecorder r;
    const HttpRequest request = http->getText(server.url("/slow"), r.handlers());
    // Waiting for the first progress makes sure the client is destroyed in mid-transfer, not
    // before the request got going.
    ASSERT_TRUE(loop.runUntil([&] { return !r.progress.empty(); }, kLimitMs));
    http.reset();
    loop.runFor(100);

    // Destruction is silent: no error follows, and the handle outlives the client and can still be
    // asked whether it is pending.
    EXPECT_EQ(r.log, (Strings{"status 200", "progress"}));
    EXPECT_FALSE(request.pending());
}

}  // namespace
}  // namespace qm::test
