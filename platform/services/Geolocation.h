#pragma once
// The public-address geolocation lookup: one GET for the caller's own address, answered by
// `answered` with the reply text as the service sent it (a JSON object holding "country"),
// or by `failed`. Reading the reply is the game's business, so a reply that is not JSON or
// lacks the field reaches the game as it came.
#include <string>

#include "platform/services/OutcomeScript.h"
#include "platform/services/ServiceBase.h"

namespace qm {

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
