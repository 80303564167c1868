/*
 * Styles and fills one text-mesh label at start. Awake sets the allowed languages, then Start
 * takes the label from its own object, applies the record for the current language and writes the
 * configured id's text. With no label, or a language outside the list, nothing on the label
 * changes.
 */
#include "gui/language/components/language_getter.h"

#include <algorithm>

#include "gui/language/language_settings.h"

using Language::SystemLanguage;

void EachLanguageSetting::DescribeRecord(engine::RecordBuilder<EachLanguageSetting>& record) {
    record.Field("Language", &EachLanguageSetting::Language)
        .Field("Font", &EachLanguageSetting::Font)
        .Field("MinSize", &EachLanguageSetting::MinSize)
        .Field("MaxSize", &EachLanguageSetting::MaxSize);
}

void LanguageGetterSettings::DescribeRecord(engine::RecordBuilder<LanguageGetterSettings>& record) {
    record.Field("Id", &LanguageGetterSettings::Id).Field("LanguagesSettings", &LanguageGetterSettings::LanguagesSettings);
}

void LanguageGetter::Describe(engine::TypeBuilder<LanguageGetter>& type) {
    type.Field("allSettings", &LanguageGetter::allSettings).Field("allowed_languages", &LanguageGetter::allowed_languages);
}

void LanguageGetter::Awake() {
    // Assigned, so this replaces any list the described field held.
    allowed_languages = {SystemLanguage::German,     SystemLanguage::English, SystemLanguage::French, SystemLanguage::Italian,
                         SystemLanguage::Portuguese, SystemLanguage::Russian, SystemLanguage::Spanish};
}

void LanguageGetter::Start() {
    tmp = GetComponent<engine::ui::MeshText>();
    if (!tmp) return;
    const SystemLanguage current = Language::LanguageSettings::currentLanguage();
    if (std::find(allowed_languages.begin(), allowed_languages.end(), current) == allowed_languages.end()) return;
    const auto& records = allSettings.LanguagesSettings;
    // With several records for one language, the first one counts.
    const auto record = std::find_if(records.begin(), records.end(),
                                     [current](const EachLanguageSetting& each) { return each.Language == current; });
    if (record != records.end()) {
        languageSetting = *record;
        // A size of 0 keeps the label's own limit: MinSize 0 with MaxSize 40 changes only
        // fontSizeMax.
        if (record->MaxSize != 0) tmp->fontSizeMax = static_cast<float>(record->MaxSize);
        if (record->MinSize != 0) tmp->fontSizeMin = static_cast<float>(record->MinSize);
        tmp->font = record->Font;
    }
    // Outside the record check, so a language without a record still gets its text, in the label's
    // existing style.
    tmp->text = Language::LanguageSettings::GetString(allSettings.Id);
}
