/*
 * Checks how a worn mesh gets its bones from the armature it is attached to, by name in one
 * component and by humanoid id in the other. Attach rebuilds the renderer's bone list in the order
 * of the stored data and sets the root bone; Dettach clears the root.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/attachment/human_skinned_mesh_attachment.h"
#include "character/attachment/skinned_mesh_attachment.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "character/support/attachment_rig.h"

namespace {

using ZK::Attachment::CharacterAttachment;

class SkinnedMeshes : public test::AttachmentRig {};

TEST_F(SkinnedMeshes, BonesAreRebuiltByNameInMeshOrderWithNullForMissingNames) {
    Child(*hips, "Spine");  // a second "Spine", later in hierarchy order than the first
    CharacterAttachment* const shirt = MakeAttachment("Shirt");
    auto* const renderer = shirt->gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    auto* const skin = shirt->gameObject().AddComponent<ZK::Attachment::SkinnedMeshAttachment>();
    skin->SetBoneRootName("Hips");
    skin->SetBoneData({"Head", "Tail", "Spine", "Hips"});

    ASSERT_TRUE(shirt->Attach(armature));
    EXPECT_EQ(renderer->rootBone(), &hips->transform());
    // The rig has no "Tail", and its place is kept as null so that "Spine" stays at index 2, where
    // the mesh expects it. Of the two spines the first in the hierarchy is taken.
    EXPECT_EQ(renderer->bones(), (std::vector<engine::Transform*>{&head->transform(), nullptr, &spine->transform(), &hips->transform()}));

    ASSERT_TRUE(shirt->Dettach(armature));
    EXPECT_EQ(renderer->rootBone(), nullptr);
    // The null entry counts too, hence 4.
    EXPECT_EQ(renderer->boneCount(), 4) << "bones are left as they are";
}

TEST_F(SkinnedMeshes, AnEmptyRootNameRootsTheMeshAtTheArmature) {
    CharacterAttachment* const shirt = MakeAttachment("Shirt");
    auto* const renderer = shirt->gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    shirt->gameObject().AddComponent<ZK::Attachment::SkinnedMeshAttachment>();
    ASSERT_TRUE(shirt->Attach(armature));
    EXPECT_EQ(renderer->rootBone(), &body->transform());
}

TEST_F(SkinnedMeshes, HumanoidBonesAreRebuiltByIdAndTheRendererFoundOnItsObject) {
    CharacterAttachment* const boots = MakeAttachment("Boots");
    auto* const renderer = boots->gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    auto* const skin = boots->gameObject().AddComponent<ZK::Attachment::HumanSkinnedMeshAttachment>();
    // The renderer is known before any Attach, so it is added to the object ahead of this
    // component.
    ASSERT_EQ(skin->renderer(), renderer);
    skin->SetBoneData({engine::HumanBodyBones::Head, engine::HumanBodyBones::LeftFoot, engine::HumanBodyBones::Hips});

    ASSERT_TRUE(boots->Attach(armature));
    EXPECT_EQ(renderer->rootBone(), &spine->transform()) << "the spine by default";
    // The rig gives no left foot, so that id leaves a null in the middle, just as a missing name
    // does.
    EXPECT_EQ(renderer->bones(), (std::vector<engine::Transform*>{&head->transform(), nullptr, &hips->transform()}));
    ASSERT_TRUE(boots->Dettach(armature));
    EXPECT_EQ(renderer->rootBone(), nullptr);
}

}  // namespace
