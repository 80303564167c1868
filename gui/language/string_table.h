#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Language {

// One language's texts by string id, read from its XML table (keyed "string" elements).
class StringTable {
public:
    struct ReadResult {
        // The parser's message for a malformed document (nothing is then added).
        std::optional<std::string> error;
        // Ids met again after their first element, in document order; their first text is kept.
        std::vector<std::string> duplicates;
    };
    struct Lookup {
        // The text of the id's first element; nullopt when none or when the document is malformed.
        std::optional<std::string> text;
        std::optional<std::string> error;
    };

    // Adds the document's entries in document order.
    ReadResult Read(std::string_view xml);
    // Looks one id up in a document without keeping a table.
    static Lookup Find(std::string_view xml, std::string_view id);

    // Null when the id is not in the table.
    const std::string* Find(std::string_view id) const {
        const auto found = m_texts.find(id);
        return found == m_texts.end() ? nullptr : &found->second;
    }
    std::size_t size() const { return m_texts.size(); }
    void Clear() { m_texts.clear(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_texts;
};

}  // namespace Language
