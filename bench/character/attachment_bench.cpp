#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/attachment/cloth_character_attachment.h"
#include "character/attachment/extra_bone_retarget_attachment.h"
#include "character/attachment/skinned_mesh_attachment.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "run/register_types.h"

namespace {

constexpr int kParts = 4;
constexpr int kBonesPerPart = 30;
// The rig's bone names, repeated to fill a part's bone list, and one name the rig lacks.
constexpr std::array<const char*, 11> kBoneNames = {"Hips",        "Spine",        "Chest",         "Neck",
                                                    "Head",        "LeftUpperArm", "RightUpperArm", "LeftUpperLeg",
                                                    "RightUpperLeg", "Armature",   "Missing"};

// The runner template's rig and four outfit part templates: each a cloth part whose skinned
// mesh lists 30 bones by name and which brings one extra bone for the chest.
class Outfit {
public:
    Outfit() {
        engine::RegisterPhysicsTypes();
        RegisterRunTypes();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        if (!source) return;
        engine::GameObject* const runner = world.Instantiate(*source);
        armature = runner->transform().Find("Rig")->gameObject().GetComponent<ZK::CharacterArmature>();
        for (int part = 0; part < kParts; ++part) templates.push_back(MakePart(part));
        world.Step();
    }

    engine::GameObject* MakePart(int index) {
        engine::GameObject* const part = world.CreateTemplateObject("Part" + std::to_string(index));
        auto* const cloth = part->AddComponent<ZK::Attachment::ClothCharacterAttachment>();
        cloth->SetReplaceBitmask(1 << index);
        part->AddComponent<engine::SkinnedMeshRenderer>();
        std::vector<std::string> bones;
        for (int bone = 0; bone < kBonesPerPart; ++bone) bones.emplace_back(kBoneNames[static_cast<std::size_t>(bone) % kBoneNames.size()]);
        part->AddComponent<ZK::Attachment::SkinnedMeshAttachment>()->SetBoneData(std::move(bones));
        auto* const retargeter = part->AddComponent<ZK::Attachment::ExtraBoneRetargetAttachment>();
        engine::GameObject* const extra = world.CreateTemplateObject("Extra" + std::to_string(index));
        extra->transform().SetParent(&part->transform(), false);
        retargeter->AddRetargetBone(extra->transform());
        extra->GetComponent<ZK::Attachment::MergeableBone>()->SetBoneRootName("Chest");
        return part;
    }

    engine::World world;
    ZK::CharacterArmature* armature = nullptr;
    std::vector<engine::GameObject*> templates;
};

// Attaching the four parts (bones rebound by name, extra bones merged, the animator rebound
// keeping its state after each); making and removing the parts is not timed.
void BM_AttachFourPartOutfit(benchmark::State& state) {
    Outfit outfit;
    if (!outfit.armature) {
        state.SkipWithError("the runner template did not load");
        return;
    }
    std::vector<ZK::Attachment::ClothCharacterAttachment*> parts;
    for (auto _ : state) {
        state.PauseTiming();
        parts.clear();
        for (const engine::GameObject* source : outfit.templates) {
            parts.push_back(outfit.world.Instantiate(*source)->GetComponent<ZK::Attachment::ClothCharacterAttachment>());
        }
        state.ResumeTiming();
        for (ZK::Attachment::ClothCharacterAttachment* const part : parts) benchmark::DoNotOptimize(part->Attach(outfit.armature));
        state.PauseTiming();
        for (ZK::Attachment::ClothCharacterAttachment* const part : parts) {
            part->Dettach(outfit.armature);
            outfit.world.Destroy(&part->gameObject());
        }
        outfit.world.Step();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AttachFourPartOutfit)->Unit(benchmark::kMicrosecond);

}  // namespace
