#pragma once

#include <string>

#include "engine/core/field_codec.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"
#include "gui/language/components/a_component_language_setting.h"

// The style of a UI text for one language.
class TextLanguageSetting : public Language::Components::AComponentLanguageSetting<engine::ui::Text> {
public:
    // The engine's name of the default UI material, which records never keep.
    static constexpr std::string_view kDefaultUiMaterial = "Default UI Material";

    static void DescribeRecord(engine::RecordBuilder<TextLanguageSetting>& record);

    // Captures the text's style; the material only when the text has one other than the
    // default UI material (otherwise the record keeps its own).
    void Setting(const engine::ui::Text& text);
    // Writes the style back; the material only when the record has one.
    void SetObject(engine::ui::Text& text) const;
    // Same style; materials are compared only when both records have one, and any two named
    // "Default UI Material" agree.
    bool Equals(const TextLanguageSetting& other) const;

    engine::Color color = engine::Color::clear();
    bool raycastTarget = false;
    std::string font;
    int fontSize = 0;
    engine::ui::FontStyle fontStyle = engine::ui::FontStyle::Normal;
    // Empty for none.
    std::string material;
    bool bestFit = false;
    int minSize = 0;
    int maxSize = 0;
    bool richText = false;
    engine::ui::TextAnchor textAnchor = engine::ui::TextAnchor::UpperLeft;
    engine::ui::HorizontalWrapMode horizontalWrapMode = engine::ui::HorizontalWrapMode::Wrap;
    engine::ui::VerticalWrapMode verticalWrapMode = engine::ui::VerticalWrapMode::Truncate;
    float lineSpacing = 0.0f;
};
