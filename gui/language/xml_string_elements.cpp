#include "gui/language/xml_string_elements.h"

namespace Language::XmlStringElements {

std::optional<std::string> Parse(std::string_view xml, pugi::xml_document& document) {
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return std::nullopt;
    return std::string(result.description()) + " at offset " + std::to_string(result.offset);
}

pugi::xml_node NextInDocument(const pugi::xml_node& node, const pugi::xml_node& root) {
    if (pugi::xml_node child = node.first_child()) return child;
    for (pugi::xml_node at = node; at && at != root; at = at.parent()) {
        if (pugi::xml_node sibling = at.next_sibling()) return sibling;
    }
    return {};
}

std::string InnerText(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node node = NextInDocument(element, element); node; node = NextInDocument(node, element)) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    }
    return text;
}

}  // namespace Language::XmlStringElements
