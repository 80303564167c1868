#include "engine/ui/canvas_renderer.h"

#include <utility>

namespace engine::ui {

void CanvasRenderer::Clear() {
    m_material.clear();
    m_texture.clear();
    m_mesh.clear();
}

void CanvasRenderer::SetMaterial(std::string material, std::string texture) {
    m_material = std::move(material);
    m_texture = std::move(texture);
}

void CanvasRenderer::SetMesh(std::string mesh) { m_mesh = std::move(mesh); }

}  // namespace engine::ui
