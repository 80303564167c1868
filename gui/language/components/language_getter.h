#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/system_language.h"

// The font and auto-size range of a text-mesh label in one language.
struct EachLanguageSetting {
    Language::SystemLanguage Language = Language::SystemLanguage::Afrikaans;
    // A font asset's resource path; empty for none.
    std::string Font;
    int MinSize = 0;
    int MaxSize = 0;

    static void DescribeRecord(engine::RecordBuilder<EachLanguageSetting>& record);
};

struct LanguageGetterSettings {
    std::string Id;
    std::vector<EachLanguageSetting> LanguagesSettings;

    static void DescribeRecord(engine::RecordBuilder<LanguageGetterSettings>& record);
};

// Localises the text-mesh label on its object when it starts, for seven languages only: the
// language's font and sizes, then the text of the configured id.
class LanguageGetter : public engine::Component {
    ENGINE_COMPONENT(LanguageGetter)
public:
    static void Describe(engine::TypeBuilder<LanguageGetter>& type);

    void Awake() override;
    void Start() override;

    engine::Ref<engine::ui::MeshText> tmp;
    LanguageGetterSettings allSettings;
    // The record used, when there was one.
    EachLanguageSetting languageSetting;
    std::vector<Language::SystemLanguage> allowed_languages;
};
