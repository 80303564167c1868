#include "engine/rendering/mesh_renderer.h"

#include <algorithm>

#include "engine/core/color_codec.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& Enabled() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("color", &MeshRenderer::color)
        .Field("texture", &MeshRenderer::texture)
        .Field("transparent", &MeshRenderer::transparent);
}

void MeshRenderer::OnEnable() {
    auto& renderers = Enabled();
    if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) renderers.push_back(this);
}

void MeshRenderer::OnDisable() { std::erase(Enabled(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return Enabled(); }

}  // namespace engine
