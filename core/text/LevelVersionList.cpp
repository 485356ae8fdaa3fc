/*
 * Parses the version list and compares its numbers with the stored versions. outdated() asks
 * newerThan() about each level, and that relies on listed(), so a missing or unreadable entry
 * never counts as newer.
 */
#include "core/text/LevelVersionList.h"

#include <cmath>
#include <string>

#include "platform/values/NumberText.h"

namespace qm {

std::optional<LevelVersionList> LevelVersionList::parse(std::string_view xml) {
    LevelVersionList list;
    const pugi::xml_parse_result result = list.document_.load_buffer(xml.data(), xml.size());
    if (!result || list.empty()) return std::nullopt;
    // One root element, as a well-formed document has; a fragment of several is refused.
    int roots = 0;
    for (const pugi::xml_node node : list.document_.children())
        if (node.type() == pugi::node_element) ++roots;
    // pugixml itself accepts several top-level elements, so this count is what refuses them.
    if (roots != 1) return std::nullopt;
    return list;
}

std::optional<double> LevelVersionList::listed(int n) const {
    if (n < 1 || n > kLevels) return std::nullopt;
    const std::string name = "L" + std::to_string(n);
    const pugi::xml_node element = document_.document_element().child(name.c_str());
    // Two elements for one level say two things; neither is trusted.
    if (!element || element.next_sibling(name.c_str())) return std::nullopt;
    const std::string_view text = element.text().get();
    // Caught before the conversion, so a blank element never depends on what number blanks would
    // give.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    const double version = textToNumber(text);
    if (std::isnan(version)) return std::nullopt;
    return version;
}

bool LevelVersionList::newerThan(int n, std::int32_t stored) const {
    const std::optional<double> version = listed(n);
    // Strictly above: stored 2 is current against a listed 2 but outdated against 2.5.
    return version && static_cast<double>(stored) < *version;
}

std::vector<int> LevelVersionList::outdated(const std::array<std::int32_t, 51>& stored) const {
    std::vector<int> levels;
    // Starts at 1 because the index is the level; stored[0] is never read.
    for (int n = 1; n <= kLevels; ++n)
        if (newerThan(n, stored[static_cast<std::size_t>(n)])) levels.push_back(n);
    return levels;
}

}  // namespace qm
