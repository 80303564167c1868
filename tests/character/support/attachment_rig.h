#pragma once

#include <gtest/gtest.h>

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "character/attachment/extra_bone_retarget_attachment.h"
#include "character/attachment/human_bone_root_provider.h"
#include "character/attachment/mergeable_bone.h"
#include "character/register_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "message_journal.h"

namespace test {

// A small humanoid rig: "Body" (animator and armature) / "Hips" / "Spine" / "Head", with the
// male head pieces "M_head_base", "M_eyes" and "M_eyelids" directly under "Body". The
// controller has a float "speed", an int "pose" and the layers "Base" and "boardBase" (weight 0).
// Hats hang under the head and bring extra bones.
class AttachmentRig : public ::testing::Test {
protected:
    AttachmentRig() {
        RegisterCharacterTypes();
        engine::RegisterComponent<MessageJournal>();
        data.Write("Animators/Rig.json", R"({
          "parameters": [{"name": "speed", "type": "float", "default": 0.5}, {"name": "pose", "type": "int"}],
          "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Run"}]},
                     {"name": "boardBase", "weight": 0, "states": [{"name": "Board"}]}]})");
        body = world.CreateGameObject("Body");
        hips = Child(*body, "Hips");
        spine = Child(*hips, "Spine");
        head = Child(*spine, "Head");
        for (const std::string_view piece : {"M_head_base", "M_eyes", "M_eyelids"}) Child(*body, piece);
        animator = body->AddComponent<engine::Animator>();
        animator->humanBones = {{engine::HumanBodyBones::Hips, "Hips"},
                                {engine::HumanBodyBones::Spine, "Spine"},
                                {engine::HumanBodyBones::Head, "Head"}};
        animator->SetController(world.resources().Load<engine::AnimatorController>("Animators/Rig"));
        armature = body->AddComponent<ZK::CharacterArmature>();
    }

    engine::GameObject* Child(engine::GameObject& parent, std::string_view name) {
        engine::GameObject* const child = world.CreateGameObject(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }

    // A root object with an attachment of that type, journaled.
    template <class A = ZK::Attachment::CharacterAttachment>
    A* MakeAttachment(std::string_view name, int replaceMask = 0, int renableMask = 0) {
        engine::GameObject* const object = world.CreateGameObject(name);
        auto* const attachment = object->AddComponent<A>();
        attachment->SetReplaceBitmask(replaceMask);
        attachment->SetRenableBitmask(renableMask);
        object->AddComponent<MessageJournal>()->journal = &journal;
        return attachment;
    }

    // A hat for the head bringing a chain of extra bones (the first under the head, each next
    // under the previous, 0.1 up); only the first carries a MergeableBone.
    ZK::Attachment::CharacterAttachment* MakeHat(std::string_view name, int replaceMask,
                                                 std::initializer_list<std::string_view> bones) {
        ZK::Attachment::CharacterAttachment* const hat = MakeAttachment(name, replaceMask);
        auto* const provider = hat->gameObject().AddComponent<ZK::Attachment::HumanBoneRootProvider>();
        provider->SetBoneRoot(engine::HumanBodyBones::Head);
        hat->SetBoneRootProvider(provider);
        auto* const retargeter = hat->gameObject().AddComponent<ZK::Attachment::ExtraBoneRetargetAttachment>();
        engine::GameObject* parent = head;
        engine::GameObject* first = nullptr;
        for (const std::string_view bone : bones) {
            engine::GameObject* const made = Child(*parent, bone);
            made->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
            if (!first) first = made;
            parent = made;
        }
        // Authored in place under the head, then carried by the hat.
        retargeter->AddRetargetBone(*animator, first->transform());
        first->transform().SetParent(&hat->transform(), false);
        return hat;
    }

    // The names of the direct children of `object`, in order.
    static std::vector<std::string> ChildNames(const engine::GameObject& object) {
        std::vector<std::string> names;
        for (const engine::Transform* child : object.transform().children()) names.push_back(child->gameObject().name());
        return names;
    }

    DataFolder data;
    engine::World world;
    std::vector<std::string> journal;
    engine::GameObject* body = nullptr;
    engine::GameObject* hips = nullptr;
    engine::GameObject* spine = nullptr;
    engine::GameObject* head = nullptr;
    engine::Animator* animator = nullptr;
    ZK::CharacterArmature* armature = nullptr;
};

}  // namespace test
