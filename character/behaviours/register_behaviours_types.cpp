/*
 * Makes ZK components and state machine behaviours known to the engine in one call, with one
 * template instantiation per class. The function takes no arguments and keeps no state of its own.
 * Each call names only a type, so that class's definition must be visible through the includes.
 */
#include "character/behaviours/register_behaviours_types.h"

#include "character/behaviours/animator_object_instancing.h"
#include "character/behaviours/armature_bone_instancing.h"
#include "character/behaviours/armature_bone_instancing_once.h"
#include "character/behaviours/armature_object_instancing.h"
#include "character/behaviours/head_ik_weight_interpolation.h"
#include "character/behaviours/intro_animation_armature_msg.h"
#include "character/behaviours/raycasting_to_animator_parameter.h"
#include "character/behaviours/self_collectable_attachment.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/type_registry.h"

void RegisterCharacterBehavioursTypes() {
    engine::RegisterComponent<ZK::RaycastingToAnimatorParameter>();
    engine::RegisterComponent<ZK::SelfCollectableAttachment>();
    // Classes run by animator states go through RegisterStateMachineBehaviour, while the two above
    // derive from Component and go through RegisterComponent; a new entry must use the call that
    // matches its base.
    engine::RegisterStateMachineBehaviour<ZK::AnimatorObjectInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureObjectInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureBoneInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureBoneInstancingCoin>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureBoneInstancingOnce>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureParticlesInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::HeadIKWeightInterpolation>();
    engine::RegisterStateMachineBehaviour<ZK::IntroAnimationArmatureMsg>();
}
