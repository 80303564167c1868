/*
 * Registers the fields of a mesh text with the type registry, on top of those of its Graphic base.
 * There is no layout or drawing here: the fields are plain public members, and the table pairs
 * each one with a name equal to the member's own.
 */
#include "engine/ui/mesh_text.h"

namespace engine::ui {

// A member added to the class stays out of the registry until it gets a line here. Renaming a
// member leaves its quoted name as it was, so the two can drift apart unless both are changed.
// Enum and gradient fields rely on the types declared with the mesh text options.
void MeshText::Describe(TypeBuilder<MeshText>& type) {
    type.Base<Graphic>()
        .Field("text", &MeshText::text)
        .Field("font", &MeshText::font)
        .Field("fontSharedMaterial", &MeshText::fontSharedMaterial)
        .Field("colorGradientPreset", &MeshText::colorGradientPreset)
        .Field("spriteAsset", &MeshText::spriteAsset)
        .Field("enableVertexGradient", &MeshText::enableVertexGradient)
        .Field("colorGradient", &MeshText::colorGradient)
        .Field("fontSize", &MeshText::fontSize)
        .Field("enableAutoSizing", &MeshText::enableAutoSizing)
        .Field("fontSizeMin", &MeshText::fontSizeMin)
        .Field("fontSizeMax", &MeshText::fontSizeMax)
        .Field("fontStyle", &MeshText::fontStyle)
        .Field("alignment", &MeshText::alignment)
        .Field("characterSpacing", &MeshText::characterSpacing)
        .Field("wordSpacing", &MeshText::wordSpacing)
        .Field("lineSpacing", &MeshText::lineSpacing)
        .Field("paragraphSpacing", &MeshText::paragraphSpacing)
        .Field("enableWordWrapping", &MeshText::enableWordWrapping)
        .Field("overflowMode", &MeshText::overflowMode)
        .Field("horizontalMapping", &MeshText::horizontalMapping)
        .Field("verticalMapping", &MeshText::verticalMapping)
        .Field("enableKerning", &MeshText::enableKerning)
        .Field("extraPadding", &MeshText::extraPadding)
        .Field("margin", &MeshText::margin)
        .Field("geometrySortingOrder", &MeshText::geometrySortingOrder)
        .Field("richText", &MeshText::richText)
        .Field("parseCtrlCharacters", &MeshText::parseCtrlCharacters)
        .Field("useMaxVisibleDescender", &MeshText::useMaxVisibleDescender);
}

}  // namespace engine::ui
