#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/mesh.h"

namespace engine {

enum class PrimitiveType { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4, Quad = 5 };
inline constexpr int kPrimitiveTypeCount = 6;

// The mesh its object's renderer draws: a built-in primitive (unit sized, centred on the
// object), a mesh file under data/ when `mesh` names one, or a mesh built at run time once
// one is made (CreateDynamicMesh), which then takes precedence.
class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    PrimitiveType primitive = PrimitiveType::Box;
    // Resource path of an OBJ file (without extension), empty for the primitive.
    std::string mesh;

    // The run-time mesh, made empty on the first call and owned by this filter.
    Mesh& CreateDynamicMesh();
    const Mesh* dynamicMesh() const { return m_dynamic.get(); }

private:
    std::unique_ptr<Mesh> m_dynamic;
};

}  // namespace engine
