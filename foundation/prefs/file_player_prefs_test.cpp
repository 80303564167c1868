/*
 * Copies four sample values between the panel's members and the file-backed store. Load fills the
 * members from the store, the input handlers change only the members, and Save writes them all
 * back before it asks the store to save. An edit therefore reaches the store only through Save,
 * and a Load before that replaces it with the stored value if there is one.
 */
#include "foundation/prefs/file_player_prefs_test.h"

#include "engine/core/log.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/prefs/number_text.h"
#include "foundation/prefs/prefs_texts.h"

void FilePlayerPrefsTest::Load() {
    m_stringData = FilePlayerPrefs::GetString(PrefsTexts::kStringDataKey, m_stringData);
    m_intergerData = FilePlayerPrefs::GetInt(PrefsTexts::kIntegerDataKey, m_intergerData);
    m_floatData = FilePlayerPrefs::GetFloat(PrefsTexts::kFloatDataKey, m_floatData);
    m_boolData = FilePlayerPrefs::GetBool(PrefsTexts::kBoolDataKey, m_boolData);
    engine::Log::Info(PrefsTexts::kLoadSuccess);
}

bool FilePlayerPrefsTest::Save() {
    FilePlayerPrefs::SetString(PrefsTexts::kStringDataKey, m_stringData);
    FilePlayerPrefs::SetInt(PrefsTexts::kIntegerDataKey, m_intergerData);
    FilePlayerPrefs::SetFloat(PrefsTexts::kFloatDataKey, m_floatData);
    FilePlayerPrefs::SetBool(PrefsTexts::kBoolDataKey, m_boolData);
    // The setters have already run, so after a failed save the new values are still set in the
    // store.
    if (!FilePlayerPrefs::Save()) {
        engine::Log::Error("FilePlayerPrefsTest: Save failed");
        return false;
    }
    engine::Log::Info(PrefsTexts::kSaveSuccess);
    return true;
}

void FilePlayerPrefsTest::IntergerDataUpdate(std::string_view text) {
    // Text such as "12a" gives no number, and the member keeps its last good value.
    if (const std::optional<int> number = NumberText::ParseInt(text)) {
        m_intergerData = *number;
    } else {
        engine::Log::Warning("FilePlayerPrefsTest: \"" + std::string(text) + "\" is not an integer");
    }
}

void FilePlayerPrefsTest::FloatDataUpdate(std::string_view text) {
    if (const std::optional<float> real = NumberText::ParseFloat(text)) {
        m_floatData = *real;
    } else {
        engine::Log::Warning("FilePlayerPrefsTest: \"" + std::string(text) + "\" is not a number");
    }
}
