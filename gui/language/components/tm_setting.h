#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/field_codec.h"
#include "engine/math/color.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/a_component_language_setting.h"

// The style of a text-mesh text for one language. Fonts, sprite assets and gradient presets
// are resource paths and materials names, as on the element; an empty shared material stands
// for the font asset's own material.
class TMSetting : public Language::Components::AComponentLanguageSetting<engine::ui::MeshText> {
public:
    static void DescribeRecord(engine::RecordBuilder<TMSetting>& record);

    // Captures every field from the element.
    void Setting(const engine::ui::MeshText& text);
    // Sets the font, clears the element's own material, sets the shared material (the font's
    // own when the record has none), then writes the other fields.
    void SetObject(engine::ui::MeshText& text) const;
    bool Equals(const TMSetting& other) const;

    std::string font;
    std::string fontSharedMaterial;
    engine::Color color = engine::Color::clear();
    bool enableVertexGradient = false;
    std::string colorGradientPreset;
    engine::ui::VertexGradient colorGradient;
    float fontSize = 0.0f;
    bool enableAutoSizing = false;
    float fontSizeMin = 0.0f;
    float fontSizeMax = 0.0f;
    engine::ui::FontStyles fontStyle = engine::ui::FontStyles::Normal;
    engine::ui::TextAnchor alignment = engine::ui::TextAnchor::UpperLeft;
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;
    float lineSpacing = 0.0f;
    float paragraphSpacing = 0.0f;
    bool enableWordWrapping = false;
    engine::ui::TextOverflowMode overflowMode = engine::ui::TextOverflowMode::Overflow;
    engine::ui::TextureMappingMode horizontalMapping = engine::ui::TextureMappingMode::Character;
    engine::ui::TextureMappingMode verticalMapping = engine::ui::TextureMappingMode::Character;
    bool enableKerning = false;
    bool extraPadding = false;
    glm::vec4 margin{0.0f};
    engine::ui::VertexSortingOrder geometrySortingOrder = engine::ui::VertexSortingOrder::Normal;
    bool richText = false;
    bool raycastTarget = false;
    bool parseCtrlCharacters = false;
    bool useMaxVisibleDescender = false;
    std::string spriteAsset;
};
