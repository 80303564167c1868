/*
 * Keeps one word list for the whole class and tests nicknames against it in two ways: for a word
 * anywhere inside the name, or for a word equal to the whole name. Only the nickname changes case;
 * the words stay as the XML has them, so the first test needs words in upper case and the second
 * needs them in lower case. Until a list is loaded, both tests answer false.
 */
#include "gui/widgets/nickname_validation.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "gui/widgets/widget_texts.h"

namespace {

// Case mapping of ASCII letters and of the Latin-1 letters (two-byte UTF-8 sequences C3 80 to
// C3 BE, lower case 0x20 above upper case, the signs × and ÷ excepted); other bytes stay.
enum class Case { Upper, Lower };

std::string ToCase(std::string_view text, Case to) {
    std::string mapped(text);
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        char& c = mapped[i];
        if (to == Case::Upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (to == Case::Lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // A C3 as the last byte has no partner to map, so it is left alone.
        if (static_cast<unsigned char>(c) != 0xC3 || i + 1 == mapped.size()) continue;
        const auto next = static_cast<unsigned char>(mapped[i + 1]);
        if (to == Case::Upper && next >= 0xA0 && next <= 0xBE && next != 0xB7) mapped[i + 1] = static_cast<char>(next - 0x20);
        // For example É, C3 89, becomes é, C3 A9.
        if (to == Case::Lower && next >= 0x80 && next <= 0x9E && next != 0x97) mapped[i + 1] = static_cast<char>(next + 0x20);
        ++i;
    }
    return mapped;
}

}  // namespace

void NicknameValidation::LoadXMLBanList(std::string_view xmlText) {
    // Replaced before parsing, so a failed load does not leave the words of an earlier document in
    // use.
    s_data = std::make_unique<std::vector<std::string>>();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        engine::Log::Error(std::string(WidgetTexts::kUnreadableBanList) + parsed.description());
        return;
    }
    const std::string listName(WidgetTexts::kBannedListElement);
    for (const pugi::xpath_node& list : document.select_nodes(("//" + listName).c_str())) {
        for (const pugi::xml_node& entry : list.node().children()) {
            if (entry.type() != pugi::node_element) continue;
            // The view points into the document, which ends with this call, so the list stores its
            // own copy.
            const std::string_view word = entry.text().get();
            if (!word.empty()) s_data->emplace_back(word);
        }
    }
}

bool NicknameValidation::ContainingWords(std::string_view targetNick) {
    if (!s_data) return false;
    const std::string nick = ToCase(targetNick, Case::Upper);
    return std::any_of(s_data->rbegin(), s_data->rend(),
                       [&nick](const std::string& word) { return nick.find(word) != std::string::npos; });
}

bool NicknameValidation::BinarySearch(std::string_view targetNick) {
    if (!s_data) return false;
    // The search needs ascending byte order, and loading keeps document order, so the XML entries
    // themselves must be sorted.
    return std::binary_search(s_data->begin(), s_data->end(), ToCase(targetNick, Case::Lower));
}
