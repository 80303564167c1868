/*
 * Drives the labels of a test scene: Start fills them once, and the two registered methods switch
 * the language globally through LanguageSettings.
 */
#include "gui/language/components/test_change_language.h"

#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"

void TestChangeLanguage::Describe(engine::TypeBuilder<TestChangeLanguage>& type) {
    type.Field("m_stringLabel", &TestChangeLanguage::m_stringLabel)
        .Field("m_textLabel", &TestChangeLanguage::m_textLabel)
        .Method("ChangeLanguageSpanish", &TestChangeLanguage::ChangeLanguageSpanish)
        .Method("ChangeLanguageEnglish", &TestChangeLanguage::ChangeLanguageEnglish);
}

void TestChangeLanguage::Start() {
    if (m_stringLabel) m_stringLabel->SetAttribute({kSampleValue});
    // This label brings its own placeholder, so the value 10 gives "Sample value: 10"; the other
    // takes only the value, as its text comes from its id.
    if (m_textLabel) m_textLabel->SetText(kSampleText, {kSampleValue});
}

void TestChangeLanguage::ChangeLanguageSpanish() { Language::LanguageSettings::SetLanguage(Language::SystemLanguage::Spanish); }

void TestChangeLanguage::ChangeLanguageEnglish() { Language::LanguageSettings::SetLanguage(Language::SystemLanguage::English); }
