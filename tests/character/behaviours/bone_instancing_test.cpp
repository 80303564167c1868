/*
 * Checks the state behaviours that hang attachments on a character's armature, and the pickup that
 * attaches itself to the player who touches it. The fixture writes hat, badge, animator and model
 * templates as JSON into a data folder, and Build turns them into a live model whose behaviours
 * come from the JSON the test passes in. Show then flips one bool and steps a frame, so states are
 * entered and left through real transitions. Attaching takes a further frame, which is why tests
 * step once more before they look under the bones. The pickup tests reuse the same model as a
 * runner's rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "character/attachment/simple_attachment_prefab_provider.h"
#include "character/behaviours/armature_bone_instancing.h"
#include "character/behaviours/self_collectable_attachment.h"
#include "character/register_types.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/resources/resources.h"
#include "run/runner/zorvik_character.h"
#include "support/data_folder.h"
#include "character/support/worn_set.h"

namespace {

// A model whose "Show" state (entered by the "show" bool, left when it clears) carries the
// behaviours given; a hat template with one extra bone for the head, and a badge that hangs
// under the model's "Armature" child.
class BoneInstancing : public ::testing::Test {
protected:
    // Types are registered before a template is loaded, since the JSON below refers to its
    // components by type name.
    BoneInstancing() {
        RegisterCharacterTypes();
        // The bone number 10 on HatBone is the one the model's animator maps to "Head", so merging
        // puts HatBone under that child. Change one number and the other has to follow.
        data.Write("Prefabs/Hat.json", R"({"name": "Hat", "components": [
            {"type": "ZK.Attachment.CharacterAttachment"},
            {"type": "ZK.Attachment.ExtraBoneRetargetAttachment", "fields": {"m_retargetBones": [{"ref": "HatBone"}]}}],
          "children": [{"name": "HatBone", "components": [
            {"type": "ZK.Attachment.MergeableBone", "fields": {"m_boneRootHumanoid": 10}}]}]})");
        // The bone root name must match the "Armature" child that Build gives the model, because
        // the badge tests look for it at Armature/Badge.
        data.Write("Prefabs/Badge.json", R"({"name": "Badge", "components": [
            {"type": "ZK.Attachment.CharacterAttachment", "fields": {"m_boneRootProvider": {"ref": ""}}},
            {"type": "ZK.Attachment.GenericBoneRootProvider", "fields": {"m_boneRootName": "Armature"}}]})");
    }

    // Splices the given text unchanged into the "Show" state, so it has to be a complete JSON
    // array, "[]" for no behaviours. The files are written before the load because the model names
    // the controller as an asset. The closing step runs a frame with "show" still unset, so a test
    // starts from Idle.
    void Build(const std::string& behaviours) {
        data.Write("Animators/Show.json", R"({"parameters": [{"name": "show", "type": "bool"}],
          "layers": [{"states": [{"name": "Idle"}, {"name": "Show", "behaviours": )" + behaviours + R"(}],
            "transitions": [{"from": "Idle", "to": "Show", "conditions": [{"parameter": "show", "mode": "if"}]},
                            {"from": "Show", "to": "Idle", "conditions": [{"parameter": "show", "mode": "ifNot"}]}]}]})");
        // Layer 3 on the model is the value the coin test later expects on the hat and on its
        // merged bone.
        data.Write("Prefabs/Model.json", R"({"name": "Model", "layer": 3, "components": [
            {"type": "Animator", "fields": {"controller": {"asset": "Animators/Show"}, "humanBones": [{"bone": 10, "name": "Head"}]}},
            {"type": "CharacterArmature"}],
          "children": [{"name": "Head"}, {"name": "Armature"}]})");
        model = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Model"));
        animator = model->GetComponent<engine::Animator>();
        world.Step();
    }
    // One step is enough for the transition and for the behaviour's enter or exit call, but not
    // for work the behaviour puts off to the next frame. Tests that need the finished attachment
    // step again themselves.
    void Show(bool show) {
        animator->SetBool("show", show);
        world.Step();
    }
    // Counts attachment components whose object has this name, not the objects themselves. An
    // object that has lost its CharacterAttachment therefore no longer counts, even if it is still
    // in the scene.
    int CountNamed(std::string_view name) const {
        int count = 0;
        std::vector<ZK::Attachment::CharacterAttachment*> attachments;
        world.FindObjectsOfType(attachments);
        for (const auto* attachment : attachments) count += attachment->gameObject().name() == name ? 1 : 0;
        return count;
    }
    // Usable after Build, as it dereferences both the model and the child it finds without a
    // check.
    engine::Transform& Head() const { return *model->transform().Find("Head"); }

    // Members are destroyed in reverse order, so the world goes first and the folder that holds
    // its assets outlives it.
    test::DataFolder data;
    engine::World world;
    // Both pointers stay null until Build has run.
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
};

// Goes through enter, exit and enter again. The first entry creates the hat and merges its bone a
// frame later, the exit hides that bone and drops the attachment component, and the second entry
// turns the same bone back on.
TEST_F(BoneInstancing, EnteringTwiceAttachesOnceAndOnlyShowsTheHiddenBoneAgain) {
    Build(R"([{"type": "ArmatureBoneInstancing", "fields": {"m_prefab": {"asset": "Prefabs/Hat"}, "m_destroyOnExit": true}}])");
    Show(true);
    auto* const behaviour = animator->GetBehaviour<ZK::ArmatureBoneInstancing>();
    ZK::Attachment::CharacterAttachment* const hat = behaviour->instance.Get();
    ASSERT_NE(hat, nullptr);
    EXPECT_FALSE(hat->isAttached()) << "the attach waits a frame";
    world.Step();
    ASSERT_TRUE(hat->isAttached());
    // The bone is held by raw pointer across the exit. That works because leaving the state
    // deactivates the merged bone and keeps it, although m_destroyOnExit is set.
    engine::Transform* const bone = Head().Find("HatBone");
    ASSERT_NE(bone, nullptr) << "merged under the head";

    Show(false);
    EXPECT_FALSE(bone->gameObject().activeSelf());
    EXPECT_EQ(behaviour->instance.Get(), nullptr) << "the attachment component is removed";
    Show(true);
    world.Step();
    EXPECT_TRUE(bone->gameObject().activeSelf());
    EXPECT_EQ(CountNamed("Hat(Clone)"), 0) << "no second hat";
    // A second merge would have put another HatBone beside the first and made this 2.
    EXPECT_EQ(Head().childCount(), 1);
}

// The layer is checked twice: on the hat as soon as it is created, before it attaches, and on
// HatBone after the merge has moved it under the head.
TEST_F(BoneInstancing, TheCoinPropTakesTheArmaturesLayer) {
    Build(R"([{"type": "ArmatureBoneInstancingCoin", "fields": {"m_prefab": {"asset": "Prefabs/Hat"}}}])");
    Show(true);
    auto* const behaviour = animator->GetBehaviour<ZK::ArmatureBoneInstancingCoin>();
    ZK::Attachment::CharacterAttachment* const hat = behaviour->instance.Get();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->gameObject().layer(), 3);
    world.Step();
    EXPECT_EQ(Head().Find("HatBone")->gameObject().layer(), 3);
}

// Runs four outfits through one model. The badge is expected in just the last, where a set is worn
// and brings no animator controller of its own. Since the model is shared, each pass has to leave
// it without a badge and without set components.
TEST_F(BoneInstancing, AttachOnceNeedsAWornSetWithoutItsOwnAnimator) {
    struct Case {
        const char* name;
        bool hasSets;
        bool wearing;
        bool ownAnimator;
        bool attached;
    };
    const Case cases[] = {
        {"no set customisation", false, false, false, false},
        {"no set worn", true, false, false, false},
        {"the set brings its animator", true, true, true, false},
        {"a plain set", true, true, false, true},
    };
    Build(R"([{"type": "ArmatureBoneInstancingOnce", "fields": {"m_prefab": {"asset": "Prefabs/Badge"}}}])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null in the first case, where the model gets no set customisation. The lines that follow
        // test both set and sets for that reason.
        ZK::SetController* const set = c.hasSets ? test::AddBareSet(*model) : nullptr;
        auto* const sets = model->GetComponent<ZK::SetCustomization>();
        if (set && c.ownAnimator) {
            // The field is written directly to make the set count as having its own animator. The
            // fixture's "Show" controller serves because it is already at hand; its states play no
            // part in the case.
            test::SetField(*set, "animator", engine::Ref<engine::AnimatorController>(
                                                       world.resources().Load<engine::AnimatorController>("Animators/Show")));
        }
        // Keeps the customisation component but takes the set off, which separates "no set worn"
        // from "no set customisation".
        if (sets && !c.wearing) sets->SetCurrentSetObj(nullptr);
        Show(true);
        world.Step();
        engine::Transform* const badge = model->transform().Find("Armature/Badge");
        EXPECT_EQ(badge != nullptr, c.attached);
        // Taken while the badge still exists, so that its destruction can be checked after the
        // state is left, when the raw pointer could no longer be used. Where nothing was attached
        // the reference is null from the start and the later check holds trivially.
        const engine::Ref<engine::GameObject> hung = badge ? &badge->gameObject() : nullptr;
        Show(false);
        EXPECT_EQ(model->transform().Find("Armature/Badge"), nullptr) << "leaving the state takes it off";
        EXPECT_EQ(hung.Get(), nullptr) << "and destroys it";
        // Removes the customisation at once, so the next pass does not find it when it asks the
        // model for its SetCustomization.
        if (sets) world.DestroyImmediate(sets);
        world.Step();
    }
}

// The behaviour recognises a badge that already hangs under the armature. The one placed here is a
// plain object without a CharacterAttachment, so an attachment count above zero could not come
// from it.
TEST_F(BoneInstancing, AttachOnceDoesNothingWhileTheBadgeAlreadyHangs) {
    Build(R"([{"type": "ArmatureBoneInstancingOnce", "fields": {"m_prefab": {"asset": "Prefabs/Badge"}}}])");
    test::AddBareSet(*model);
    engine::GameObject* const existing = world.CreateGameObject("Badge");
    existing->transform().SetParent(model->transform().Find("Armature"), false);
    Show(true);
    world.Step();
    EXPECT_EQ(model->transform().Find("Armature")->childCount(), 1);
    EXPECT_EQ(CountNamed("Badge"), 0) << "no attachment was made";
}

// A runner (tagged "Player" on its collider) whose rig is the model, and a pickup.
class SelfCollectable : public BoneInstancing {
protected:
    // The base constructor has already written the hat template, so Build and LoadTemplate can
    // rely on it. The behaviours are empty because the pickup, not an animator state, does the
    // attaching here.
    SelfCollectable() {
        engine::RegisterComponent<ZorvikCharacter>();
        Build("[]");
        engine::GameObject* const runner = world.CreateGameObject("Runner");
        runner->SetTag("Player");
        collider = runner->AddComponent<engine::SphereCollider>();
        collider->SetIsTrigger(true);
        // The rig sits below the runner, while the collider and the ZorvikCharacter are on the
        // runner itself. The pickup receives the collider and has to get from there to the
        // armature.
        model->transform().SetParent(&runner->transform(), false);
        SetArmature(*runner->AddComponent<ZorvikCharacter>());
        pickup = world.CreateGameObject("Pickup");
        auto* const provider = pickup->AddComponent<ZK::Attachment::SimpleAttachmentPrefabProvider>();
        // Hands over the template and not an instance, so no hat exists until the pickup is
        // collected.
        provider->SetPrefab(world.resources().LoadTemplate("Prefabs/Hat"));
        pickup->AddComponent<ZK::SelfCollectableAttachment>()->SetAttachmentPrefabProvider(provider);
    }
    // The runner's rig, set as a template would.
    void SetArmature(ZorvikCharacter& character) const {
        // Goes through the type's field list to set m_armature by name. A renamed field would be
        // passed over silently and leave the character without a rig. std::any keeps the exact
        // type it is given, so the pointer is wrapped in a Ref first.
        for (const engine::FieldInfo& field : character.typeInfo()->fields) {
            if (field.name != "m_armature") continue;
            field.set(character, std::any(engine::Ref<ZK::CharacterArmature>(model->GetComponent<ZK::CharacterArmature>())));
        }
    }

    engine::SphereCollider* collider = nullptr;
    engine::GameObject* pickup = nullptr;
};

// Calls the trigger handler directly, so no physics overlap is needed. The Ref is taken beforehand
// because the pickup is gone after the step and its raw pointer must not be used then.
TEST_F(SelfCollectable, ThePlayerCollectsThePropAndThePickupGoes) {
    const engine::Ref<engine::GameObject> collected = pickup;
    pickup->GetComponent<ZK::SelfCollectableAttachment>()->OnTriggerEnter(*collider);
    world.Step();
    EXPECT_TRUE(collected.IsDestroyed());
    EXPECT_NE(Head().Find("HatBone"), nullptr) << "the prop is attached to the runner's rig";
}

TEST_F(SelfCollectable, AColliderNotTaggedPlayerLeavesThePickup) {
    // The tag is on the object that carries the collider, so this one change is all that differs
    // from the collecting test.
    collider->gameObject().SetTag("Obstacle");
    const engine::Ref<engine::GameObject> left = pickup;
    pickup->GetComponent<ZK::SelfCollectableAttachment>()->OnTriggerEnter(*collider);
    world.Step();
    EXPECT_NE(left.Get(), nullptr);
    EXPECT_EQ(Head().Find("HatBone"), nullptr);
}

}  // namespace
