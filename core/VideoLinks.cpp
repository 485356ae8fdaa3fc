// The walkthrough and solution video links of step 9. The links are content of the
// application package (data/VideoLinks.json): an outside video host's addresses, one
// walkthrough per level and up to four puzzle solutions per level.
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/GameRoot.h"

namespace qm {

namespace {

constexpr const char* kVideoLinksFile = "VideoLinks.json";
constexpr int kLevels = 50;
constexpr int kSolutionsPerLevel = 4;

nlohmann::json readLinks(const std::filesystem::path& packageDir) {
    std::ifstream in(packageDir / kVideoLinksFile);
    nlohmann::json links = nlohmann::json::parse(in, nullptr, false);
    return links.is_object() ? links : nlohmann::json::object();
}

// The text at index i of a JSON list, "" for anything else: a missing or broken entry
// leaves that video without a link rather than the table without a row.
std::string textAt(const nlohmann::json& list, std::size_t i) {
    if (!list.is_array() || i >= list.size() || !list[i].is_string()) return "";
    return list[i].get<std::string>();
}

}  // namespace

void GameRoot::fillVideoLinks() {
    const nlohmann::json links = readLinks(context_.packageDir);
    const nlohmann::json& walk = links.contains("walkthrough") ? links["walkthrough"] : nlohmann::json();
    arrWalkthroughUrl = Value::array();
    arrWalkthroughUrl.push(Value(""));
    for (int n = 1; n <= kLevels; ++n) arrWalkthroughUrl.push(Value(textAt(walk, static_cast<std::size_t>(n))));

    const nlohmann::json& solution = links.contains("solution") ? links["solution"] : nlohmann::json();
    Value table = Value::array();
    table.push(Value(""));
    for (int n = 1; n <= kLevels; ++n) {
        const nlohmann::json& row = solution.is_array() && static_cast<std::size_t>(n) < solution.size()
                                        ? solution[static_cast<std::size_t>(n)]
                                        : nlohmann::json();
        Value videos = Value::array();
        videos.push(Value(""));
        for (int k = 1; k <= kSolutionsPerLevel; ++k) videos.push(Value(textAt(row, static_cast<std::size_t>(k))));
        table.push(videos);
    }
    arrskipvideoUrl = Value::array({Value(""), table});
}

}  // namespace qm
