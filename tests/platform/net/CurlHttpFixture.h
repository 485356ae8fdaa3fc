#pragma once
// A real loop in real time, a real server on loopback and the real client. Members are
// destroyed client first (it closes its connections), then the server, then the loop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/net/CurlHttp.h"
#include "tests/platform/net/HttpRecorder.h"
#include "tests/platform/net/LocalServer.h"

namespace qm::test {

class CurlHttpFixture : public ::testing::Test {
protected:
    static constexpr double kLimitMs = 10000;

    // Starts the server with the routes added so far, and the client.
    void start(CurlHttp::Options options = {}) {
        server.start();
        http = std::make_unique<CurlHttp>(loop, options);
    }
    bool runUntilEnded(const HttpRecorder& r) {
        return loop.runUntil([&r] { return r.ended; }, kLimitMs);
    }
    HttpRecorder get(const std::string& path) {
        HttpRecorder r;
        http->getText(server.url(path), r.handlers());
        EXPECT_TRUE(runUntilEnded(r)) << path;
        return r;
    }

    EventLoop loop{EventLoop::TimeMode::Real};
    LocalServer server;
    std::unique_ptr<CurlHttp> http;
};

}  // namespace qm::test
