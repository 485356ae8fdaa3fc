#pragma once
// The maker's time service: the daily reward's window is measured by the server's clock,
// never by the device's. One small interface, so the daily reward doesn't care how the
// clock is asked; HttpServerTime asks the configured address over HTTPS.
//
// One request at a time: asking again while an answer is still due drops the earlier one,
// whose answer then never arrives. A failure (no network, a status of 400 or more, a body
// that is not a finite, non-negative number of seconds) reaches `failed` and nothing else.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Http.h"

namespace qm {

class ServerTime {
public:
    using Answered = std::function<void(double seconds)>;
    using Failed = std::function<void()>;

    virtual ~ServerTime() = default;
    virtual void ask(Answered answered, Failed failed) = 0;
    // The answer still due, if any, is dropped.
    virtual void cancel() = 0;
};

class HttpServerTime final : public ServerTime {
public:
    // address: the time service (a setting). Only an https:// address is asked; a plain
    // http:// address on loopback only when loopbackAllowed (the test server of a debug
    // setting). clientMs: the device clock in ms since 1970, which makes each request
    // distinct so that no cache answers it.
    HttpServerTime(Http& http, std::string address, bool loopbackAllowed, std::function<double()> clientMs);
    ~HttpServerTime() override;

    void ask(Answered answered, Failed failed) override;
    void cancel() override;

    // The seconds a body holds: white space around a decimal number, which must be finite
    // and not negative; anything else (an empty body too) is no answer.
    static std::optional<double> parse(std::string_view body);
    static bool addressAllowed(std::string_view address, bool loopbackAllowed);

private:
    Http& http_;
    std::string address_;
    bool loopbackAllowed_;
    std::function<double()> clientMs_;
    HttpRequest pending_;
};

}  // namespace qm
