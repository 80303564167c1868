#include "gui/language/xml_string_elements.h"

namespace Language::XmlStringElements {

namespace {

bool IsKeyedString(const pugi::xml_node& node) {
    return node.type() == pugi::node_element && LanguageTexts::kStringElement == node.name() && node.first_attribute();
}

}  // namespace

std::optional<std::string> Parse(std::string_view xml, pugi::xml_document& document) {
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return std::nullopt;
    return std::string(result.description()) + " at offset " + std::to_string(result.offset);
}

// Walks the tree once without recursion (the nesting depth is the file's to choose): entering a
// keyed element opens its range, text nodes inside open ranges are appended, leaving closes it.
Entries Collect(const pugi::xml_node& root) {
    Entries found;
    std::vector<std::size_t> open;
    pugi::xml_node node = root.first_child();
    while (node) {
        if (IsKeyedString(node)) {
            open.push_back(found.entries.size());
            found.entries.push_back({node.first_attribute().value(), found.texts.size(), 0});
        } else if (!open.empty() && (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)) {
            found.texts += node.value();
        }
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        // Leave this node and every ancestor that has no next sibling.
        while (node && node != root) {
            if (IsKeyedString(node)) {
                found.entries[open.back()].end = found.texts.size();
                open.pop_back();
            }
            if (pugi::xml_node sibling = node.next_sibling()) {
                node = sibling;
                break;
            }
            node = node.parent();
        }
        if (node == root) break;
    }
    return found;
}

}  // namespace Language::XmlStringElements
