#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

// The banned words of nicknames, read once per run of the app from an XML list whose
// "bannedlist" elements (at any depth) hold one entry per child element.
class NicknameValidation : public engine::Component {
    ENGINE_COMPONENT(NicknameValidation)
public:
    // The words shared by every instance; null until a list was loaded.
    static const std::vector<std::string>* data() { return s_data.get(); }

    // Replaces the words by those of the document, in document order. An unreadable document
    // is logged and leaves an empty list; empty entries are skipped, since an empty word would
    // be found in every nickname.
    static void LoadXMLBanList(std::string_view xmlText);

    // True when the upper-cased nickname contains a word; the words are tried last to first.
    static bool ContainingWords(std::string_view targetNick);
    // True when the lower-cased nickname equals a word, by binary search over a list kept in
    // ordinal order.
    static bool BinarySearch(std::string_view targetNick);

private:
    inline static std::unique_ptr<std::vector<std::string>> s_data;
};
