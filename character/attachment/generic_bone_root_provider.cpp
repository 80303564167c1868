/*
 * Picks the attachment bone by searching for a configured name from the armature's own transform
 * downward.
 */
#include "character/attachment/generic_bone_root_provider.h"

#include "character/armature/character_armature.h"
#include "character/attachment/find_active_transform.h"

namespace ZK::Attachment {

engine::Transform* GenericBoneRootProvider::GetRootBone(CharacterArmature& armature) const {
    // Without this guard an empty name would match an active transform whose own name is empty.
    if (m_boneRootName.empty()) return nullptr;
    return FindActiveTransform(armature.transform(), m_boneRootName);
}

}  // namespace ZK::Attachment
