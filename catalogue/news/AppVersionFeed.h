#pragma once
// The app version feed: an XML document naming the latest version of the game for each kind of
// build, the announced new game, the number of released levels, and whether the update notice
// may show. Each value is an attribute of one child of the root element; a missing element or
// attribute reads as the empty text, an integer as the attribute's number with the fraction
// cut off (an empty or non-numeric text 0).
//   <feed><Glimmerdownv8 id="2.7"/><swfcount id="30"/><UpdatePanel id="YES"/>...</feed>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct RootFields;

struct AppVersionFeed {
    std::string version1;  // Glimmerdownv7 for "armv7" builds, Glimmerdownv8 for the others
    std::string newvar;
    std::string newgameavailable;
    std::string newgameicon;
    std::string newgamelink;
    std::string urlLocal;
    std::int32_t upcoming1 = 0;
    std::int32_t upcoming2 = 0;  // upcoming1 + 1
    std::string cate2;
    std::string cate3;
    std::int32_t swftotal = 0;
    bool updatePanel = false;  // UpdatePanel id "YES"

    // nullopt when the text is not well-formed XML with a root element.
    static std::optional<AppVersionFeed> parse(std::string_view xml, std::string_view architecture);
    // The feed's integer reading of an attribute.
    static std::int32_t integer(std::string_view text);
    // Copies the feed into the root's fields.
    void applyTo(RootFields& fields) const;
};

}  // namespace qm
