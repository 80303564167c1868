/*
 * Moves an attachment's extra bones into the wearer's skeleton and keeps track of which attachment
 * must remove them. On a plain attach the attached handler merges them; on a replacement the
 * will-replace handler does so first, taking over the old part's bones, and m_merged then stops
 * the attached handler from merging again. The detached handler destroys whatever is still in
 * m_retargetBones, so that list is the record of ownership. The AddRetargetBone overloads fill it
 * and store on each bone what FindBoneRoot later reads.
 */
#include "character/attachment/extra_bone_retarget_attachment.h"

#include <algorithm>

#include "character/armature/character_armature.h"
#include "character/attachment/find_active_transform.h"
#include "character/character_texts.h"
#include "engine/animation/animator.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"

namespace ZK::Attachment {

namespace {
bool Contains(std::span<engine::Transform* const> bones, const engine::Transform* bone) {
    return std::find(bones.begin(), bones.end(), bone) != bones.end();
}
}  // namespace

void ExtraBoneRetargetAttachment::Describe(engine::TypeBuilder<ExtraBoneRetargetAttachment>& type) {
    type.Field("m_retargetBones", &ExtraBoneRetargetAttachment::m_retargetBones)
        .Method(std::string(CharacterTexts::kAttachmentAttached), &ExtraBoneRetargetAttachment::OnCharacterAttachmentAttached)
        .Method(std::string(CharacterTexts::kAttachmentWillReplace), &ExtraBoneRetargetAttachment::OnCharacterAttachmentWillReplace)
        .Method(std::string(CharacterTexts::kAttachmentDettached), &ExtraBoneRetargetAttachment::OnCharacterAttachmentDettached);
}

void ExtraBoneRetargetAttachment::OnCharacterAttachmentAttached(CharacterArmature* armature) {
    if (m_merged || !armature) return;
    for (const engine::Ref<MergeableBone>& entry : m_retargetBones) {
        MergeableBone* const bone = entry.Get();
        engine::Transform* const root = bone ? FindBoneRoot(*bone, *armature) : nullptr;
        if (!root) continue;
        bone->Merge(*root);
        m_merged = true;
    }
    // One rebind after the loop covers all the bones merged in it.
    armature->RebindAnimatorBonesPreservingState();
}

void ExtraBoneRetargetAttachment::OnCharacterAttachmentWillReplace(const AttachmentReplacement replacement) {
    ExtraBoneRetargetAttachment* const old =
        replacement.replaced ? replacement.replaced->GetComponent<ExtraBoneRetargetAttachment>() : nullptr;
    // When the replaced part has no extra bones component, m_merged stays as it was and the
    // attached handler still does an ordinary merge.
    if (!old || !replacement.armature) return;
    CharacterArmature& armature = *replacement.armature;
    // The new attachment ends up owning the old one's bones as they are now (the reused ones
    // among them) and its own bones that moved into the skeleton.
    std::vector<engine::Ref<MergeableBone>> owned = old->m_retargetBones;
    engine::World& world = gameObject().world();
    bool keptChildBone = false;
    for (const engine::Ref<MergeableBone>& entry : m_retargetBones) {
        MergeableBone* const bone = entry.Get();
        engine::Transform* const root = bone ? FindBoneRoot(*bone, armature) : nullptr;
        if (!root) continue;
        const std::vector<engine::Transform*> merged = bone->Merge(*root);
        // The replaced part is detached right after this message and destroys each bone left in
        // its list. Taking the merged ones out keeps the reused bones alive; the copy made above
        // already gives them to this attachment.
        old->RemoveRetargetBone(merged);
        if (!Contains(merged, &bone->transform())) {
            // A skeleton bone of its name was reused: the duplicate goes.
            world.Destroy(&bone->gameObject());
        } else {
            // It moved into the skeleton: it stays this attachment's to remove.
            owned.push_back(entry);
            // If merged holds the bone and its child A but not its child B, B is destroyed and A
            // stays. When A carries a MergeableBone of its own, the animator is rebound below.
            for (engine::Transform* const child : bone->transform().children()) {
                if (!Contains(merged, child)) {
                    world.Destroy(&child->gameObject());
                } else if (child->gameObject().GetComponent<MergeableBone>()) {
                    keptChildBone = true;
                }
            }
        }
        m_merged = true;
    }
    // Entries copied from the old part that its detach then destroys turn null here, and the
    // detached handler skips them.
    m_retargetBones = std::move(owned);
    if (keptChildBone) {
        if (engine::Animator* const animator = armature.animator()) animator->Rebind();
    }
}

void ExtraBoneRetargetAttachment::OnCharacterAttachmentDettached(CharacterArmature* armature) {
    engine::World& world = gameObject().world();
    for (const engine::Ref<MergeableBone>& entry : m_retargetBones) {
        MergeableBone* const bone = entry.Get();
        if (!bone || bone->gameObject().isBeingDestroyed()) continue;
        // Unparented first, so the bone is out of the skeleton by the rebind below, whenever the
        // destruction takes effect.
        bone->transform().SetParent(nullptr);
        world.Destroy(&bone->gameObject());
    }
    if (armature) armature->RebindAnimatorBonesPreservingState();
}

engine::Transform* ExtraBoneRetargetAttachment::FindBoneRoot(const MergeableBone& bone, CharacterArmature& armature) const {
    if (bone.boneRootHumanoid() != engine::HumanBodyBones::LastBone) {
        engine::Animator* const animator = armature.animator();
        // An armature without an animator or without this humanoid bone falls through to the
        // lookup by name.
        if (engine::Transform* const found = animator ? animator->GetBoneTransform(bone.boneRootHumanoid()) : nullptr) return found;
    }
    // Add stores an empty name for a bone that had no parent, which leads here.
    if (bone.boneRootName().empty()) return &armature.transform();
    return FindActiveTransform(armature.transform(), bone.boneRootName());
}

int ExtraBoneRetargetAttachment::RemoveRetargetBone(const std::span<engine::Transform* const> bones) {
    const auto gone = std::remove_if(m_retargetBones.begin(), m_retargetBones.end(), [bones](const engine::Ref<MergeableBone>& entry) {
        const MergeableBone* const bone = entry.Get();
        return !bone || Contains(bones, &bone->transform());
    });
    // Counted before the erase, which invalidates both iterators. With five entries of which two
    // are kept, gone stands at index 2 and 5 - 2 gives 3.
    const auto removed = static_cast<int>(m_retargetBones.end() - gone);
    m_retargetBones.erase(gone, m_retargetBones.end());
    return removed;
}

bool ExtraBoneRetargetAttachment::RemoveRetargetBone(const engine::Transform& bone) {
    const auto found = std::find_if(m_retargetBones.begin(), m_retargetBones.end(), [&bone](const engine::Ref<MergeableBone>& entry) {
        const MergeableBone* const held = entry.Get();
        // Entries whose bone is gone are passed over and stay in the list, unlike in the span
        // overload.
        return held && &held->transform() == &bone;
    });
    if (found == m_retargetBones.end()) return false;
    m_retargetBones.erase(found);
    return true;
}

void ExtraBoneRetargetAttachment::AddRetargetBone(engine::Transform& bone) { Add(bone, engine::HumanBodyBones::LastBone); }

void ExtraBoneRetargetAttachment::AddRetargetBone(const std::span<engine::Transform* const> bones) {
    for (engine::Transform* const bone : bones) {
        if (bone) AddRetargetBone(*bone);
    }
}

void ExtraBoneRetargetAttachment::AddRetargetBone(engine::Animator& animator, engine::Transform& bone) {
    engine::HumanBodyBones parentBone = engine::HumanBodyBones::LastBone;
    for (int id = 0; id < static_cast<int>(engine::HumanBodyBones::LastBone); ++id) {
        const auto candidate = static_cast<engine::HumanBodyBones>(id);
        // The parent check matters: for a bone without a parent, a humanoid slot with no transform
        // would compare null with null and match wrongly. If no slot matches, parentBone stays
        // LastBone and the root is later found by name.
        if (bone.parent() && animator.GetBoneTransform(candidate) == bone.parent()) {
            parentBone = candidate;
            break;
        }
    }
    Add(bone, parentBone);
}

void ExtraBoneRetargetAttachment::Add(engine::Transform& bone, const engine::HumanBodyBones parentBone) {
    // Removes every earlier entry of this bone, so adding it twice leaves one entry, at the end of
    // the list and with fresh data.
    while (RemoveRetargetBone(bone)) {
    }
    auto* const mergeable = ExtensionMethods::GetOrAddComponent<MergeableBone>(bone.gameObject());
    // Parent name and local pose describe the bone where it hangs now, so it must be added while
    // still under its intended parent.
    mergeable->SetBoneRootName(bone.parent() ? std::string_view(bone.parent()->gameObject().name()) : std::string_view());
    mergeable->SetBoneRootHumanoid(parentBone);
    mergeable->StoreLocalPose();
    m_retargetBones.emplace_back(mergeable);
}

MergeableBone* ExtraBoneRetargetAttachment::FindRetargetBoneInDirectChilds(const engine::Transform& root, const std::string_view name) {
    const engine::Transform* const child = root.Find(name);
    return child ? child->gameObject().GetComponent<MergeableBone>() : nullptr;
}

std::vector<MergeableBone*> ExtraBoneRetargetAttachment::retargetBones() const {
    std::vector<MergeableBone*> bones;
    bones.reserve(m_retargetBones.size());
    for (const engine::Ref<MergeableBone>& entry : m_retargetBones) bones.push_back(entry.Get());
    return bones;
}

}  // namespace ZK::Attachment
