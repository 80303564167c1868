/*
 * Edits one key of the file-backed store through a typed row. Init sets the key, probes for its
 * type and then fills the row, in that order because each step uses the one before. Edits stay in
 * the row until Save writes them with the setter of that type. The type is set only by Init, so a
 * reload does not notice a key whose type has changed since.
 */
#include "foundation/prefs/player_prefs_element.h"

#include "engine/core/log.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/prefs/number_text.h"
#include "foundation/prefs/prefs_probes.h"

namespace DebugUtils {

void PlayerPrefsElement::Init(std::string key) {
    m_key = std::move(key);
    m_valueType = DetectValueType(m_key);
    UpdateData();
}

ValueType PlayerPrefsElement::DetectValueType(const std::string& key) {
    // Each getter is given a default that stands for "not found"; any other result means the key
    // holds a value of that type.
    if (FilePlayerPrefs::GetString(key, PrefsProbe::UNIQUE_STRING) != PrefsProbe::UNIQUE_STRING) {
        return ValueType::String;
    }
    if (FilePlayerPrefs::GetInt(key, PrefsProbe::UNIQUE_INT) != PrefsProbe::UNIQUE_INT) return ValueType::Int;
    // Neither text, int nor real: what is left is a bool.
    if (FilePlayerPrefs::GetFloat(key, PrefsProbe::UNIQUE_FLOAT) == PrefsProbe::UNIQUE_FLOAT) return ValueType::Bool;
    return ValueType::Float;
}

InputKind PlayerPrefsElement::inputKind() const {
    switch (m_valueType) {
        case ValueType::Int: return InputKind::IntegerNumber;
        case ValueType::Float: return InputKind::DecimalNumber;
        default: return InputKind::Standard;
    }
}

void PlayerPrefsElement::UpdateData() {
    switch (m_valueType) {
        case ValueType::String: m_text = FilePlayerPrefs::GetString(m_key, ""); break;
        case ValueType::Int: m_text = std::to_string(FilePlayerPrefs::GetInt(m_key, 0)); break;
        case ValueType::Float: m_text = NumberText::FormatFloat(FilePlayerPrefs::GetFloat(m_key, 0)); break;
        case ValueType::Bool: m_flag = FilePlayerPrefs::GetBool(m_key, false); break;
    }
}

// An edit from the widget that does not fit the row's type is ignored.
void PlayerPrefsElement::UpdateDataString(std::string_view text) {
    if (m_valueType != ValueType::Bool) m_text = text;
}

void PlayerPrefsElement::UpdateDataBool(bool flag) {
    if (m_valueType == ValueType::Bool) m_flag = flag;
}

bool PlayerPrefsElement::Save() {
    switch (m_valueType) {
        case ValueType::String: FilePlayerPrefs::SetString(m_key, m_text); break;
        case ValueType::Bool: FilePlayerPrefs::SetBool(m_key, m_flag); break;
        case ValueType::Int: {
            const std::optional<int> number = NumberText::ParseInt(m_text);
            // Returning before the setter and before UpdateData leaves the rejected text in the
            // row, where it can be corrected.
            if (!number) {
                engine::Log::Error("PlayerPrefsElement: \"" + m_text + "\" is not an integer; \"" + m_key + "\" unchanged");
                return false;
            }
            FilePlayerPrefs::SetInt(m_key, *number);
            break;
        }
        case ValueType::Float: {
            const std::optional<float> real = NumberText::ParseFloat(m_text);
            if (!real) {
                engine::Log::Error("PlayerPrefsElement: \"" + m_text + "\" is not a number; \"" + m_key + "\" unchanged");
                return false;
            }
            FilePlayerPrefs::SetFloat(m_key, *real);
            break;
        }
    }
    // Reading back shows the stored form: " +07 " is parsed and stored as 7, and the row then
    // shows "7".
    UpdateData();
    return true;
}

void PlayerPrefsElement::Delete() {
    if (FilePlayerPrefs::HasKey(m_key)) FilePlayerPrefs::DeleteKey(m_key);
    // The row and its type remain, now showing the default: empty text, 0 or false. A later Save
    // would create the key again.
    UpdateData();
}

void PlayerPrefsElement::ReloadData() { UpdateData(); }

}  // namespace DebugUtils
