// An XML document as a tree of elements and their attributes. Text between the tags is not kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brontar {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;

    std::optional<std::string> attribute(const std::string& wanted) const;
};

/// Gives the root element. Throws, without quoting the text, if it is malformed or absurdly deep.
XmlElement parseXml(const std::string& text);

} // namespace brontar
