/*
 * Makes the attachment components known to the engine through one free function that calls
 * RegisterComponent once for each listed type. The includes give the template the complete
 * definition of each class it is instantiated with. The function takes no input and keeps no state
 * of its own, so its whole effect lies in the engine's registry.
 */
#include "character/attachment/register_attachment_types.h"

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
#include "engine/core/type_registry.h"

// A new attachment component needs both its include above and a line here. The bases
// AttachmentPrefabProviderAbstract and AttachmentBoneRootProvider are not listed; providers
// derived from them are registered under their own types.
void RegisterCharacterAttachmentTypes() {
    engine::RegisterComponent<ZK::Attachment::SimpleAttachmentPrefabProvider>();
    engine::RegisterComponent<ZK::Attachment::CharacterSpecificAttachmentProvider>();
    engine::RegisterComponent<ZK::Attachment::MagnetAttachmentPrefabProvider>();
    engine::RegisterComponent<ZK::Attachment::CharacterAttachment>();
    engine::RegisterComponent<ZK::Attachment::ClothCharacterAttachment>();
    // This type and the next both implement GetRootBone, the first by transform name and the
    // second by humanoid bone id.
    engine::RegisterComponent<ZK::Attachment::GenericBoneRootProvider>();
    engine::RegisterComponent<ZK::Attachment::HumanBoneRootProvider>();
    engine::RegisterComponent<ZK::Attachment::SelfAttachOnCreate>();
    engine::RegisterComponent<ZK::Attachment::DestroyOnAttachmentDettach>();
    // This type and the next both rebind a skinned mesh, by bone name and by humanoid bone id.
    // Neither derives from the other, so each needs its own line.
    engine::RegisterComponent<ZK::Attachment::SkinnedMeshAttachment>();
    engine::RegisterComponent<ZK::Attachment::HumanSkinnedMeshAttachment>();
    engine::RegisterComponent<ZK::Attachment::MergeableBone>();
    engine::RegisterComponent<ZK::Attachment::ExtraBoneRetargetAttachment>();
    // Reads its bone list from an ExtraBoneRetargetAttachment on the same object, so the two are
    // used together.
    engine::RegisterComponent<ZK::Attachment::OverlappingBoneDisabler>();
    engine::RegisterComponent<ZK::Attachment::MaterialSubmeshChangerAttachment>();
    engine::RegisterComponent<ZK::Attachment::AnimatedLayerAttachment>();
    engine::RegisterComponent<ZK::Attachment::AnimatedParamAttachment>();
    engine::RegisterComponent<ZK::Attachment::AnimatorLayerWeightChanger>();
}
