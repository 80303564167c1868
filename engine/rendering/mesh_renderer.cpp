/*
 * Works out what a mesh renderer shows by combining its own fields with the material in its first
 * slot, and enters it in its world's rendering system while enabled. The getters read that slot on
 * each call, so a swapped material counts at once.
 */
#include "engine/rendering/mesh_renderer.h"

#include "engine/core/color_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture)
        .Field("transparent", &MeshRenderer::transparent)
        .Field("sharedMaterials", &MeshRenderer::sharedMaterials);
}

const Material* MeshRenderer::firstMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

Material& MeshRenderer::material() {
    const Material* const first = firstMaterial();
    // The copy is reused only while it still sits in the first slot; if another material was put
    // there, that one is cloned instead.
    if (m_ownMaterial && first == m_ownMaterial.get()) return *m_ownMaterial;
    std::unique_ptr<Material> copy = first ? first->Clone() : std::make_unique<Material>(color);
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    // The slot takes the pointer here because the move below leaves `copy` empty.
    sharedMaterials.front() = copy.get();
    m_ownMaterial = std::move(copy);
    return *m_ownMaterial;
}

Color MeshRenderer::drawnColor() const {
    const Material* const first = firstMaterial();
    return first ? first->drawnColor() : color;
}

const std::string& MeshRenderer::drawnTexture() const {
    const Material* const first = firstMaterial();
    // The renderer's own texture wins over the material's, the reverse of the colour.
    return texture.empty() && first ? first->GetTexture(Material::kMainTex) : texture;
}

bool MeshRenderer::drawnTransparent() const {
    const Material* const first = firstMaterial();
    return transparent || (first && first->transparent());
}

int MeshRenderer::renderQueue() const {
    const Material* const first = firstMaterial();
    if (first) return first->renderQueue;
    return transparent ? Material::kTransparentQueue : Material::kGeometryQueue;
}

void MeshRenderer::OnEnable() { gameObject().world().rendering().AddRenderer(*this); }

void MeshRenderer::OnDisable() { gameObject().world().rendering().RemoveRenderer(*this); }

}  // namespace engine
