#include "engine/rendering/register_rendering_types.h"

#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/text_mesh.h"

namespace engine {

void RegisterRenderingTypes() {
    RegisterComponent<Camera>();
    RegisterComponent<TextMesh>();
}

}  // namespace engine
