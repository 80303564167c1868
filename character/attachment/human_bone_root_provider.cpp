/*
 * Answers the root-bone query through the armature's animator, which maps the configured humanoid
 * bone id to a transform of the skeleton.
 */
#include "character/attachment/human_bone_root_provider.h"

#include "character/armature/character_armature.h"

namespace ZK::Attachment {

engine::Transform* HumanBoneRootProvider::GetRootBone(CharacterArmature& armature) const {
    engine::Animator* const animator = armature.animator();
    return animator ? animator->GetBoneTransform(m_boneRoot) : nullptr;
}

}  // namespace ZK::Attachment
