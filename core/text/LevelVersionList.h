#pragma once
// The level version list "LevelVersionCheck.xml": the current version of each level module,
// one element L1 to L50 under a root element whose name nobody reads, e.g.
//   <levels><L1>1</L1><L5>2</L5>...</levels>
// GameRoot keeps it as the field LevelVersionCheck: an empty document until the list arrives.
// The download code reads listed(n) to raise the stored version L<n> after storing a new copy.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace qm {

class LevelVersionList {
public:
    static constexpr const char* kFileName = "LevelVersionCheck.xml";
    static constexpr int kLevels = 50;

    // The empty document.
    LevelVersionList() = default;
    // nullopt when the text is not well-formed XML with a root element.
    static std::optional<LevelVersionList> parse(std::string_view xml);

    // No list has arrived (the empty document).
    bool empty() const { return !document_.document_element(); }

    // The version the list gives for level n, read as the game reads numbers (blanks around it
    // ignored). nullopt, which is never newer than anything, when the element is absent, empty,
    // not a number, or given more than once.
    std::optional<double> listed(int n) const;
    // Whether the list names a version of level n above the stored one.
    bool newerThan(int n, std::int32_t stored) const;
    // The levels 1..50, ascending, whose listed version is above stored[n] (index = level).
    std::vector<int> outdated(const std::array<std::int32_t, 51>& stored) const;

    const pugi::xml_document& document() const { return document_; }

private:
    pugi::xml_document document_;
};

}  // namespace qm
