#pragma once
// Network reachability: monitors that probe one web address each and report whether it
// answers. start() is followed by one status event with what the first probe found, then
// by one for every change while running, each posted to the loop; stop() ends the reports (a report already on its
// way when stop() is called is dropped too).
#include <memory>
#include <string>

#include "platform/services/ServiceBase.h"

namespace qm {

class ReachabilityMonitor : public ServiceBase {
public:
    virtual ~ReachabilityMonitor() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // What the last probe found; false before the first.
    virtual bool available() const = 0;
    const std::string& probeUrl() const { return probeUrl_; }

    ServiceEvent<bool> statusChanged;

protected:
    ReachabilityMonitor(EventLoop& loop, std::string probeUrl) : ServiceBase(loop), probeUrl_(std::move(probeUrl)) {}

private:
    std::string probeUrl_;
};

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual std::unique_ptr<ReachabilityMonitor> createMonitor(const std::string& probeUrl) = 0;
};

// No network: every monitor reports the address unavailable once started, and nothing changes.
class OfflineReachability final : public Reachability {
public:
    explicit OfflineReachability(EventLoop& loop) : loop_(loop) {}
    std::unique_ptr<ReachabilityMonitor> createMonitor(const std::string& probeUrl) override;

private:
    EventLoop& loop_;
};

// The network of this machine as the game sees it: online unless a test takes it down.
// Monitors report the change at once (there is no polling to wait for); a monitor may
// outlive the Reachability that made it.
class LocalReachability final : public Reachability {
public:
    explicit LocalReachability(EventLoop& loop, bool online = true);
    ~LocalReachability() override;
    std::unique_ptr<ReachabilityMonitor> createMonitor(const std::string& probeUrl) override;

    void setOnline(bool online);
    bool online() const;

    struct Network;

private:
    EventLoop& loop_;
    std::shared_ptr<Network> network_;
};

}  // namespace qm
