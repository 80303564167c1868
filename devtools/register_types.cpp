/*
 * Hands the debug menu's components and the small test components to the engine's registry, one
 * template call per class. The function keeps no state of its own and has no branches, so a call
 * runs straight through the list. A new developer component needs its header included above and a
 * line of its own in the list, since nothing here discovers classes by itself.
 */
#include "devtools/register_types.h"

#include "devtools/debug_menu/debug_manager.h"
#include "devtools/debug_menu/fps_popup.h"
#include "devtools/debug_menu/ui_debug_extension.h"
#include "devtools/tools/log_console.h"
#include "devtools/tools/performance_graph.h"
#include "devtools/tools/player_prefs_panel.h"
#include "devtools/tools/runtime_inspector.h"
#include "devtools/utilities/character_animation_test.h"
#include "devtools/utilities/coroutine_test.h"
#include "devtools/utilities/debug_bezier_path.h"
#include "devtools/utilities/do_the_thing.h"
#include "devtools/utilities/fixed_update_frame_test.h"
#include "devtools/utilities/force_look_direction.h"
#include "devtools/utilities/fps_killer.h"
#include "devtools/utilities/game_object_with_transform_getter.h"
#include "devtools/utilities/kinematic_test.h"
#include "devtools/utilities/look_at.h"
#include "devtools/utilities/move_forward.h"
#include "devtools/utilities/override_aspect.h"
#include "devtools/utilities/rigidbody_test.h"
#include "devtools/utilities/rotate.h"
#include "devtools/utilities/transform_get_ref_test.h"
#include "engine/core/type_registry.h"

// The using directive sits inside the function, so the short names stay out of the rest of the
// translation unit. It lets classes from KxDebug and classes declared at global scope, such as
// CoroutineTest, be written the same way.
void RegisterDevtoolsTypes() {
    using namespace KxDebug;
    engine::RegisterComponent<DebugManager>();
    engine::RegisterComponent<FPSPopup>();
    // The ZK2 qualifier is still needed, because the directive opens KxDebug but not the namespace
    // nested in it.
    engine::RegisterComponent<ZK2::UIDebugExtension>();
    engine::RegisterComponent<PerformanceGraph>();
    engine::RegisterComponent<LogConsole>();
    engine::RegisterComponent<RuntimeInspector>();
    engine::RegisterComponent<PlayerPrefsPanel>();
    engine::RegisterComponent<CharacterAnimationTest>();
    engine::RegisterComponent<CoroutineTest>();
    engine::RegisterComponent<DebugBezierPath>();
    engine::RegisterComponent<DoTheThing>();
    engine::RegisterComponent<FixedUpdateFrameTest>();
    engine::RegisterComponent<ForceLookDirection>();
    engine::RegisterComponent<FPSKiller>();
    engine::RegisterComponent<GameObjectWithTransformGetter>();
    engine::RegisterComponent<KinematicTest>();
    engine::RegisterComponent<LookAt>();
    engine::RegisterComponent<MoveForward>();
    engine::RegisterComponent<OverrideAspect>();
    engine::RegisterComponent<RigidbodyTest>();
    engine::RegisterComponent<Rotate>();
    engine::RegisterComponent<TransformGetRefTest>();
}
