/*
 * Checks how an attachment's extra bones are merged into the skeleton and who owns them
 * afterwards. Attaching moves each listed bone under its skeleton bone, or takes over a bone of
 * the same name that is already there. Detaching destroys the bones the attachment owns, so when
 * one hat replaces another the shared bones must change owner before the old hat leaves.
 * Destruction completes in a world step, which is why the tests step before asking about it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/attachment/extra_bone_retarget_attachment.h"
#include "character/attachment/mergeable_bone.h"
#include "character/attachment/overlapping_bone_disabler.h"
#include "character/support/attachment_rig.h"

namespace {

using ZK::Attachment::CharacterAttachment;
using ZK::Attachment::ExtraBoneRetargetAttachment;

class ExtraBones : public test::AttachmentRig {
protected:
    // Only for hats that carry the component, because the lookup result is dereferenced without a
    // check.
    static ExtraBoneRetargetAttachment& Retargeter(const CharacterAttachment& hat) {
        return *hat.gameObject().GetComponent<ExtraBoneRetargetAttachment>();
    }
};

TEST_F(ExtraBones, AttachMergesTheBonesUnderTheirSkeletonBoneWithTheStoredPose) {
    CharacterAttachment* const hat = MakeHat("HatA", 1, {"Feather", "FeatherTip"});
    // Fetched before attaching, since the merge moves the bone out of the hat and it would no
    // longer be child 0.
    engine::GameObject* const feather = &hat->transform().GetChild(0)->gameObject();
    // Moves the bone away from its stored pose, so the check below can tell which of the two poses
    // the merge applies.
    feather->transform().SetLocalPosition({5, 5, 5});
    animator->SetFloat("speed", 2.0f);

    ASSERT_TRUE(hat->Attach(armature));
    EXPECT_EQ(feather->transform().parent(), &head->transform());
    EXPECT_EQ(feather->transform().localPosition(), glm::vec3(0.0f, 0.1f, 0.0f)) << "the stored pose, not the carried one";
    EXPECT_EQ(ChildNames(*feather), std::vector<std::string>{"FeatherTip"});
    EXPECT_TRUE(Retargeter(*hat).merged());
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.0f) << "rebound keeping the parameters";
}

TEST_F(ExtraBones, MergeReusesSkeletonBonesOfTheSameName) {
    // Mask 0 on both hats keeps them from replacing each other, so the name clash is settled by
    // the merge alone.
    CharacterAttachment* const first = MakeHat("HatA", 0, {"Feather"});
    ASSERT_TRUE(first->Attach(armature));
    engine::GameObject* const skeletonFeather = &head->transform().Find("Feather")->gameObject();
    Child(*skeletonFeather, "Sparkle");  // a plain child, no MergeableBone

    CharacterAttachment* const second = MakeHat("HatB", 0, {"Feather"});
    auto* const bone = second->transform().GetChild(0)->gameObject().GetComponent<ZK::Attachment::MergeableBone>();
    // Merge is called on the bone directly, without attaching the second hat, so its return value
    // can be checked: it names the skeleton's bone and not the source.
    const std::vector<engine::Transform*> merged = bone->Merge(head->transform());
    EXPECT_EQ(merged, std::vector<engine::Transform*>{&skeletonFeather->transform()});
    EXPECT_EQ(bone->transform().parent(), &second->transform()) << "the duplicate stays in its attachment";
    EXPECT_EQ(ChildNames(bone->gameObject()), std::vector<std::string>{"Sparkle"})
        << "the skeleton bone's plain children move under the source";
}

TEST_F(ExtraBones, AttachingTwiceWithADetachBetweenMergesOnlyOnce) {
    CharacterAttachment* const hat = MakeHat("HatA", 1, {"Feather"});
    // Unparents the hat without switching it off or destroying it, so the same object can be
    // attached a second time.
    hat->SetDettachOptions(true, false, false);
    const engine::Ref<engine::GameObject> feather = &hat->transform().GetChild(0)->gameObject();
    ASSERT_TRUE(hat->Attach(armature));
    ASSERT_TRUE(hat->Dettach(armature));
    // The bone leaves the skeleton during the detach itself, while its destruction waits for the
    // step below.
    EXPECT_EQ(feather->transform().parent(), nullptr);
    world.Step();
    EXPECT_TRUE(feather.IsDestroyed()) << "a detach destroys the bones it owns";
    // A bone authored into the hat after its first attach.
    engine::GameObject* const extra = Child(*head, "Extra");
    // Added while the bone still sits under the head, because the entry takes its skeleton bone
    // from the current parent. Only then is the bone moved into the hat.
    Retargeter(*hat).AddRetargetBone(*animator, extra->transform());
    extra->transform().SetParent(&hat->transform(), false);

    ASSERT_TRUE(hat->Attach(armature));
    // A second merge would have moved this bone back under the head. The merged state therefore
    // outlives the detach.
    EXPECT_EQ(extra->transform().parent(), &hat->transform()) << "merged already: nothing merges again";
}

TEST_F(ExtraBones, ReplacingAHatWithSameNamedBonesKeepsTheSkeletonsBones) {
    CharacterAttachment* const old = MakeHat("HatA", 1, {"HatBone", "HatTip"});
    ASSERT_TRUE(old->Attach(armature));
    // Both references are taken before the swap: this one follows the bone already in the
    // skeleton, the other the newcomer's copy of the same name.
    const engine::Ref<engine::GameObject> skeletonBone = &head->transform().Find("HatBone")->gameObject();
    CharacterAttachment* const incoming = MakeHat("HatB", 1, {"HatBone", "HatTip"});
    const engine::Ref<engine::GameObject> duplicate = &incoming->transform().GetChild(0)->gameObject();

    ASSERT_TRUE(incoming->Attach(armature));
    // Lets pending destruction happen. Without this step the skeleton bone would look alive even
    // if the old hat had already marked it for removal.
    world.Step();
    ASSERT_NE(skeletonBone.Get(), nullptr) << "the old hat's detach leaves the taken-over bone";
    EXPECT_EQ(skeletonBone->transform().parent(), &head->transform());
    EXPECT_TRUE(duplicate.IsDestroyed()) << "the newcomer's duplicate goes";
    EXPECT_EQ(ChildNames(*skeletonBone), std::vector<std::string>{"HatTip"});
    EXPECT_TRUE(Retargeter(*incoming).merged());
    // The old hat's list is empty after the handover, so its detach finds no bone left to destroy.
    EXPECT_TRUE(Retargeter(*old).retargetBones().empty());

    // The bone is the newcomer's now: its own detach removes it.
    ASSERT_TRUE(incoming->Dettach(armature));
    world.Step();
    EXPECT_TRUE(skeletonBone.IsDestroyed());
}

TEST_F(ExtraBones, ReplacingWithOtherBonesLeavesTheNewcomerOwningWhatItMoved) {
    CharacterAttachment* const old = MakeHat("HatA", 1, {"HatBone"});
    ASSERT_TRUE(old->Attach(armature));
    const engine::Ref<engine::GameObject> oldBone = &head->transform().Find("HatBone")->gameObject();
    // Shares replace bit 1 with the old hat but no bone name, so nothing is taken over and each
    // hat must remove its own bone.
    CharacterAttachment* const incoming = MakeHat("Cap", 1, {"CapBone"});
    const engine::Ref<engine::GameObject> capBone = &incoming->transform().GetChild(0)->gameObject();

    ASSERT_TRUE(incoming->Attach(armature));
    EXPECT_EQ(capBone->transform().parent(), &head->transform());
    world.Step();
    EXPECT_TRUE(oldBone.IsDestroyed()) << "not taken over: the old hat's detach removes it";
    // The moved bone now sits under the head and not in the hat, so it disappears only if the
    // newcomer still lists it.
    ASSERT_TRUE(incoming->Dettach(armature));
    world.Step();
    EXPECT_TRUE(capBone.IsDestroyed());
}

TEST_F(ExtraBones, RemoveRetargetBoneDropsListedAndVanishedEntries) {
    // The hat is never attached here, so its bone One stays a direct child, which the lookup at
    // the end relies on.
    CharacterAttachment* const hat = MakeHat("HatA", 0, {"One"});
    ExtraBoneRetargetAttachment& retargeter = Retargeter(*hat);
    engine::GameObject* const two = Child(*head, "Two");
    // The overload with an animator records the parent as a humanoid bone, while the one without
    // it records the parent's name, as the two checks on entries 1 and 2 show.
    retargeter.AddRetargetBone(*animator, two->transform());
    engine::GameObject* const three = Child(*head, "Three");
    retargeter.AddRetargetBone(three->transform());
    retargeter.AddRetargetBone(three->transform());  // again: still one entry
    ASSERT_EQ(retargeter.retargetBones().size(), 3u);
    EXPECT_EQ(retargeter.retargetBones()[1]->boneRootHumanoid(), engine::HumanBodyBones::Head);
    EXPECT_EQ(retargeter.retargetBones()[2]->boneRootName(), "Head");

    // Leaves an entry whose bone no longer exists, which the next removal has to clear although it
    // is not in the list passed in.
    world.DestroyImmediate(two);
    engine::Transform* const listed[] = {&three->transform()};
    // Three goes because it is listed and Two because it has vanished, so 2 of the 3 entries are
    // removed and One remains.
    EXPECT_EQ(retargeter.RemoveRetargetBone(listed), 2);
    EXPECT_EQ(retargeter.retargetBones().size(), 1u);
    EXPECT_EQ(ExtraBoneRetargetAttachment::FindRetargetBoneInDirectChilds(hat->transform(), "One"), retargeter.retargetBones()[0]);
}

TEST_F(ExtraBones, OverlappingCategoriesHideAndShowTheBones) {
    CharacterAttachment* const hair = MakeHat("Hair", 0, {"Ponytail"});
    // The conflict is declared on the hair alone; the helmet only carries a category id and knows
    // nothing of the bones it hides.
    hair->gameObject().AddComponent<ZK::Attachment::OverlappingBoneDisabler>()->SetOverlapConflictCategoryIds({"helmet"});
    // After attaching, this bone hangs under the skeleton, so hiding it has to go through the bone
    // itself and not through the hair object.
    engine::GameObject* const ponytail = &hair->transform().GetChild(0)->gameObject();
    ASSERT_TRUE(hair->Attach(armature));
    EXPECT_TRUE(ponytail->activeSelf());

    CharacterAttachment* const cap = MakeAttachment("Cap");
    cap->SetAttachmentCategoryId("cap");
    ASSERT_TRUE(cap->Attach(armature));
    EXPECT_TRUE(ponytail->activeSelf()) << "no clash";

    CharacterAttachment* const helmet = MakeAttachment("Helmet");
    helmet->SetAttachmentCategoryId("helmet");
    ASSERT_TRUE(helmet->Attach(armature));
    EXPECT_FALSE(ponytail->activeSelf());
    ASSERT_TRUE(helmet->Dettach(armature));
    EXPECT_TRUE(ponytail->activeSelf());

    // Worn while the clashing one is already on: hidden at once.
    ASSERT_TRUE(helmet->Attach(armature));
    // Takes the hair off so that Bun is the hairstyle under test while the helmet stays on.
    ASSERT_TRUE(hair->Dettach(armature));
    CharacterAttachment* const bun = MakeHat("Bun", 0, {"BunBone"});
    bun->gameObject().AddComponent<ZK::Attachment::OverlappingBoneDisabler>()->SetOverlapConflictCategoryIds({"helmet"});
    engine::GameObject* const bunBone = &bun->transform().GetChild(0)->gameObject();
    ASSERT_TRUE(bun->Attach(armature));
    // No attach message from the helmet reaches Bun this time, so the clash has to be found among
    // the attachments already worn.
    EXPECT_FALSE(bunBone->activeSelf());
}

}  // namespace
