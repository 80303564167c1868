/*
 * Enters the rendering components in the type registry, one template call per class. Nothing is
 * registered until the function is called, and a further component needs both its header included
 * above and a line of its own in the list, as the template takes the complete class.
 */
#include "engine/rendering/register_rendering_types.h"

#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_stop_and_destroy.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/rendering/text_mesh.h"

namespace engine {

void RegisterRenderingTypes() {
    RegisterComponent<Camera>();
    RegisterComponent<MeshFilter>();
    RegisterComponent<LineRenderer>();
    RegisterComponent<MeshRenderer>();
    RegisterComponent<ParticleSystem>();
    RegisterComponent<ParticleStopAndDestroy>();
    RegisterComponent<SkinnedMeshRenderer>();
    RegisterComponent<SpriteRenderer>();
    RegisterComponent<TextMesh>();
}

}  // namespace engine
