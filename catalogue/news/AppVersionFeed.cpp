/*
 * Turns the feed's XML text into a plain struct and copies that struct into the root's fields.
 * parse gives either a filled struct or nothing, so a caller never applies half a feed; a single
 * missing value doesn't fail it. applyTo carries over every member but updatePanel, which the
 * caller has to read from the struct itself.
 */
#include "catalogue/news/AppVersionFeed.h"

#include "core/state/RootFields.h"
#include "core/text/XmlFeed.h"
#include "platform/values/NumberText.h"

namespace qm {

// As the game stores a text into an int field: the fraction cut off, nothing numeric as 0.
std::int32_t AppVersionFeed::integer(std::string_view text) {
    return numberToInt32(textToNumber(text));
}

std::optional<AppVersionFeed> AppVersionFeed::parse(std::string_view xml, std::string_view architecture) {
    const std::optional<XmlFeed> xmlFeed = XmlFeed::parse(xml);
    if (!xmlFeed) return std::nullopt;
    const auto value = [&xmlFeed](const char* element, const char* attribute) {
        return xmlFeed->value(element, attribute);
    };
    AppVersionFeed feed;
    feed.version1 = value(architecture == "armv7" ? "Glimmerdownv7" : "Glimmerdownv8", "id");
    feed.newvar = value("NewGame", "var1");
    feed.newgameavailable = value("NewGame", "available");
    feed.newgameicon = value("NewGame", "icon");
    feed.newgamelink = value("NewGame", "link");
    feed.urlLocal = value("NewLocalServer", "link");
    // An id1 of "12.9" gives upcoming1 12 and upcoming2 13; without a Categorycount element they
    // become 0 and 1.
    feed.upcoming1 = integer(value("Categorycount", "id1"));
    feed.upcoming2 = feed.upcoming1 + 1;
    feed.cate2 = value("cate2", "id");
    feed.cate3 = value("cate3", "id");
    feed.swftotal = integer(value("swfcount", "id"));
    // The match is exact: "yes" in small letters or a missing element leaves the flag false.
    feed.updatePanel = value("UpdatePanel", "id") == "YES";
    return feed;
}

void AppVersionFeed::applyTo(RootFields& f) const {
    f.version1 = version1;
    f.newvar = newvar;
    f.newgameavailable = newgameavailable;
    f.newgameicon = newgameicon;
    f.newgamelink = newgamelink;
    f.urlLocal = urlLocal;
    f.upcoming1 = upcoming1;
    f.upcoming2 = upcoming2;
    f.cate2 = cate2;
    f.cate3 = cate3;
    f.swftotal = swftotal;
}

}  // namespace qm
