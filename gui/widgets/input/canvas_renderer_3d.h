#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Draws a mesh inside a UI canvas: when it starts it makes its object a UI element (keeping
// where it was) and gives it a canvas renderer with a copy of the material and the mesh.
class CanvasRenderer3d : public engine::Component {
    ENGINE_COMPONENT(CanvasRenderer3d)
public:
    static void Describe(engine::TypeBuilder<CanvasRenderer3d>& type);

    void Start() override;

    // A material by name and a mesh's resource path.
    std::string MyMaterial;
    std::string pMesh;
};
