/*
 * Moves the style of a UI text between the element and a per-language record, and tells whether
 * two records hold the same style. Most fields are copied plainly both ways, some under different
 * names, such as textAnchor for the element's alignment. The material is the exception: an empty
 * name means "no opinion" when capturing, applying and comparing.
 */
#include "gui/language/components/text_language_setting.h"

#include "engine/core/color_codec.h"
#include "gui/language/components/record_equality.h"

void TextLanguageSetting::DescribeRecord(engine::RecordBuilder<TextLanguageSetting>& record) {
    // m_language is inherited, so its address is a pointer to a base-class member; the value type
    // is therefore spelled out here.
    record.Field<Language::SystemLanguage>("m_language", &TextLanguageSetting::m_language)
        .Field("color", &TextLanguageSetting::color)
        .Field("raycastTarget", &TextLanguageSetting::raycastTarget)
        .Field("font", &TextLanguageSetting::font)
        .Field("fontSize", &TextLanguageSetting::fontSize)
        .Field("fontStyle", &TextLanguageSetting::fontStyle)
        .Field("material", &TextLanguageSetting::material)
        .Field("bestFit", &TextLanguageSetting::bestFit)
        .Field("minSize", &TextLanguageSetting::minSize)
        .Field("maxSize", &TextLanguageSetting::maxSize)
        .Field("richText", &TextLanguageSetting::richText)
        .Field("textAnchor", &TextLanguageSetting::textAnchor)
        .Field("horizontalWrapMode", &TextLanguageSetting::horizontalWrapMode)
        .Field("verticalWrapMode", &TextLanguageSetting::verticalWrapMode)
        .Field("lineSpacing", &TextLanguageSetting::lineSpacing);
}

void TextLanguageSetting::Setting(const engine::ui::Text& text) {
    font = text.font;
    fontSize = text.fontSize;
    fontStyle = text.fontStyle;
    bestFit = text.bestFit;
    minSize = text.minSize;
    maxSize = text.maxSize;
    richText = text.richText;
    horizontalWrapMode = text.horizontalOverflow;
    verticalWrapMode = text.verticalOverflow;
    lineSpacing = text.lineSpacing;
    textAnchor = text.alignment;
    color = text.color;
    raycastTarget = text.raycastTarget;
    // Skipping the assignment keeps an earlier capture: a record holding "Outline" still holds it
    // after capturing a text that uses the default material.
    if (!text.material.empty() && text.material != kDefaultUiMaterial) material = text.material;
}

void TextLanguageSetting::SetObject(engine::ui::Text& text) const {
    text.font = font;
    text.fontSize = fontSize;
    text.fontStyle = fontStyle;
    text.bestFit = bestFit;
    text.minSize = minSize;
    text.maxSize = maxSize;
    text.richText = richText;
    text.horizontalOverflow = horizontalWrapMode;
    text.verticalOverflow = verticalWrapMode;
    text.lineSpacing = lineSpacing;
    text.alignment = textAnchor;
    text.color = color;
    text.raycastTarget = raycastTarget;
    // A record without a material leaves the text with whichever material it has at that moment.
    if (!material.empty()) text.material = material;
}

bool TextLanguageSetting::Equals(const TextLanguageSetting& other) const {
    // An empty material matches any other, so this equality is not transitive: "A" matches empty
    // and empty matches "B", yet "A" and "B" differ. Don't use it to group or deduplicate records.
    const bool materialsAgree = material.empty() || other.material.empty() || material == other.material;
    return font == other.font && fontSize == other.fontSize && fontStyle == other.fontStyle &&
           bestFit == other.bestFit && minSize == other.minSize && maxSize == other.maxSize &&
           richText == other.richText && horizontalWrapMode == other.horizontalWrapMode &&
           verticalWrapMode == other.verticalWrapMode && lineSpacing == other.lineSpacing &&
           textAnchor == other.textAnchor && Language::Components::NearlyEqual(color, other.color) &&
           raycastTarget == other.raycastTarget && materialsAgree;
}
