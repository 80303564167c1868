#pragma once

#include "gui/language/components/a_string_id_label.h"
#include "gui/language/components/text_language_settings.h"

// A localised UI text showing a string id's text.
class StringLanguageSettings : public Language::Components::AStringIdLabel<TextLanguageSettings> {
    ENGINE_COMPONENT(StringLanguageSettings)
public:
    static void Describe(engine::TypeBuilder<StringLanguageSettings>& type) { DescribeStringId(type, "m_idString"); }
};
