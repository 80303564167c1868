#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/graphic.h"
#include "engine/ui/mesh_text_options.h"
#include "engine/ui/text_options.h"

namespace engine::ui {

// The second UI text kind: text laid out as a mesh from a font asset, with spacing controls, a
// colour gradient and a shared material. Headless it keeps the string and its style only.
class MeshText : public Graphic {
    ENGINE_COMPONENT(MeshText)
public:
    static void Describe(TypeBuilder<MeshText>& type);

    std::string text;
    // Resource paths (font and sprite assets, gradient preset) and the shared material's name.
    std::string font;
    std::string fontSharedMaterial;
    std::string colorGradientPreset;
    std::string spriteAsset;
    bool enableVertexGradient = false;
    VertexGradient colorGradient;
    float fontSize = 36.0f;
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    FontStyles fontStyle = FontStyles::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;
    float lineSpacing = 0.0f;
    float paragraphSpacing = 0.0f;
    bool enableWordWrapping = true;
    TextOverflowMode overflowMode = TextOverflowMode::Overflow;
    TextureMappingMode horizontalMapping = TextureMappingMode::Character;
    TextureMappingMode verticalMapping = TextureMappingMode::Character;
    bool enableKerning = true;
    bool extraPadding = false;
    // Left, top, right, bottom insets.
    glm::vec4 margin{0.0f};
    VertexSortingOrder geometrySortingOrder = VertexSortingOrder::Normal;
    bool richText = true;
    bool parseCtrlCharacters = true;
    bool useMaxVisibleDescender = true;
};

}  // namespace engine::ui
