#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/human_body_bones.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace ZK::Attachment {

// An extra bone an attachment brings: where it hangs in the armature's skeleton (a humanoid
// bone tried first, else a bone name) and its stored local pose there.
class MergeableBone : public engine::Component {
    ENGINE_COMPONENT_NAMED(MergeableBone, "ZK.Attachment.MergeableBone")
public:
    static void Describe(engine::TypeBuilder<MergeableBone>& type);

    // Merges this bone's tree into the skeleton below `root`: a bone whose name the skeleton
    // already holds there is reused (it takes over the source's children that carry no
    // MergeableBone); any other bone moves under its skeleton parent, with its stored pose when it
    // has one. Returns the reused skeleton bones and the moved attachment bones.
    std::vector<engine::Transform*> Merge(engine::Transform& root);
    // Hangs this bone under `root` with its stored pose.
    void Retarget(engine::Transform& root);
    // The stored pose := the bone's present local pose.
    void StoreLocalPose();

    const std::string& boneRootName() const { return m_boneRootName; }
    void SetBoneRootName(std::string_view name) { m_boneRootName = name; }
    engine::HumanBodyBones boneRootHumanoid() const { return m_boneRootHumanoid; }
    void SetBoneRootHumanoid(engine::HumanBodyBones bone) { m_boneRootHumanoid = bone; }

private:
    void ApplyStoredPose();

    std::string m_boneRootName;
    engine::HumanBodyBones m_boneRootHumanoid = engine::HumanBodyBones::LastBone;
    engine::Vector3 m_localPosition{0.0f};
    engine::Vector3 m_localScale{1.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ZK::Attachment
