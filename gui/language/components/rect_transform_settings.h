#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/field_codec.h"
#include "engine/ui/rect_transform.h"
#include "gui/language/components/a_component_language_setting.h"

// The layout of a UI rectangle for one language.
class RectTransformSettings : public Language::Components::AComponentLanguageSetting<engine::ui::RectTransform> {
public:
    static void DescribeRecord(engine::RecordBuilder<RectTransformSettings>& record);

    // Captures the rectangle and its transform's local rotation (Euler degrees, each 0..360)
    // and scale.
    void Setting(const engine::ui::RectTransform& rect);
    void SetObject(engine::ui::RectTransform& rect) const;
    bool Equals(const RectTransformSettings& other) const;

    glm::vec2 anchorMin{0.0f};
    glm::vec2 anchorMax{0.0f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{0.0f};
    glm::vec2 pivot{0.0f};
    glm::vec3 localRotation{0.0f};
    glm::vec3 localScale{0.0f};
};
