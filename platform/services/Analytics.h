#pragma once
// Analytics: named events with text parameters. Logging is fire-and-forget: the call hands
// the event over before it returns and nothing ever answers, so there are no events here.
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ServiceBase.h"

namespace qm {

// The service's standard names the game uses.
namespace analytics {
inline constexpr const char* kAppOpen = "app_open";
inline constexpr const char* kItemId = "item_id";
inline constexpr const char* kLevelName = "level_name";
inline constexpr const char* kContentType = "content_type";
inline constexpr const char* kValue = "value";
}  // namespace analytics

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;  // in the order given
    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics : public ServiceBase {
public:
    virtual ~Analytics() = default;
    virtual bool isSupported() const = 0;
    virtual void logEvent(const AnalyticsEvent& event) = 0;

protected:
    using ServiceBase::ServiceBase;
};

// No analytics on this device: events are dropped.
class OfflineAnalytics final : public Analytics {
public:
    explicit OfflineAnalytics(EventLoop& loop) : Analytics(loop) {}
    bool isSupported() const override { return false; }
    void logEvent(const AnalyticsEvent&) override {}
};

}  // namespace qm
