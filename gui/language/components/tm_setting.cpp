/*
 * Moves the full style of a text-mesh text between the element and a per-language record, and
 * compares records. Capturing and applying run through the same fields in the same order, without
 * conditions, so applying a record overwrites whatever style the previous one left. The element's
 * own material is the one asymmetry: it is cleared on applying and never captured. A new field
 * belongs in DescribeRecord, Setting, SetObject and Equals alike; left out of one, it would be
 * lost or its changes overlooked.
 */
#include "gui/language/components/tm_setting.h"

#include "gui/language/components/record_equality.h"

namespace {

using Language::Components::NearlyEqual;

// Compares corner by corner, so each colour gets its own tolerance instead of the four sharing
// one. The using declaration above is needed because this overload's name would otherwise hide the
// colour and vector overloads in the outer scopes, and the calls below would not find them.
bool NearlyEqual(const engine::ui::VertexGradient& a, const engine::ui::VertexGradient& b) {
    return NearlyEqual(a.topLeft, b.topLeft) && NearlyEqual(a.topRight, b.topRight) &&
           NearlyEqual(a.bottomLeft, b.bottomLeft) && NearlyEqual(a.bottomRight, b.bottomRight);
}

}  // namespace

void TMSetting::DescribeRecord(engine::RecordBuilder<TMSetting>& record) {
    // The member is inherited, which makes its address a base-class member pointer; hence the
    // explicit value type that the other fields do without.
    record.Field<Language::SystemLanguage>("m_language", &TMSetting::m_language)
        .Field("font", &TMSetting::font)
        .Field("fontSharedMaterial", &TMSetting::fontSharedMaterial)
        .Field("color", &TMSetting::color)
        .Field("enableVertexGradient", &TMSetting::enableVertexGradient)
        .Field("colorGradientPreset", &TMSetting::colorGradientPreset)
        .Field("colorGradient", &TMSetting::colorGradient)
        .Field("fontSize", &TMSetting::fontSize)
        .Field("enableAutoSizing", &TMSetting::enableAutoSizing)
        .Field("fontSizeMin", &TMSetting::fontSizeMin)
        .Field("fontSizeMax", &TMSetting::fontSizeMax)
        .Field("fontStyle", &TMSetting::fontStyle)
        .Field("alignment", &TMSetting::alignment)
        .Field("characterSpacing", &TMSetting::characterSpacing)
        .Field("wordSpacing", &TMSetting::wordSpacing)
        .Field("lineSpacing", &TMSetting::lineSpacing)
        .Field("paragraphSpacing", &TMSetting::paragraphSpacing)
        .Field("enableWordWrapping", &TMSetting::enableWordWrapping)
        .Field("overflowMode", &TMSetting::overflowMode)
        .Field("horizontalMapping", &TMSetting::horizontalMapping)
        .Field("verticalMapping", &TMSetting::verticalMapping)
        .Field("enableKerning", &TMSetting::enableKerning)
        .Field("extraPadding", &TMSetting::extraPadding)
        .Field("margin", &TMSetting::margin)
        .Field("geometrySortingOrder", &TMSetting::geometrySortingOrder)
        .Field("richText", &TMSetting::richText)
        .Field("raycastTarget", &TMSetting::raycastTarget)
        .Field("parseCtrlCharacters", &TMSetting::parseCtrlCharacters)
        .Field("useMaxVisibleDescender", &TMSetting::useMaxVisibleDescender)
        .Field("spriteAsset", &TMSetting::spriteAsset);
}

void TMSetting::Setting(const engine::ui::MeshText& text) {
    font = text.font;
    // Only the shared material is recorded. It is copied even when empty, so a second capture
    // replaces an earlier name instead of keeping it.
    fontSharedMaterial = text.fontSharedMaterial;
    color = text.color;
    enableVertexGradient = text.enableVertexGradient;
    colorGradientPreset = text.colorGradientPreset;
    // The corner colours are captured even while enableVertexGradient is off, just as the size
    // limits below are captured while auto sizing is off. Switching either feature on later thus
    // finds its values in place.
    colorGradient = text.colorGradient;
    fontSize = text.fontSize;
    enableAutoSizing = text.enableAutoSizing;
    fontSizeMin = text.fontSizeMin;
    fontSizeMax = text.fontSizeMax;
    fontStyle = text.fontStyle;
    alignment = text.alignment;
    characterSpacing = text.characterSpacing;
    wordSpacing = text.wordSpacing;
    lineSpacing = text.lineSpacing;
    paragraphSpacing = text.paragraphSpacing;
    enableWordWrapping = text.enableWordWrapping;
    overflowMode = text.overflowMode;
    horizontalMapping = text.horizontalMapping;
    verticalMapping = text.verticalMapping;
    enableKerning = text.enableKerning;
    extraPadding = text.extraPadding;
    margin = text.margin;
    geometrySortingOrder = text.geometrySortingOrder;
    richText = text.richText;
    raycastTarget = text.raycastTarget;
    parseCtrlCharacters = text.parseCtrlCharacters;
    useMaxVisibleDescender = text.useMaxVisibleDescender;
    spriteAsset = text.spriteAsset;
}

void TMSetting::SetObject(engine::ui::MeshText& text) const {
    text.font = font;
    // The element's own material is not part of the record, so without this step one set earlier
    // would stay on the text beside the newly applied font and shared material.
    text.material.clear();
    // An empty name is written too; skipping it would leave the text with the shared material of
    // the language shown before.
    text.fontSharedMaterial = fontSharedMaterial;
    text.color = color;
    text.enableVertexGradient = enableVertexGradient;
    text.colorGradientPreset = colorGradientPreset;
    text.colorGradient = colorGradient;
    text.fontSize = fontSize;
    text.enableAutoSizing = enableAutoSizing;
    text.fontSizeMin = fontSizeMin;
    text.fontSizeMax = fontSizeMax;
    text.fontStyle = fontStyle;
    text.alignment = alignment;
    text.characterSpacing = characterSpacing;
    text.wordSpacing = wordSpacing;
    text.lineSpacing = lineSpacing;
    text.paragraphSpacing = paragraphSpacing;
    text.enableWordWrapping = enableWordWrapping;
    text.overflowMode = overflowMode;
    text.horizontalMapping = horizontalMapping;
    text.verticalMapping = verticalMapping;
    text.enableKerning = enableKerning;
    text.extraPadding = extraPadding;
    text.margin = margin;
    text.geometrySortingOrder = geometrySortingOrder;
    text.richText = richText;
    text.raycastTarget = raycastTarget;
    text.parseCtrlCharacters = parseCtrlCharacters;
    text.useMaxVisibleDescender = useMaxVisibleDescender;
    text.spriteAsset = spriteAsset;
}

// Colours, gradient corners and the margin are compared with a tolerance; everything else must
// match exactly, including floats, so font sizes 36 and 36.001 differ. Values behind a disabled
// switch still count: two records with the gradient off but different corner colours are unequal.
// The language itself is not compared, so equal styles of two languages match.
bool TMSetting::Equals(const TMSetting& other) const {
    return font == other.font && fontSharedMaterial == other.fontSharedMaterial && NearlyEqual(color, other.color) &&
           enableVertexGradient == other.enableVertexGradient && colorGradientPreset == other.colorGradientPreset &&
           NearlyEqual(colorGradient, other.colorGradient) && fontSize == other.fontSize &&
           enableAutoSizing == other.enableAutoSizing && fontSizeMin == other.fontSizeMin &&
           fontSizeMax == other.fontSizeMax && fontStyle == other.fontStyle && alignment == other.alignment &&
           characterSpacing == other.characterSpacing && wordSpacing == other.wordSpacing &&
           lineSpacing == other.lineSpacing && paragraphSpacing == other.paragraphSpacing &&
           enableWordWrapping == other.enableWordWrapping && overflowMode == other.overflowMode &&
           horizontalMapping == other.horizontalMapping && verticalMapping == other.verticalMapping &&
           enableKerning == other.enableKerning && extraPadding == other.extraPadding &&
           NearlyEqual(margin, other.margin) && geometrySortingOrder == other.geometrySortingOrder &&
           richText == other.richText && raycastTarget == other.raycastTarget &&
           parseCtrlCharacters == other.parseCtrlCharacters && useMaxVisibleDescender == other.useMaxVisibleDescender &&
           spriteAsset == other.spriteAsset;
}
