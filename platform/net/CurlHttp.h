#pragma once
// The real HTTP client: libcurl on one worker thread (curl multi), results posted to the
// loop. Events and their order are those of Http.h; in addition:
// - Only https, and plain http to loopback (127.0.0.0/8, localhost, [::1]). Anything else
//   is refused before a connection is made: status 0, then an error of kind Refused.
//   Certificates and host names are always verified.
// - A host under the reserved name "invalid" never resolves, so the system's resolver is
//   not asked for it (on a machine whose resolver times out that takes seconds): status 0,
//   then an error of kind Network, as for any name that is not found.
// - Redirects are followed up to a bound, each target checked as the first address was;
//   the status delivered is the final response's. 301/302/303 turn a post into a get.
// - Timeouts: connecting (name lookup and TLS included), and a stall, when nothing
//   arrives for a while once connected. Both fail with kind Timeout.
// - A response larger than the limit is aborted with kind TooLarge (a declared length
//   over the limit is refused before the body comes).
// - Destroying the client cancels every outstanding request (nothing more is delivered)
//   and joins the worker. Destroy it before the loop, on the loop thread.
#include <memory>

#include "platform/net/CurlTransfer.h"
#include "platform/net/Http.h"

namespace qm {

class EventLoop;

class CurlHttp : public Http {
public:
    using Options = CurlLimits;

    explicit CurlHttp(EventLoop& loop);
    CurlHttp(EventLoop& loop, Options options);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    HttpRequest start(HttpRequestSpec spec, HttpTextHandlers handlers) override;

private:
    struct Worker;
    EventLoop& loop_;
    Options options_;
    std::shared_ptr<Worker> worker_;  // from the first request on
};

}  // namespace qm
