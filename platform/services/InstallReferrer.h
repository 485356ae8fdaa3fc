#pragma once
// The store's install referrer: the text the store link carried when the game was
// installed. One request, answered through the loop by `completed` (with no text for an
// install that came without one) or by `unavailable`.
#include <optional>
#include <string>

#include "platform/services/OutcomeScript.h"
#include "platform/services/ServiceBase.h"

namespace qm {

class InstallReferrer : public ServiceBase {
public:
    virtual ~InstallReferrer() = default;
    virtual bool isSupported() const = 0;
    virtual void request() = 0;

    ServiceEvent<std::optional<std::string>> completed;
    ServiceEvent<std::string> unavailable;

protected:
    using ServiceBase::ServiceBase;
};

// No store on this device: every request is answered "not supported".
class OfflineInstallReferrer final : public InstallReferrer {
public:
    explicit OfflineInstallReferrer(EventLoop& loop) : InstallReferrer(loop) {}
    bool isSupported() const override { return false; }
    void request() override { deliver(unavailable, std::string("not supported")); }
};

enum class ReferrerOutcome { Fail, NoAnswer };

// The referrer is a setting (nothing: an install without one). Tests may change it, make
// the next request fail, or make it never answer.
class LocalInstallReferrer final : public InstallReferrer {
public:
    LocalInstallReferrer(EventLoop& loop, std::optional<std::string> referrer)
        : InstallReferrer(loop), referrer_(std::move(referrer)) {}
    bool isSupported() const override { return true; }
    void request() override;

    void setReferrer(std::optional<std::string> referrer) { referrer_ = std::move(referrer); }
    void scriptNext(ReferrerOutcome outcome, std::string message = "scripted failure") {
        script_.push(0, outcome, std::move(message));
    }
    int requests() const { return requests_; }

private:
    std::optional<std::string> referrer_;
    int requests_ = 0;
    OutcomeScript<int, ReferrerOutcome> script_;
};

}  // namespace qm
