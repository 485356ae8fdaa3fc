/*
 * Parses XML and reads attributes from the root's direct children.
 */
#include "core/text/XmlFeed.h"

#include <pugixml.hpp>

namespace qm {

std::optional<XmlFeed> XmlFeed::parse(std::string_view xml) {
    XmlFeed feed;
    feed.doc_ = std::make_shared<pugi::xml_document>();
    if (!feed.doc_->load_buffer(xml.data(), xml.size()) || !feed.doc_->document_element()) return std::nullopt;
    return feed;
}

std::string XmlFeed::value(const char* element, const char* attribute) const {
    // pugixml's null handles carry a missing element or attribute through to an empty string.
    return doc_->document_element().child(element).attribute(attribute).value();
}

}  // namespace qm
