#include "engine/rendering/mesh_filter.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("primitive", &MeshFilter::primitive).Field("mesh", &MeshFilter::mesh);
}

}  // namespace engine
