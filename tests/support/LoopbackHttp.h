#pragma once
// HTTP for tests against a real server on loopback: loopback addresses go to the real
// client, anything else to a scripted client that answers nothing, as offline.
#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/ScriptedHttp.h"

namespace qm::testing {

class LoopbackHttp final : public Http {
public:
    explicit LoopbackHttp(EventLoop& loop, CurlHttp::Options options = {}) : curl_(loop, options), offline_(loop) {}
    HttpRequest start(HttpRequestSpec spec, HttpTextHandlers handlers) override {
        if (spec.url.rfind("http://127.0.0.1:", 0) == 0) return curl_.start(std::move(spec), std::move(handlers));
        return offline_.start(std::move(spec), std::move(handlers));
    }

    // The client that answers every address but the loopback server's.
    ScriptedHttp& scripted() { return offline_; }

private:
    CurlHttp curl_;
    ScriptedHttp offline_;
};

}  // namespace qm::testing
