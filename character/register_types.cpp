#include "character/register_types.h"
#include "character/armature/character_armature.h"
#include "character/attachment/animated_layer_attachment.h"
#include "character/attachment/animated_param_attachment.h"
#include "character/attachment/animator_layer_weight_changer.h"
#include "character/attachment/character_attachment.h"
#include "character/attachment/character_specific_attachment_provider.h"
#include "character/attachment/cloth_character_attachment.h"
#include "character/attachment/destroy_on_attachment_dettach.h"
#include "character/attachment/extra_bone_retarget_attachment.h"
#include "character/attachment/generic_bone_root_provider.h"
#include "character/attachment/human_bone_root_provider.h"
#include "character/attachment/human_skinned_mesh_attachment.h"
#include "character/attachment/magnet_attachment_prefab_provider.h"
#include "character/attachment/material_submesh_changer_attachment.h"
#include "character/attachment/mergeable_bone.h"
#include "character/attachment/overlapping_bone_disabler.h"
#include "character/attachment/self_attach_on_create.h"
#include "character/attachment/simple_attachment_prefab_provider.h"
#include "character/attachment/skinned_mesh_attachment.h"
#include "character/behaviours/animator_object_instancing.h"
#include "character/behaviours/armature_bone_instancing.h"
#include "character/behaviours/armature_bone_instancing_once.h"
#include "character/behaviours/armature_object_instancing.h"
#include "character/behaviours/head_ik_weight_interpolation.h"
#include "character/behaviours/intro_animation_armature_msg.h"
#include "character/behaviours/raycasting_to_animator_parameter.h"
#include "character/behaviours/self_collectable_attachment.h"
#include "character/customization/character_customization.h"
#include "character/customization/customization_test.h"
#include "character/effects/animator_events.h"
#include "character/effects/attach_splash.h"
#include "character/effects/camera_shake.h"
#include "character/effects/camera_shake_manager.h"
#include "character/effects/camera_speed_effect.h"
#include "character/effects/camera_wet_effect.h"
#include "character/effects/cloud_controller.h"
#include "character/effects/crash_effect.h"
#include "character/effects/curvy_variation_over_time.h"
#include "character/effects/effect.h"
#include "character/effects/effect_disappear.h"
#include "character/effects/effect_gameobject.h"
#include "character/effects/effect_particles_on_camera.h"
#include "character/effects/effect_particles_on_character.h"
#include "character/effects/effect_sound.h"
#include "character/effects/land_dust.h"
#include "character/effects/lightning_bolt.h"
#include "character/effects/powerup_grab_effect.h"
#include "character/effects/remove_splash.h"
#include "character/effects/sewer_splash.h"
#include "character/effects/skybox_lighting_controller.h"
#include "character/effects/smoke_curtain.h"
#include "character/helpers/register_effect_helper_types.h"
#include "character/ik/character_ik_head_look.h"
#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "character/sets/set_manager.h"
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
    engine::RegisterComponent<CameraShake>();
    engine::RegisterComponent<LightningBolt>();
    engine::RegisterComponent<CloudController>();
    engine::RegisterComponent<SkyboxLightingController>();
    engine::RegisterComponent<ZK::Effects::CurvyVariationOverTime>();
    engine::RegisterComponent<SewerSplash>();
    engine::RegisterComponent<AttachSplash>();
    engine::RegisterComponent<RemoveSplash>();
    engine::RegisterComponent<LandDust>();
    engine::RegisterComponent<CameraSpeedEffect>();
    engine::RegisterComponent<CameraWetEffect>();
    engine::RegisterComponent<ZK::Attachment::SimpleAttachmentPrefabProvider>();
    engine::RegisterComponent<ZK::Attachment::CharacterSpecificAttachmentProvider>();
    engine::RegisterComponent<ZK::Attachment::MagnetAttachmentPrefabProvider>();
    engine::RegisterComponent<ZK::Attachment::CharacterAttachment>();
    engine::RegisterComponent<ZK::Attachment::ClothCharacterAttachment>();
    engine::RegisterComponent<ZK::Attachment::GenericBoneRootProvider>();
    engine::RegisterComponent<ZK::Attachment::HumanBoneRootProvider>();
    engine::RegisterComponent<ZK::Attachment::SelfAttachOnCreate>();
    engine::RegisterComponent<ZK::Attachment::DestroyOnAttachmentDettach>();
    engine::RegisterComponent<ZK::Attachment::SkinnedMeshAttachment>();
    engine::RegisterComponent<ZK::Attachment::HumanSkinnedMeshAttachment>();
    engine::RegisterComponent<ZK::Attachment::MergeableBone>();
    engine::RegisterComponent<ZK::Attachment::ExtraBoneRetargetAttachment>();
    engine::RegisterComponent<ZK::Attachment::OverlappingBoneDisabler>();
    engine::RegisterComponent<ZK::Attachment::MaterialSubmeshChangerAttachment>();
    engine::RegisterComponent<ZK::Attachment::AnimatedLayerAttachment>();
    engine::RegisterComponent<ZK::Attachment::AnimatedParamAttachment>();
    engine::RegisterComponent<ZK::Attachment::AnimatorLayerWeightChanger>();
    engine::RegisterComponent<ZK::SelfCollectableAttachment>();
    engine::RegisterComponent<ZK::CharacterCustomization>();
    engine::RegisterComponent<ZK::CustomizationTest>();
    engine::RegisterComponent<ZK::Effect>();
    engine::RegisterComponent<ZK::PlacedEffect>();
    engine::RegisterComponent<ZK::ParticlesEffect>();
    engine::RegisterComponent<ZK::EffectDisappear>();
    engine::RegisterComponent<ZK::EffectGameobject>();
    engine::RegisterComponent<ZK::EffectParticlesOnCamera>();
    engine::RegisterComponent<ZK::EffectParticlesOnCharacter>();
    engine::RegisterComponent<ZK::EffectSound>();
    engine::RegisterComponent<ZK::AnimatorEvents>();
    engine::RegisterComponent<ZK::SetController>();
    engine::RegisterComponent<ZK::SetCustomization>();
    engine::RegisterComponent<ZK::SetManager>();
    engine::RegisterStateMachineBehaviour<ZK::AnimatorObjectInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureObjectInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureBoneInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureBoneInstancingCoin>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureBoneInstancingOnce>();
    engine::RegisterStateMachineBehaviour<ZK::ArmatureParticlesInstancing>();
    engine::RegisterStateMachineBehaviour<ZK::HeadIKWeightInterpolation>();
    engine::RegisterStateMachineBehaviour<ZK::IntroAnimationArmatureMsg>();
    RegisterEffectHelperTypes();
}
