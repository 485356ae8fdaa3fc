/*
 * Keeps every event twice: as given in events_, and as a JSON line in the log file. logEvent()
 * writes both, and readLog() rebuilds events from the file alone, so it also sees earlier runs.
 */
#include "platform/services/LocalAnalytics.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace qm {

LocalAnalytics::LocalAnalytics(EventLoop& loop, const std::filesystem::path& folder)
    : Analytics(loop), folder_(folder) {}

void LocalAnalytics::logEvent(const AnalyticsEvent& event) {
    events_.push_back(event);
    // Parameters are a bundle, as the service keeps them: in order, a key given twice once.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // Assigning by key keeps the first position and the last value: a=1, b=2, a=3 is written as
    // a=3, b=2. The copy in events_ still has all three pairs.
    for (const auto& [key, value] : event.parameters) parameters[key] = value;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = loop().now();
    line["name"] = event.name;
    line["parameters"] = std::move(parameters);
    // Texts come from the game as they are; invalid UTF-8 is replaced rather than refused.
    folder_.appendLine(kLogFile, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::vector<AnalyticsEvent> LocalAnalytics::readLog() const {
    std::vector<AnalyticsEvent> out;
    const auto bytes = folder_.readBytes(kLogFile);
    // A file that can't be read counts as empty and gives an empty list.
    std::istringstream in(bytes ? std::string(bytes->begin(), bytes->end()) : std::string());
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions off, a broken line parses to a discarded value, which is not an object
        // and is skipped below.
        const nlohmann::ordered_json line = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!line.is_object() || !line.contains("name") || !line["name"].is_string()) continue;
        AnalyticsEvent event;
        event.name = line["name"].get<std::string>();
        bool whole = true;
        if (line.contains("parameters") && line["parameters"].is_object()) {
            for (const auto& [key, value] : line["parameters"].items()) {
                if (!value.is_string()) {
                    whole = false;
                    break;
                }
                event.parameters.emplace_back(key, value.get<std::string>());
            }
        }
        // One parameter that is not text drops the whole event; an event without parameters is
        // kept.
        if (whole) out.push_back(std::move(event));
    }
    return out;
}

}  // namespace qm
