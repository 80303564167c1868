/*
 * Lists the filter's two described fields and creates its run-time mesh lazily, on the first
 * request.
 */
#include "engine/rendering/mesh_filter.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("primitive", &MeshFilter::primitive).Field("mesh", &MeshFilter::mesh);
}

Mesh& MeshFilter::CreateDynamicMesh() {
    if (!m_dynamic) m_dynamic = std::make_unique<Mesh>();
    return *m_dynamic;
}

}  // namespace engine
