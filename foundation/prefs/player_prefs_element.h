#pragma once

#include <string>
#include <string_view>

namespace DebugUtils {

enum class ValueType { String = 0, Float = 1, Int = 2, Bool = 3 };

// How the row's text input accepts characters.
enum class InputKind { Standard, IntegerNumber, DecimalNumber };

// One row of the preference viewer: a key of the file-backed store with an editor for its
// value. The row's widgets show text() in the input or flag() on the toggle.
class PlayerPrefsElement {
public:
    // Takes the key, detects its value type and shows the stored value.
    void Init(std::string key);

    const std::string& key() const { return m_key; }
    ValueType valueType() const { return m_valueType; }
    bool ShowsToggle() const { return m_valueType == ValueType::Bool; }
    InputKind inputKind() const;
    const std::string& text() const { return m_text; }
    bool flag() const { return m_flag; }

    // Shows the stored value of the row's type.
    void UpdateData();
    // Bound to the input and the toggle: keep the edited value.
    void UpdateDataString(std::string_view text);
    void UpdateDataBool(bool flag);

    // Writes the edited value with the setter of the row's type (the store is not saved) and
    // shows the stored value. Text that is not a number of the row's type is logged and
    // changes nothing (false).
    bool Save();
    void Delete();
    void ReloadData();

    // Whether the row is shown (the viewer's search hides rows).
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

private:
    static ValueType DetectValueType(const std::string& key);

    std::string m_key;
    ValueType m_valueType = ValueType::String;
    std::string m_text;
    bool m_flag = false;
    bool m_shown = true;
};

}  // namespace DebugUtils
