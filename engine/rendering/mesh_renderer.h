#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"

namespace engine {

// Draws the mesh of its object's MeshFilter with a simple lit material: a colour (the first
// shared material's, tint included, when it has one), an optional PNG texture (its own, else the
// first material's "_MainTex") and transparency (the colour's alpha, drawn after the opaque
// meshes; set here or by the first material's render queue). While enabled it is listed by its
// world's rendering system; headless it only holds its state.
class MeshRenderer : public Component {
    ENGINE_COMPONENT(MeshRenderer)
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    void OnEnable() override;
    void OnDisable() override;

    Color color = Color::white();
    // Resource path of a PNG file (without extension), empty for none.
    std::string texture;
    bool transparent = false;
    // One material per submesh; entries may be null.
    std::vector<Ref<Material>> sharedMaterials;

    // This renderer's own copy of its first material (of a plain one of `color` when it has
    // none), made on the first call and put in the first slot; changing it changes no other
    // renderer. Later calls return the same copy while it holds the slot.
    Material& material();

    // The colour it is drawn with.
    Color drawnColor() const;
    // The resource path of the picture it is drawn with, empty for none.
    const std::string& drawnTexture() const;
    bool drawnTransparent() const;
    // The first material's render queue, else the geometry or the transparent queue.
    int renderQueue() const;

private:
    const Material* firstMaterial() const;

    std::unique_ptr<Material> m_ownMaterial;
};

}  // namespace engine
