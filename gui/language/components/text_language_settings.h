#pragma once

#include "engine/ui/text.h"
#include "gui/language/components/a_text_language_settings.h"
#include "gui/language/components/text_language_setting.h"

// A localised UI text: per-language style records and a literal text with format values.
class TextLanguageSettings : public Language::Components::ATextLanguageSettings<engine::ui::Text, TextLanguageSetting> {
    ENGINE_COMPONENT(TextLanguageSettings)
public:
    static void Describe(engine::TypeBuilder<TextLanguageSettings>& type) { DescribeText(type); }
};
