/*
 * Applies the current language to the listed labels once, at start, if that language is allowed.
 * Awake has to fill the allowed list before Start searches it.
 */
#include "gui/language/components/gui_language_update.h"

#include <algorithm>

#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"

using Language::SystemLanguage;

void GuiLanguageUpdate::Describe(engine::TypeBuilder<GuiLanguageUpdate>& type) {
    type.Field("m_Text", &GuiLanguageUpdate::m_Text).Field("allowedLanguages", &GuiLanguageUpdate::allowedLanguages);
}

void GuiLanguageUpdate::Awake() {
    // Appended, so languages already in the list stay allowed; duplicates don't matter to the
    // search in Start.
    allowedLanguages.insert(allowedLanguages.end(),
                            {SystemLanguage::English, SystemLanguage::Spanish, SystemLanguage::French, SystemLanguage::Italian,
                             SystemLanguage::German, SystemLanguage::Portuguese, SystemLanguage::Russian});
}

void GuiLanguageUpdate::Start() {
    const SystemLanguage current = Language::LanguageSettings::currentLanguage();
    if (std::find(allowedLanguages.begin(), allowedLanguages.end(), current) == allowedLanguages.end()) return;
    for (const engine::Ref<StringTMSettings>& label : m_Text) {
        // Empty references in the list are skipped.
        if (label) label->SetObject(current);
    }
}
