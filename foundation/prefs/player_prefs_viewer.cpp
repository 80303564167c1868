/*
 * Builds one row per stored key and filters the rows by hiding them, so a search never removes a
 * row or its unsaved edits.
 */
#include "foundation/prefs/player_prefs_viewer.h"

#include <algorithm>

#include "foundation/prefs/file_player_prefs.h"

namespace DebugUtils {

namespace {

char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return FoldCase(a) == FoldCase(b); }) != text.end();
}

}  // namespace

void PlayerPrefsViewer::UpdateDatas() {
    m_elements.clear();
    for (std::string& key : FilePlayerPrefs::GetAllKeys()) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // rows.
        PlayerPrefsElement& element = m_elements.emplace_back();
        element.Init(std::move(key));
    }
}

void PlayerPrefsViewer::Search(std::string_view searchText) {
    for (PlayerPrefsElement& element : m_elements) {
        // The empty test is needed because an empty search finds nothing in an empty key.
        element.SetShown(searchText.empty() || ContainsIgnoringCase(element.key(), searchText));
    }
}

}  // namespace DebugUtils
