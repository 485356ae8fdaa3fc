#pragma once
// An in-memory Http for tests of game code: responses are set up by URL and delivered
// through the loop in its (virtual) time, after an optional delay, with the same events in
// the same order as the real client (see Http.h). Requests are kept in sent() so a test
// can check what the game asked for, tracking forms included.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"

namespace qm {

class HttpExchange;

class ScriptedHttp : public Http {
public:
    struct Response {
        int status = 200;
        std::string body;
        double delayMs = 0;          // from the request to its status
        bool declaresLength = true;  // the progress total is the body size, else 0
        // Set: after the status, this error instead of the body (a transport failure).
        std::optional<HttpError::Kind> failure;
        std::string reason;
    };
    static Response ok(std::string body, double delayMs = 0);
    static Response status(int status, double delayMs = 0);
    // No response at all (status 0), as when the network is down.
    static Response failure(HttpError::Kind kind, std::string reason, double delayMs = 0);

    struct Sent {
        HttpRequestSpec::Method method;
        std::string url;
        FormFields fields;
    };

    explicit ScriptedHttp(EventLoop& loop);
    // Cancels what is still outstanding.
    ~ScriptedHttp() override;
    ScriptedHttp(const ScriptedHttp&) = delete;
    ScriptedHttp& operator=(const ScriptedHttp&) = delete;

    // Every later request to exactly this URL gets this response. A URL with none set
    // fails as if offline: status 0, then a Network error.
    void respond(const std::string& url, Response response);
    const std::vector<Sent>& sent() const { return sent_; }

    HttpRequest start(HttpRequestSpec spec, HttpTextHandlers handlers) override;

private:
    struct Outstanding {
        std::weak_ptr<HttpExchange> exchange;
        OwnerId owner;
    };

    EventLoop& loop_;
    std::map<std::string, Response> responses_;
    std::vector<Sent> sent_;
    std::vector<Outstanding> outstanding_;
};

}  // namespace qm
