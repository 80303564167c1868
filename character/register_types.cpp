#include "character/register_types.h"

#include "character/armature/character_armature.h"
#include "character/attachment/simple_attachment_prefab_provider.h"
#include "character/behaviours/animator_object_instancing.h"
#include "character/behaviours/armature_object_instancing.h"
#include "character/behaviours/head_ik_weight_interpolation.h"
#include "character/behaviours/intro_animation_armature_msg.h"
#include "character/behaviours/raycasting_to_animator_parameter.h"
#include "character/effects/camera_shake_manager.h"
#include "character/effects/crash_effect.h"
#include "character/effects/powerup_grab_effect.h"
#include "character/effects/smoke_curtain.h"
#include "character/ik/character_ik_head_look.h"
#include "character/shadow/character_shadow.h"
#include "engine/animation/register_animation_types.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/register_rendering_types.h"

void RegisterCharacterTypes() {
    engine::RegisterAnimationTypes();
    engine::RegisterRenderingTypes();
    engine::RegisterComponent<ZK::CharacterArmature>();
    engine::RegisterComponent<ZK::CharacterIKHeadLook>();
    engine::RegisterComponent<ZK::CharacterShadow>();
    engine::RegisterComponent<ZK::RaycastingToAnimatorParameter>();
    engine::RegisterComponent<PowerupGrabEffect>();
    engine::RegisterComponent<SmokeCurtain>();
    engine::RegisterComponent<CrashEffect>();
    engine::RegisterComponent<CameraShakeManager>();
    engine::RegisterComponent<ZK::Attachment::SimpleAttachmentPrefabProvider>();
    engine::RegisterStateMachineBehaviour<ZK::AnimatorObjectInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureObjectInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureParticlesInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::HeadIKWeightInterpolation>();
    engine::RegisterStateMachineBehaviour<ZK::IntroAnimationArmatureMsg>();
}
