#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"

// Swaps the materials of the mesh renderer on its object, once, when the object comes within
// `m_replaceMaxDistance` in front of the main camera. A replacement list shorter than the
// renderer's slots replaces only the slots it has (logged).
class MaterialReplacementByViewDistance : public engine::Component {
    ENGINE_COMPONENT(MaterialReplacementByViewDistance)
public:
    static void Describe(engine::TypeBuilder<MaterialReplacementByViewDistance>& type);

    void Start() override;
    void Update() override;

    std::vector<engine::Ref<engine::Material>> m_replaceMaterials;
    float m_replaceMaxDistance = 30.0f;
    bool m_materialsReplaced = false;
    engine::Ref<engine::MeshRenderer> m_renderer;

private:
    void Replace(engine::MeshRenderer& renderer);
};
