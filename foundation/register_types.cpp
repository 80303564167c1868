/*
 * Hands the foundation's component types to the engine's type registry in one call.
 * RegisterFoundationTypes first runs the event and sound registration functions, which live in
 * their own modules, and then registers the utility components itself. It keeps no state of its
 * own and returns nothing, so a caller learns nothing about the outcome from it.
 */
#include "foundation/register_types.h"

#include "engine/core/type_registry.h"
#include "foundation/events/register_event_types.h"
#include "foundation/sound/register_sound_types.h"
#include "foundation/util/clamp_world_rotation.h"
#include "foundation/util/disable_fog_camera.h"
#include "foundation/util/enable_event.h"
#include "foundation/util/fallow_target.h"
#include "foundation/util/fps_3d.h"
#include "foundation/util/global_pool.h"
#include "foundation/util/line.h"
#include "foundation/util/look_at_camera.h"
#include "foundation/util/pool_object.h"
#include "foundation/util/random_game_object_getter.h"
#include "foundation/util/serialized_method_invoker.h"
#include "foundation/util/spline_decorator.h"
#include "foundation/util/unparent_pool_object_on_destroy.h"

void RegisterFoundationTypes() {
    RegisterEventTypes();
    RegisterSoundTypes();
    // RegisterComponent takes the type as a template argument, so a new component needs both its
    // header included above and its own line here.
    engine::RegisterComponent<PoolObject>();
    engine::RegisterComponent<GlobalPool>();
    engine::RegisterComponent<UnparentPoolObjectOnDestroy>();
    engine::RegisterComponent<ZK::Utils::RandomGameObjectGetter>();
    engine::RegisterComponent<ZK::ClampWorldRotation>();
    engine::RegisterComponent<FallowTarget>();
    engine::RegisterComponent<LookAtCamera>();
    engine::RegisterComponent<EnableEvent>();
    engine::RegisterComponent<SerializedMethodInvoker>();
    engine::RegisterComponent<SplineDecorator>();
    engine::RegisterComponent<Line>();
    engine::RegisterComponent<FPS3D>();
    engine::RegisterComponent<DisableFogCamera>();
}
