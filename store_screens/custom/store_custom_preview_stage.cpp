#include "store_screens/custom/store_custom_preview_stage.h"

#include "character/shadow/character_shadow.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/set_preview.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/preview/ui_object_rotator.h"

namespace ZK::UI {

namespace {

constexpr glm::vec3 kRigPosition{0.0f, 1100.0f, 0.0f};

void DestroySceneShadow(engine::World& world) {
    if (CharacterShadow* const shadow = world.FindObjectOfType<CharacterShadow>()) {
        world.DestroyImmediate(&shadow->gameObject());
    }
}

void ShadowFollowsHips(engine::World& world, const ZorvikCharacter& runner) {
    CharacterShadow* const shadow = world.FindObjectOfType<CharacterShadow>();
    CharacterArmature* const armature = runner.armature();
    engine::Animator* const animator = armature ? armature->animator() : nullptr;
    engine::Transform* const hips = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Hips) : nullptr;
    if (shadow && hips) shadow->SetPivot(&hips->gameObject());
}

}  // namespace

StoreCustomPreviewStage& StoreCustomPreviewStage::Of(engine::World& world) {
    return world.services().Get<StoreCustomPreviewStage>();
}

void StoreCustomPreviewStage::InitCharacter(engine::World& world, const engine::GameObject* const cameraTemplate,
                                            engine::Ref<engine::GameObject>& pivotCharacter,
                                            UIObjectRotator* const rotator) {
    StoreCustomPreviewStage& stage = Of(world);
    if (!stage.cameraGoInstance) {
        if (!cameraTemplate) {
            engine::Log::Warning(StoreCustomTexts::kNoRig);
            return;
        }
        stage.cameraGoInstance = world.Instantiate(*cameraTemplate, kRigPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (!pivotCharacter) pivotCharacter = SetPreview::PivotOf(stage.cameraGoInstance.Get());
    engine::GameObject* const pivot = pivotCharacter.Get();
    if (!pivot) return;
    if (!stage.zorvikCharacterInstance) {
        const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
        InstantiatePlayer(world, *pivot, inventory ? inventory->selectedCharacter() : CharacterType::Ruv, rotator);
    }
    ZorvikCharacter* const runner = stage.zorvikCharacterInstance.Get();
    if (!runner) return;
    engine::Transform& placed = runner->transform();
    placed.SetParent(&pivot->transform(), false);
    placed.SetLocalPosition({0.0f, 0.0f, 0.0f});
    placed.SetLocalScale({1.0f, 1.0f, 1.0f});
    ShadowFollowsHips(world, *runner);
}

ZorvikCharacter* StoreCustomPreviewStage::InstantiatePlayer(engine::World& world, engine::GameObject& pivot,
                                                            const CharacterType type, UIObjectRotator* const rotator) {
    DestroySceneShadow(world);
    ZorvikCharacter* const runner = SetPreview::InstantiateRunner(world, pivot.transform(), type);
    if (!runner) return nullptr;
    if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) motor->gameObject().SetActive(false);
    StoreCustomPreviewStage& stage = Of(world);
    if (ZorvikCharacter* const previous = stage.zorvikCharacterInstance.Get()) world.Destroy(&previous->gameObject());
    stage.zorvikCharacterInstance = runner;
    if (rotator) rotator->SetTarget(&runner->gameObject());
    return runner;
}

void StoreCustomPreviewStage::DestroyRig(engine::World& world) {
    StoreCustomPreviewStage& stage = Of(world);
    if (engine::GameObject* const rig = stage.cameraGoInstance.Get()) world.Destroy(rig);
}

}  // namespace ZK::UI
