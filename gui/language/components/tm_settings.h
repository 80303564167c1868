#pragma once

#include "engine/ui/mesh_text.h"
#include "gui/language/components/a_text_language_settings.h"
#include "gui/language/components/tm_setting.h"

// A localised text-mesh text: per-language style records and a literal text with format values.
class TMSettings : public Language::Components::ATextLanguageSettings<engine::ui::MeshText, TMSetting> {
    ENGINE_COMPONENT(TMSettings)
public:
    static void Describe(engine::TypeBuilder<TMSettings>& type) { DescribeText(type); }
};
