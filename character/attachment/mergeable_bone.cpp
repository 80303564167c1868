/*
 * Grafts an attachment's bone tree onto a skeleton by matching names level by level. Merge starts
 * a recursive walk with its own transform and the match that Find gives under `root`. Each step
 * either keeps the skeleton's bone and goes on to the source's children, or moves the whole source
 * branch across and stops there. A moved bone that carries a MergeableBone goes through Retarget,
 * so its stored pose is applied as well.
 */
#include "character/attachment/mergeable_bone.h"

#include "engine/core/game_object.h"

namespace ZK::Attachment {

namespace {

// One step of the merge: `source` of the attachment meets `destination`, the skeleton bone of
// its name under `parent` (or none).
void MergeInto(engine::Transform& source, engine::Transform* destination, engine::Transform& parent,
               std::vector<engine::Transform*>& result) {
    // The source's own children, before the skeleton bone's are moved under it.
    const std::vector<engine::Transform*> sourceChildren = source.children();
    engine::Transform* below = nullptr;
    if (destination) {
        // Iterates over a copy, because SetParent changes the destination's child list during the
        // loop.
        const std::vector<engine::Transform*> kept = destination->children();
        for (engine::Transform* const child : kept) {
            if (!child->gameObject().GetComponent<MergeableBone>()) child->SetParent(&source, false);
        }
        result.push_back(destination);
        below = destination;
    } else {
        if (MergeableBone* const bone = source.gameObject().GetComponent<MergeableBone>()) {
            bone->Retarget(parent);
        } else {
            source.SetParent(&parent, false);
        }
        // Only the top of a moved branch is recorded: merging Tail with its child Tip into a
        // skeleton without Tail returns {Tail}.
        result.push_back(&source);
        return;  // moved with all its children
    }
    for (engine::Transform* const child : sourceChildren) {
        // Runs after the loop above, so Find no longer meets the children that were moved under
        // `source`.
        MergeInto(*child, destination->Find(child->gameObject().name()), *below, result);
    }
}

}  // namespace

void MergeableBone::Describe(engine::TypeBuilder<MergeableBone>& type) {
    type.Field("m_boneRootName", &MergeableBone::m_boneRootName)
        .Field("m_boneRootHumanoid", &MergeableBone::m_boneRootHumanoid)
        .Field("m_localPosition", &MergeableBone::m_localPosition)
        .Field("m_localScale", &MergeableBone::m_localScale)
        .Field("m_localRotation", &MergeableBone::m_localRotation);
}

std::vector<engine::Transform*> MergeableBone::Merge(engine::Transform& root) {
    std::vector<engine::Transform*> result;
    MergeInto(transform(), root.Find(gameObject().name()), root, result);
    return result;
}

void MergeableBone::Retarget(engine::Transform& root) {
    // The parent is set before the pose is written, because the stored values are local to the new
    // parent.
    transform().SetParent(&root, false);
    ApplyStoredPose();
}

// Call this while the bone hangs under a parent equivalent to its target, since only
// parent-relative values are saved.
void MergeableBone::StoreLocalPose() {
    m_localPosition = transform().localPosition();
    m_localRotation = transform().localRotation();
    m_localScale = transform().localScale();
}

void MergeableBone::ApplyStoredPose() {
    engine::Transform& bone = transform();
    bone.SetLocalPosition(m_localPosition);
    bone.SetLocalRotation(m_localRotation);
    bone.SetLocalScale(m_localScale);
}

}  // namespace ZK::Attachment
