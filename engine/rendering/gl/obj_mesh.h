#pragma once

#include <filesystem>
#include <optional>

#include "engine/rendering/mesh_data.h"

namespace engine {

// Reads a Wavefront OBJ file (triangulated) as one mesh; absent (and logged with its path)
// when the file is missing, malformed or has no triangles.
std::optional<MeshData> ReadObjMesh(const std::filesystem::path& path);

}  // namespace engine
