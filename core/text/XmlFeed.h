#pragma once
// A feed the game reads as XML: the attributes of its root element's children, as texts.
//   auto feed = XmlFeed::parse(answer);             // nothing: not XML, or no root element
//   std::string id = feed->value("ChangeId", "id");  // "" where the element or attribute is missing
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace qm {

class XmlFeed {
public:
    static std::optional<XmlFeed> parse(std::string_view xml);
    std::string value(const char* element, const char* attribute) const;

private:
    std::shared_ptr<pugi::xml_document> doc_;
};

}  // namespace qm
