// The delivery side every client shares: events posted from a worker reach the loop in
// order, a cancel is final even for events already posted, and handlers are let go once
// a request is over.
#include "platform/net/HttpExchange.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/loop/EventLoop.h"
#include "tests/platform/net/HttpRecorder.h"

namespace qm::test {
namespace {

using Strings = std::vector<std::string>;

// Posts events to an HttpExchange by hand and turns the loop to see which of them reach the
// handlers. Nothing is delivered until the loop runs, so a test can post first and then cancel
// through an HttpRequest, or drop its own references, before delivery. The recorder's log shows
// the result, and a weak pointer shows when the handlers are gone.
TEST(HttpExchange, DeliversWhatAWorkerPostedInOrderWithProgressCoalesced) {
    EventLoop loop;
    HttpRecorder r;
    auto exchange = std::make_shared<HttpExchange>(loop, r.handlers());
    std::thread worker([&] {
        exchange->postStatus(200);
        exchange->postProgress(10, 30);
        exchange->postProgress(20, 30);
        exchange->postProgress(30, 30);
        exchange->postComplete("body");
    });
    // Joining before the loop runs means all five events are waiting by then, so the three
    // progress reports collapse into one that carries the last values, 30 of 30.
    worker.join();
    ASSERT_TRUE(loop.runUntilIdle(1000));
    EXPECT_EQ(r.log, (Strings{"status 200", "progress", "complete"}));
    EXPECT_EQ(r.progress.back(), std::make_pair(std::uint64_t{30}, std::uint64_t{30}));
    EXPECT_EQ(r.body, "body");
    EXPECT_TRUE(exchange->finished());
}

TEST(HttpExchange, CancelDropsEventsAlreadyPostedByTheWorker) {
    EventLoop loop;
    HttpRecorder r;
    auto exchange = std::make_shared<HttpExchange>(loop, r.handlers());
    int hookCalls = 0;
    exchange->setCancelHook([&] { ++hookCalls; });
    std::thread worker([&] {
        exchange->postStatus(200);
        exchange->postComplete("late");
    });
    worker.join();
    HttpRequest request(exchange);
    request.cancel();
    // A second cancel must do nothing: the hook is expected to have run once.
    request.cancel();
    ASSERT_TRUE(loop.runUntilIdle(1000));
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(hookCalls, 1);
    EXPECT_FALSE(request.pending());
}

TEST(HttpExchange, CancelFromInsideAHandlerStopsTheRest) {
    EventLoop loop;
    HttpRecorder r;
    // Declared before the exchange exists because the status handler refers to it. It gets its
    // exchange before the loop runs, so the handler never cancels an empty handle.
    HttpRequest request;
    auto h = r.handlers();
    h.onStatus = [&, onStatus = h.onStatus](int status) {
        onStatus(status);
        request.cancel();
    };
    auto exchange = std::make_shared<HttpExchange>(loop, h);
    request = HttpRequest(exchange);
    exchange->postStatus(404);
    // Already posted when the status handler cancels, so the cancel has to stop an event that is
    // on its way.
    exchange->postError({HttpError::Kind::Status, 404, "HTTP 404"});
    ASSERT_TRUE(loop.runUntilIdle(1000));
    EXPECT_EQ(r.log, (Strings{"status 404"}));
}

TEST(HttpExchange, HandlersAreReleasedWhenTheRequestEndsEvenIfTheyHoldTheRequest) {
    for (bool cancel : {false, true}) {
        EventLoop loop;
        auto token = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = token;
        auto request = std::make_shared<HttpRequest>();
        HttpTextHandlers h;
        // The handler holds the request, the request holds the exchange and the exchange holds the
        // handler, so reference counts alone would never free them.
        h.onComplete = [token, request](std::string) {};  // a cycle through the handle
        // The handlers are moved in, since a copy left in h would keep the token alive until the
        // end of the pass.
        auto exchange = std::make_shared<HttpExchange>(loop, std::move(h));
        // From here on the token lives only through the handler, so the weak pointer expires
        // exactly when the handler is destroyed.
        token.reset();
        *request = HttpRequest(exchange);
        if (cancel) request->cancel();
        // In the pass with a cancel these posts come after it and must not bring anything back.
        exchange->postStatus(200);
        exchange->postComplete("x");
        exchange.reset();
        ASSERT_TRUE(loop.runUntilIdle(1000));
        EXPECT_TRUE(watch.expired()) << (cancel ? "after cancel" : "after completion");
    }
}

}  // namespace
}  // namespace qm::test
