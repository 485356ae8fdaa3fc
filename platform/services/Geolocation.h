#pragma once
// The public-address geolocation lookup: one GET for the caller's own address, answered by
// `answered` with the reply text as the service sent it (a JSON object holding "country"),
// or by `failed`. Reading the reply is the game's business, so a reply that is not JSON or
// lacks the field reaches the game as it came.
#include <memory>
#include <string>

#include "platform/services/OutcomeScript.h"
#include "platform/services/ServiceBase.h"

namespace qm {

class Http;

class Geolocation : public ServiceBase {
public:
    virtual ~Geolocation() = default;
    virtual void lookUp() = 0;

    ServiceEvent<std::string> answered;  // the reply text
    ServiceEvent<std::string> failed;

protected:
    using ServiceBase::ServiceBase;
};

// No network: every lookup fails.
class OfflineGeolocation final : public Geolocation {
public:
    explicit OfflineGeolocation(EventLoop& loop) : Geolocation(loop) {}
    void lookUp() override { deliver(failed, std::string("no network")); }
};

// The lookup of a device on the network: one GET of the service's address (a setting; the
// service answers its "/json/" endpoint with the caller's own country), whose reply text is
// handed on as it came; a failed request, an error status or a reply past the text limit
// fails. A lookup made while one is under way is answered by its own request.
class HttpGeolocation final : public Geolocation {
public:
    HttpGeolocation(EventLoop& loop, Http& http, std::string address)
        : Geolocation(loop), http_(http), address_(std::move(address)) {}
    void lookUp() override;

private:
    Http& http_;
    std::string address_;
    // Answers that arrive after the service went are dropped with it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Answers {"country": <the configured code>}. Tests may have the next lookup fail or
// answer with a reply text of their own.
class LocalGeolocation final : public Geolocation {
public:
    LocalGeolocation(EventLoop& loop, std::string country) : Geolocation(loop), country_(std::move(country)) {}
    void lookUp() override;

    void failNext(std::string message = "scripted failure") { script_.push(0, false, std::move(message)); }
    void replyNext(std::string replyText) { script_.push(0, true, std::move(replyText)); }
    int lookups() const { return lookups_; }

private:
    std::string country_;
    int lookups_ = 0;
    OutcomeScript<int, bool> script_;  // true: the message is the reply text
};

}  // namespace qm
