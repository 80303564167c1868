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

Color MeshRenderer::drawnColor() const {
    const Material* const first = sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
    return first ? first->color : color;
}

void MeshRenderer::OnEnable() { gameObject().world().rendering().AddRenderer(*this); }

void MeshRenderer::OnDisable() { gameObject().world().rendering().RemoveRenderer(*this); }

}  // namespace engine
