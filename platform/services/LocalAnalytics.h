#pragma once
// Analytics on this machine: each event is appended as one JSON line to a file in the
// services folder ({"time": loop ms, "name": ..., "parameters": {...}}) and kept in memory
// in the order logged, for tests and the terminal view. A line that can't be written is
// lost, as an event without a network is; the one in memory stays.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/ServiceFolder.h"

namespace qm {

class LocalAnalytics final : public Analytics {
public:
    static constexpr const char* kLogFile = "analytics.jsonl";

    LocalAnalytics(EventLoop& loop, const std::filesystem::path& folder);

    bool isSupported() const override { return true; }
    void logEvent(const AnalyticsEvent& event) override;

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    // Events of this run and earlier ones, read back from the file; unreadable lines skipped.
    std::vector<AnalyticsEvent> readLog() const;

private:
    ServiceFolder folder_;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace qm
