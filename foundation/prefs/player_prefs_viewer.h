#pragma once

#include <string_view>
#include <vector>

#include "foundation/prefs/player_prefs_element.h"

namespace DebugUtils {

// The developer panel that lists every key of the file-backed store, one editable row each.
class PlayerPrefsViewer {
public:
    void Start() { UpdateDatas(); }
    // One row per key of the store, in table order (replacing the rows made before).
    void UpdateDatas();
    // Shows every row for an empty text, else exactly the rows whose key contains the text,
    // compared without regard to (ASCII) case.
    void Search(std::string_view searchText);
    void Close() { m_open = false; }

    bool IsOpen() const { return m_open; }
    std::vector<PlayerPrefsElement>& elements() { return m_elements; }
    const std::vector<PlayerPrefsElement>& elements() const { return m_elements; }

private:
    std::vector<PlayerPrefsElement> m_elements;
    bool m_open = true;
};

}  // namespace DebugUtils
