#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

enum class PrimitiveType { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4, Quad = 5 };
inline constexpr int kPrimitiveTypeCount = 6;

// The mesh its object's renderer draws: a built-in primitive (unit sized, centred on the
// object), or a mesh file under data/ when `mesh` names one.
class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    PrimitiveType primitive = PrimitiveType::Box;
    // Resource path of an OBJ file (without extension), empty for the primitive.
    std::string mesh;
};

}  // namespace engine
