// The walkthrough and solution video links of step 9. The links are content of the
// application package (data/VideoLinks.json): an outside video host's addresses, one
// walkthrough per level and up to four puzzle solutions per level.
#include <optional>

#include "core/GameRoot.h"
#include "platform/device/PackageFile.h"
#include "platform/symbols/JsonTree.h"

namespace qm {

namespace {

constexpr const char* kVideoLinksFile = "VideoLinks.json";
constexpr int kLevels = 50;
constexpr int kSolutionsPerLevel = 4;

// The text at index i of a JSON list, "" for anything else (no list, no file, a file that is
// not JSON): a missing or broken entry leaves that video without a link rather than the
// table without a row.
std::string textAt(const std::optional<JsonValue>& list, std::size_t i) {
    if (!list || !list->isArray() || i >= list->size() || !(*list)[i].isString()) return "";
    return std::string((*list)[i].text());
}

std::optional<JsonValue> member(const std::optional<JsonValue>& object, const char* key) {
    return object && object->isObject() ? object->find(key) : std::nullopt;
}

std::optional<JsonValue> elementAt(const std::optional<JsonValue>& list, std::size_t i) {
    if (!list || !list->isArray() || i >= list->size()) return std::nullopt;
    return (*list)[i];
}

}  // namespace

void GameRoot::fillVideoLinks() {
    const std::string file = readPackageFile(context_.packageDir / kVideoLinksFile).value_or("");
    // An editor's byte order mark before the JSON is no fault of the links.
    std::string_view text = file;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::optional<JsonTree> tree;
    try {
        tree.emplace(text, JsonKeys::LastCounts);
    } catch (const JsonSyntaxError&) {
        // A broken file gives no links at all.
    }
    const std::optional<JsonValue> links = tree ? std::optional<JsonValue>(tree->root()) : std::nullopt;

    const std::optional<JsonValue> walk = member(links, "walkthrough");
    arrWalkthroughUrl = Value::array();
    arrWalkthroughUrl.push(Value(""));
    for (int n = 1; n <= kLevels; ++n) arrWalkthroughUrl.push(Value(textAt(walk, static_cast<std::size_t>(n))));

    const std::optional<JsonValue> solution = member(links, "solution");
    Value table = Value::array();
    table.push(Value(""));
    for (int n = 1; n <= kLevels; ++n) {
        const std::optional<JsonValue> row = elementAt(solution, static_cast<std::size_t>(n));
        Value videos = Value::array();
        videos.push(Value(""));
        for (int k = 1; k <= kSolutionsPerLevel; ++k) videos.push(Value(textAt(row, static_cast<std::size_t>(k))));
        table.push(videos);
    }
    arrskipvideoUrl = Value::array({Value(""), table});
}

}  // namespace qm
