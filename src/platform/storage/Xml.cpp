/*
 * Parses text with pugixml and copies the elements, recursively, into plain values that outlive
 * the parser's document. Malformed text and excess depth both end in a std::runtime_error.
 */
#include "platform/storage/Xml.h"

#include <pugixml.hpp>

namespace brontar {
namespace {

/// Keeps a downloaded document from overflowing the stack.
constexpr int kDeepestNesting = 64;

XmlElement copyOf(const pugi::xml_node& node, int depth) {
    // The root is at depth 0, so 65 levels pass and the 66th throws.
    if (depth > kDeepestNesting) throw std::runtime_error("malformed XML: nested too deeply");
    XmlElement element{.name = node.name()};
    // emplace keeps the first value if a name comes twice.
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    // Text and other nodes that are not elements are dropped here.
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(copyOf(child, depth + 1));
    return element;
}

} // namespace

std::optional<std::string> XmlElement::attribute(const std::string& wanted) const {
    const auto found = attributes.find(wanted);
    if (found == attributes.end()) return std::nullopt;
    return found->second;
}

XmlElement parseXml(const std::string& text) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw std::runtime_error(std::string("malformed XML: ") + result.description());
    return copyOf(document.document_element(), 0);
}

} // namespace brontar
