/*
 * Provides two ways of making reachability monitors: one whose monitors only ever report false,
 * and one whose monitors follow an online flag held in memory. For the second, setOnline() changes
 * the flag in the shared Network and notifies the monitors registered there. Running ones post a
 * report to the loop, which reads the flag when it is delivered.
 */
#include "platform/services/Reachability.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

class OfflineMonitor final : public ReachabilityMonitor {
public:
    OfflineMonitor(EventLoop& loop, std::string probeUrl) : ReachabilityMonitor(loop, std::move(probeUrl)) {}
    void start() override {
        if (running_) return;
        running_ = true;
        post([this]() {
            // Checked on delivery, so a stop() made before the loop gets here keeps the event from
            // being raised.
            if (running_) statusChanged.emit(false);
        });
    }
    void stop() override { running_ = false; }
    bool isRunning() const override { return running_; }
    bool available() const override { return false; }

private:
    bool running_ = false;
};

}  // namespace

std::unique_ptr<ReachabilityMonitor> OfflineReachability::createMonitor(const std::string& probeUrl) {
    return std::make_unique<OfflineMonitor>(loop_, probeUrl);
}

namespace local_reachability {
class Monitor;
}

// Owned jointly by LocalReachability and its monitors. The monitor pointers don't own: each
// monitor adds itself on construction and removes itself on destruction.
struct LocalReachability::Network {
    bool online = true;
    std::vector<local_reachability::Monitor*> monitors;
};

namespace local_reachability {

class Monitor final : public ReachabilityMonitor {
public:
    Monitor(EventLoop& loop, std::string probeUrl, std::shared_ptr<LocalReachability::Network> network)
        : ReachabilityMonitor(loop, std::move(probeUrl)), network_(std::move(network)) {
        network_->monitors.push_back(this);
    }
    ~Monitor() override {
        // The monitor's own share keeps the list alive here, even when the LocalReachability has
        // gone first.
        auto& list = network_->monitors;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }

    void start() override {
        if (running_) return;
        running_ = true;
        // start(), stop(), start() before the loop runs gives generations 1, 2, 3: the report
        // carrying 1 is dropped and the one carrying 3 is raised.
        ++generation_;
        report(true);
    }
    void stop() override {
        running_ = false;
        ++generation_;  // reports already posted see a stale generation and stay silent
    }
    bool isRunning() const override { return running_; }
    bool available() const override { return available_; }

    // The network changed; a running monitor probes again and reports a change.
    void networkChanged() {
        if (running_) report(false);
    }

private:
    void report(bool always) {
        const std::uint64_t generation = generation_;
        post([this, generation, always]() {
            if (generation != generation_ || !running_) return;
            // Read now, not when posted: going offline and back before delivery leaves both
            // reports seeing true, so a monitor already at true raises nothing.
            const bool now = network_->online;
            // A first probe that finds no network equals the initial false, so only `always` lets
            // that answer out.
            if (!always && now == available_) return;
            available_ = now;
            statusChanged.emit(now);
        });
    }

    std::shared_ptr<LocalReachability::Network> network_;
    bool running_ = false;
    bool available_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace local_reachability

LocalReachability::LocalReachability(EventLoop& loop, bool online)
    : loop_(loop), network_(std::make_shared<Network>()) {
    network_->online = online;
}

LocalReachability::~LocalReachability() = default;

std::unique_ptr<ReachabilityMonitor> LocalReachability::createMonitor(const std::string& probeUrl) {
    return std::make_unique<local_reachability::Monitor>(loop_, probeUrl, network_);
}

void LocalReachability::setOnline(bool online) {
    if (network_->online == online) return;
    // Set before the monitors are told, as their reports read it.
    network_->online = online;
    const auto monitors = network_->monitors;
    for (auto* monitor : monitors) monitor->networkChanged();
}

bool LocalReachability::online() const {
    return network_->online;
}

}  // namespace qm
