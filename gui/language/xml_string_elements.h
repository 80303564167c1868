#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "gui/language/language_texts.h"

namespace Language {

// The language files' element rule: every element named "string", at any depth, is one entry;
// the value of its first attribute (whatever it is called) is the key and its inner text the
// value. Elements without any attribute carry no key and are skipped.
namespace XmlStringElements {

// Parses `xml` into `document`; the parser's message (with the byte offset) on failure.
std::optional<std::string> Parse(std::string_view xml, pugi::xml_document& document);

// Calls visit(key, element) for each keyed "string" element in document order. Returning false
// from visit stops the walk.
template <class Visit>
void ForEach(const pugi::xml_node& root, Visit&& visit);

// Every text and CDATA node below the element, joined in document order.
std::string InnerText(const pugi::xml_node& element);

// The next node after `node` in document order, staying below `root`; null at the end.
pugi::xml_node NextInDocument(const pugi::xml_node& node, const pugi::xml_node& root);

}  // namespace XmlStringElements

template <class Visit>
void XmlStringElements::ForEach(const pugi::xml_node& root, Visit&& visit) {
    for (pugi::xml_node node = NextInDocument(root, root); node; node = NextInDocument(node, root)) {
        if (node.type() != pugi::node_element || LanguageTexts::kStringElement != node.name()) continue;
        const pugi::xml_attribute key = node.first_attribute();
        if (!key) continue;
        if (!visit(std::string_view(key.value()), node)) return;
    }
}

}  // namespace Language
