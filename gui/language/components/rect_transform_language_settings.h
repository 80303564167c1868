/*
 * Ties the generic per-language settings component to a UI rectangle and its layout record;
 * nothing is added here beyond registration, which is delegated to the base's DescribeSettings.
 */
#pragma once

#include "engine/ui/rect_transform.h"
#include "gui/language/components/a_components_language_settings.h"
#include "gui/language/components/rect_transform_settings.h"

// Per-language layouts of a UI rectangle.
class RectTransformLanguageSettings
    : public Language::Components::AComponentsLanguageSettings<engine::ui::RectTransform, RectTransformSettings> {
    ENGINE_COMPONENT(RectTransformLanguageSettings)
public:
    static void Describe(engine::TypeBuilder<RectTransformLanguageSettings>& type) { DescribeSettings(type); }
};
