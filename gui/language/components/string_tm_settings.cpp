/*
 * Looks a string id up in the given language, caches the result, then updates text before style.
 */
#include "gui/language/components/string_tm_settings.h"

void StringTMSettings::SetIdString(std::string_view stringId, Language::SystemLanguage language) {
    m_IgnoreUpdateText = true;
    m_stringId = stringId;
    m_textcached = Language::LanguageSettings::GetString(m_stringId, language);
    UpdateText();
    m_IgnoreSetObject = true;
    SetObject(language);
}
