#pragma once

#include "engine/rendering/mesh_data.h"
#include "engine/rendering/mesh_filter.h"

namespace engine {

// The built-in primitives, centred on the origin: a unit box, a sphere of diameter 1, a
// capsule and a cylinder 2 high and 1 across (along y), a 10x10 plane facing +y and a unit
// quad facing -z.
MeshData BuildPrimitive(PrimitiveType type);

}  // namespace engine
