#include "gui/language/string_table.h"

#include "gui/language/xml_string_elements.h"

namespace Language {

StringTable::ReadResult StringTable::Read(std::string_view xml) {
    ReadResult result;
    pugi::xml_document document;
    result.error = XmlStringElements::Parse(xml, document);
    if (result.error) return result;
    XmlStringElements::ForEach(document, [this, &result](std::string_view id, const pugi::xml_node& element) {
        if (m_texts.find(id) != m_texts.end()) {
            result.duplicates.emplace_back(id);
        } else {
            m_texts.emplace(std::string(id), XmlStringElements::InnerText(element));
        }
        return true;
    });
    return result;
}

StringTable::Lookup StringTable::Find(std::string_view xml, std::string_view id) {
    Lookup lookup;
    pugi::xml_document document;
    lookup.error = XmlStringElements::Parse(xml, document);
    if (lookup.error) return lookup;
    XmlStringElements::ForEach(document, [&lookup, id](std::string_view key, const pugi::xml_node& element) {
        if (key != id) return true;
        lookup.text = XmlStringElements::InnerText(element);
        return false;
    });
    return lookup;
}

}  // namespace Language
