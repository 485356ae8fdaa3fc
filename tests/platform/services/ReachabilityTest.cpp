// Reachability monitors: one report on start, then one per change while running; offline
// always says unavailable. Reports follow the loop, and a stopped monitor stays silent.
#include <gtest/gtest.h>

#include "platform/services/Reachability.h"
#include "tests/platform/services/ServiceTestSupport.h"

namespace qm {
namespace {

using testing::EventLog;
using testing::kLimitMs;

// Drives network monitors on an EventLoop and compares the reports they deliver with exact lists.
// Starting a monitor or switching the network queues a report, and listeners hear it when
// runUntilIdle runs the loop, so expectations on reports come after that call. The local network
// is switched with setOnline, which reaches the monitors running at that moment.
TEST(OfflineReachability, MonitorsReportUnavailableOnceStarted) {
    EventLoop loop;
    EventLog log(loop);
    OfflineReachability reachability(loop);
    auto monitor = reachability.createMonitor("https://www.example.com");
    monitor->statusChanged.listen("log", log.note("status"));
    monitor->start();
    // A second start on a running monitor adds no report: the log holds a single status:false
    // afterwards.
    monitor->start();
    EXPECT_TRUE(log.empty());
    loop.runUntilIdle(kLimitMs);
    EXPECT_EQ(log.entries(), std::vector<std::string>{"status:false"});
    EXPECT_FALSE(monitor->available());
    EXPECT_EQ(monitor->probeUrl(), "https://www.example.com");
}

TEST(LocalReachability, RunningMonitorsReportChangesAndStoppedOnesStaySilent) {
    EventLoop loop;
    EventLog first(loop);
    EventLog second(loop);
    LocalReachability network(loop);
    auto a = network.createMonitor("https://probe.example");
    auto b = network.createMonitor("https://probe.example");
    a->statusChanged.listen("log", first.note("a"));
    b->statusChanged.listen("log", second.note("b"));

    a->start();
    loop.runUntilIdle(kLimitMs);
    EXPECT_TRUE(a->available());
    // With a running, this queues its a:false, while b is not yet started and learns the state
    // from its own start as b:false.
    network.setOnline(false);
    b->start();
    loop.runUntilIdle(kLimitMs);
    network.setOnline(true);
    // By now both monitors have a true report queued. Stopping a before the loop runs cancels its
    // copy, so b alone records b:true and then b:false.
    a->stop();  // the report already on its way is dropped as well
    loop.runUntilIdle(kLimitMs);
    network.setOnline(false);
    loop.runUntilIdle(kLimitMs);

    EXPECT_EQ(first.entries(), (std::vector<std::string>{"a:true", "a:false"}));
    EXPECT_EQ(second.entries(), (std::vector<std::string>{"b:false", "b:true", "b:false"}));
}

TEST(LocalReachability, AMonitorMayOutliveTheNetworkThatMadeIt) {
    EventLoop loop;
    std::unique_ptr<ReachabilityMonitor> monitor;
    {
        LocalReachability network(loop, false);
        monitor = network.createMonitor("https://probe.example");
    }
    bool reported = false;
    monitor->statusChanged.listen("log", [&](bool online) { reported = !online; });
    monitor->start();
    loop.runUntilIdle(kLimitMs);
    EXPECT_TRUE(reported);
    // Destroying a started monitor and then running the loop again checks that nothing left in the
    // queue still needs it.
    monitor.reset();
    loop.runUntilIdle(kLimitMs);
}

}  // namespace
}  // namespace qm
