#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine::ui {

// What one UI element draws inside its canvas: a mesh with a material and a texture. Headless
// nothing is drawn; the renderer keeps what it was given.
class CanvasRenderer : public Component {
    ENGINE_COMPONENT(CanvasRenderer)
public:
    // Forgets the mesh, the material and the texture.
    void Clear();
    // A material by name and a texture's resource path (empty for none).
    void SetMaterial(std::string material, std::string texture);
    // A mesh's resource path.
    void SetMesh(std::string mesh);

    const std::string& material() const { return m_material; }
    const std::string& texture() const { return m_texture; }
    const std::string& mesh() const { return m_mesh; }
    int materialCount() const { return m_material.empty() ? 0 : 1; }

private:
    std::string m_material;
    std::string m_texture;
    std::string m_mesh;
};

}  // namespace engine::ui
