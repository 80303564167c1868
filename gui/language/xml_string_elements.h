#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "gui/language/language_texts.h"

namespace Language {

// The language files' element rule: every element named "string", at any depth, is one entry;
// the value of its first attribute (whatever it is called) is the key and its inner text (every
// text and CDATA node below it, joined in document order) the value. Elements without any
// attribute carry no key and are skipped.
namespace XmlStringElements {

// Parses `xml` into `document`; the parser's message (with the byte offset) on failure.
std::optional<std::string> Parse(std::string_view xml, pugi::xml_document& document);

// The keyed elements below `root` in document order, each with its inner text as a range of
// `texts`. Found in one walk of the tree, so nested elements cost no more than flat ones.
struct Entries {
    struct Entry {
        std::string_view key;  // points into the document
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::string texts;
    std::vector<Entry> entries;
};
Entries Collect(const pugi::xml_node& root);

// Calls visit(key, inner text) for each keyed "string" element in document order. Returning
// false from visit stops the walk.
template <class Visit>
void ForEach(const pugi::xml_node& root, Visit&& visit);

}  // namespace XmlStringElements

template <class Visit>
void XmlStringElements::ForEach(const pugi::xml_node& root, Visit&& visit) {
    const Entries found = Collect(root);
    for (const Entries::Entry& entry : found.entries) {
        if (!visit(entry.key, found.texts.substr(entry.begin, entry.end - entry.begin))) return;
    }
}

}  // namespace Language
