/*
 * Checks the life cycle of an attachment: choosing a bone, dealing with what is already worn
 * there, parenting, notifying others and detaching. The rig records the messages sent to
 * attachments in a journal, which the tests clear just before the call of interest and then
 * compare in order. Detach options decide whether an object stays parented, is switched off or is
 * destroyed. Destruction and coroutines need a world step to finish, so those tests step before
 * checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/attachment/character_attachment.h"
#include "character/attachment/destroy_on_attachment_dettach.h"
#include "character/attachment/generic_bone_root_provider.h"
#include "character/attachment/self_attach_on_create.h"
#include "engine/math/quaternion.h"
#include "character/support/attachment_rig.h"
#include "support/log_capture.h"

namespace {

using ZK::Attachment::CharacterAttachment;

class CharacterAttachmentTest : public test::AttachmentRig {};

// An attachment already worn under the armature's object, then one arriving with other masks.
struct MaskCase {
    // The name labels the row in failure output. The masks of both sides are compared bit by bit,
    // and the last two fields hold the expected outcome for the worn attachment.
    const char* name;
    int wornReplace;
    int wornRenable;
    bool wornActive;
    int incomingReplace;
    int incomingRenable;
    bool replaced;
    bool activeAfter;
};

TEST_F(CharacterAttachmentTest, ReplaceAndReenableMasksDecideWhatHappensToTheWornAttachment) {
    // A mask matches when the bitwise AND of both sides is not zero: 1 and 3 share bit 1, 2 and 6
    // share bit 2, while 1 and 2 share nothing. In the last row both pairs match, and the worn
    // attachment stays off because replacement takes precedence.
    const MaskCase cases[] = {
        {"shared replace bit replaces (and detaches with its options)", 1, 0, true, 3, 0, true, false},
        {"replace mask 0 never replaces", 0, 0, true, 0, 0, false, true},
        {"incoming mask 0 replaces nothing", 7, 0, true, 0, 0, false, true},
        {"inactive with shared re-enable bit comes back", 0, 2, false, 0, 6, false, true},
        {"active with shared re-enable bit is left alone", 0, 2, true, 0, 2, false, true},
        {"re-enable bits not shared stay off", 0, 1, false, 0, 2, false, false},
        {"replace wins over re-enable", 1, 2, false, 1, 2, true, false},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterAttachment* const worn = MakeAttachment("Worn", c.wornReplace, c.wornRenable);
        // Left parented and switched off when taken off, so it can come back.
        worn->SetDettachOptions(false, true, false);
        ASSERT_TRUE(worn->Attach(armature));
        // A row that needs an inactive attachment gets it through a real detach, which with these
        // options only switches the object off and leaves it where a newcomer finds it.
        if (!c.wornActive) worn->Dettach(armature);
        CharacterAttachment* const incoming = MakeAttachment("Incoming", c.incomingReplace, c.incomingRenable);
        // Drops the messages from the setup, so the first entry can only come from the incoming
        // attach.
        journal.clear();

        ASSERT_TRUE(incoming->Attach(armature));
        const bool sawReplace = !journal.empty() && journal.front() == "Incoming WillReplace Worn";
        EXPECT_EQ(sawReplace, c.replaced);
        EXPECT_EQ(worn->gameObject().activeSelf(), c.activeAfter);
        EXPECT_EQ(incoming->transform().parent(), &body->transform());

        // Both objects go at once, otherwise the next row would meet them as worn attachments.
        world.DestroyImmediate(&worn->gameObject());
        world.DestroyImmediate(&incoming->gameObject());
    }
}

TEST_F(CharacterAttachmentTest, ReplacingTellsTheNewcomerFirstThenDetachesTheOldOneBeforeParenting) {
    CharacterAttachment* const old = MakeHat("HatA", 1, {"BoneA"});
    // Belt stays on throughout and serves as the bystander that hears about both the leaving and
    // the arrival.
    CharacterAttachment* const belt = MakeAttachment("Belt");
    ASSERT_TRUE(old->Attach(armature));
    ASSERT_TRUE(belt->Attach(armature));
    // Masks 1 and 3 share bit 1, so this hat replaces the old one.
    CharacterAttachment* const incoming = MakeHat("HatB", 3, {"BoneB"});
    journal.clear();

    ASSERT_TRUE(incoming->Attach(armature));
    const std::vector<std::string> expected = {
        "HatB WillReplace HatA",
        // Unparented first, so the old hat does not hear of its own leaving.
        "HatA Dettached",
        "Belt OtherDettached HatA",
        "HatB Attached",
        // Every active attachment under the armature in hierarchy order, the newcomer included.
        "HatB OtherAttached HatB",
        "Belt OtherAttached HatB",
    };
    // The whole journal is compared, so an extra, missing or reordered message fails the test.
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(old->transform().parent(), nullptr);
    EXPECT_FALSE(old->isAttached());
    EXPECT_EQ(old->armature(), nullptr);
    EXPECT_EQ(incoming->bodyRoot(), &head->transform());
}

TEST_F(CharacterAttachmentTest, AttachingHangsWithAnIdentityLocalPose) {
    CharacterAttachment* const prop = MakeAttachment("Prop");
    prop->transform().SetLocalPosition({3, 4, 5});
    prop->transform().SetLocalRotation(engine::Quat::Euler({10, 20, 30}));
    prop->transform().SetLocalScale({2, 2, 2});
    // Moving the body away from the origin separates a reset local pose from a kept world pose;
    // keeping the world position under an unrotated, unscaled body would leave (2, 4, 5).
    body->transform().SetPosition({1, 0, 0});

    ASSERT_TRUE(prop->Attach(armature));
    EXPECT_EQ(prop->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(prop->transform().localScale(), glm::vec3(1.0f));
    // For a unit quaternion, w equal to 1 leaves nothing for the other three parts, so this one
    // value proves the identity rotation.
    EXPECT_NEAR(prop->transform().localRotation().w, 1.0f, 1e-6f);
    EXPECT_TRUE(prop->isAttached());
    EXPECT_EQ(prop->armature(), armature);
}

TEST_F(CharacterAttachmentTest, BoneRootProvidersChooseTheBoneOrFallBackToTheArmature) {
    struct Case {
        const char* boneName;
        const engine::GameObject* expected;
    };
    // An empty name and a name found nowhere end the same way: the attach still succeeds and hangs
    // the prop on the armature's own object.
    const Case cases[] = {{"Spine", spine}, {"", body}, {"NoSuchBone", body}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boneName);
        CharacterAttachment* const prop = MakeAttachment("Prop");
        auto* const provider = prop->gameObject().AddComponent<ZK::Attachment::GenericBoneRootProvider>();
        provider->SetBoneRootName(c.boneName);
        prop->SetBoneRootProvider(provider);
        ASSERT_TRUE(prop->Attach(armature));
        EXPECT_EQ(&prop->transform().parent()->gameObject(), c.expected);
        world.DestroyImmediate(&prop->gameObject());
    }
}

TEST_F(CharacterAttachmentTest, GenericProviderSkipsSwitchedOffBones) {
    auto* const provider = body->AddComponent<ZK::Attachment::GenericBoneRootProvider>();
    provider->SetBoneRootName("Head");
    EXPECT_EQ(provider->GetRootBone(*armature), &head->transform());
    // Only the spine is switched off. The head beneath it keeps its own flag but is no longer
    // active in the hierarchy, and the provider then answers null instead of the armature.
    spine->SetActive(false);
    EXPECT_EQ(provider->GetRootBone(*armature), nullptr);
}

TEST_F(CharacterAttachmentTest, AttachingToNoArmatureIsRefusedAndLogged) {
    const test::LogCapture log;
    CharacterAttachment* const prop = MakeAttachment("Prop");
    EXPECT_FALSE(prop->Attach(nullptr));
    EXPECT_TRUE(log.Contains("no armature"));
    EXPECT_EQ(prop->transform().parent(), nullptr);
    // The refusal comes before any message goes out.
    EXPECT_TRUE(journal.empty());
}

TEST_F(CharacterAttachmentTest, DetachingARootObjectReturnsFalseAndSendsNothing) {
    CharacterAttachment* const prop = MakeAttachment("Prop");
    // The prop was never attached and has no parent, so there is nothing to detach from.
    EXPECT_FALSE(prop->Dettach(armature));
    EXPECT_TRUE(journal.empty());
}

TEST_F(CharacterAttachmentTest, DetachOptionsKeepDisableOrDestroy) {
    CharacterAttachment* const kept = MakeAttachment("Kept");
    // The three flags stand for unparenting, switching off and destroying, in that order.
    kept->SetDettachOptions(false, true, false);
    ASSERT_TRUE(kept->Attach(armature));
    ASSERT_TRUE(kept->Dettach(armature));
    // Being attached follows from the parent link and not from the active flag, so a successful
    // detach can still leave this true.
    EXPECT_TRUE(kept->isAttached()) << "left parented with its body root";
    EXPECT_EQ(kept->armature(), armature);
    EXPECT_FALSE(kept->gameObject().activeSelf());

    CharacterAttachment* const gone = MakeAttachment("Gone");
    gone->SetDettachOptions(true, false, true);
    ASSERT_TRUE(gone->Attach(armature));
    journal.clear();
    // Taken before the detach, since the raw pointer cannot be used to ask whether the object was
    // destroyed.
    const engine::Ref<engine::GameObject> goneObject = &gone->gameObject();
    ASSERT_TRUE(gone->Dettach(armature));
    // Kept still hangs under the armature but is switched off, so it gets no message about Gone
    // leaving.
    EXPECT_EQ(journal, std::vector<std::string>{"Gone Dettached"});
    world.Step();
    EXPECT_TRUE(goneObject.IsDestroyed());
}

TEST_F(CharacterAttachmentTest, AttachFixAttachesOneFrameLater) {
    CharacterAttachment* const prop = MakeAttachment("Prop");
    prop->StartCoroutine(prop->AttachFix(armature));
    // Starting the coroutine must not attach yet; the work happens when the next step resumes it.
    EXPECT_FALSE(prop->isAttached());
    world.Step();
    EXPECT_TRUE(prop->isAttached());
}

TEST_F(CharacterAttachmentTest, AttachFixForAnArmatureGoneMeanwhileAttachesNothing) {
    const test::LogCapture log;
    CharacterAttachment* const prop = MakeAttachment("Prop");
    prop->StartCoroutine(prop->AttachFix(armature));
    // The armature goes with the body while the coroutine is waiting, so it has to notice this on
    // resuming instead of using the pointer it was given.
    world.DestroyImmediate(body);
    world.Step();
    EXPECT_FALSE(prop->isAttached());
}

TEST_F(CharacterAttachmentTest, GetAttachmentListsTheDirectChildrenInOrderActiveOrNot) {
    CharacterAttachment* const first = MakeAttachment("First");
    CharacterAttachment* const second = MakeAttachment("Second");
    ASSERT_TRUE(first->Attach(armature));
    ASSERT_TRUE(second->Attach(armature));
    // Switched off after attaching, to show that the listing goes by parentage and ignores the
    // active flag.
    second->gameObject().SetActive(false);
    const std::vector<CharacterAttachment*> found = CharacterAttachment::GetAttachment(body->transform());
    EXPECT_EQ(found, (std::vector<CharacterAttachment*>{first, second}));
    // The overload that looks up a key returns an optional, which is empty when no attachment
    // matches.
    EXPECT_FALSE(CharacterAttachment::GetAttachment(*armature, "nokey").has_value());
}

TEST_F(CharacterAttachmentTest, SelfAttachAndDestroyOnDetachCompanions) {
    // The companions are set up on a template, and the instance made from it is what attaches
    // itself during the next step.
    engine::GameObject* const object = world.CreateTemplateObject("Prop");
    object->AddComponent<CharacterAttachment>();
    object->AddComponent<ZK::Attachment::SelfAttachOnCreate>()->SetArmature(armature);
    object->AddComponent<ZK::Attachment::DestroyOnAttachmentDettach>();
    const engine::Ref<engine::GameObject> live = world.Instantiate(*object);
    world.Step();
    auto* const attachment = live->GetComponent<CharacterAttachment>();
    ASSERT_TRUE(attachment->isAttached());
    // Nothing here asks for destruction directly; the companion reacts to the detach, and the step
    // after it completes the removal.
    attachment->Dettach(armature);
    world.Step();
    EXPECT_TRUE(live.IsDestroyed());
}

}  // namespace
