/*
 * Builds and looks after the camera rig and the single preview runner that the store's pages
 * share. InitCharacter is the way in: it makes whatever is absent, rig first, then pivot, then
 * runner, and puts the runner back in place. InstantiatePlayer swaps the runner for one of another
 * character and can also be called by itself once there is a pivot. The shared state sits in the
 * world's stage object, while the pivot reference belongs to the calling page.
 */
#include "store_screens/custom/store_custom_preview_stage.h"

#include <string>

#include "character/shadow/character_shadow.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/rendering/mesh_renderer.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/set_preview.h"
#include "store_screens/custom/store_custom_texts.h"
#include "store_screens/preview/ui_object_rotator.h"

namespace ZK::UI {

namespace {

constexpr glm::vec3 kPreviewRigPosition{0.0f, 1100.0f, 0.0f};

// Removes at most one shadow, the one the world search finds, and does so immediately so that a
// later search in the same frame cannot find it again.
void DestroySceneShadow(engine::World& world) {
    if (CharacterShadow* const shadow = world.FindObjectOfType<CharacterShadow>()) {
        world.DestroyImmediate(&shadow->gameObject());
    }
}

ZorvikCharacter* MakeRunner(engine::World& world, engine::GameObject& pivot, const CharacterType type,
                            const PreviewRunnerSetup& setup) {
    // An empty templateOf means the template is chosen by type. A templateOf that returns null is
    // a failure and does not fall back to that path.
    if (!setup.templateOf) return SetPreview::InstantiateRunner(world, pivot.transform(), type);
    const ZorvikCharacter* const source = setup.templateOf(type);
    if (!source) {
        engine::Log::Warning(std::string(StoreCustomTexts::kNoRunnerTemplate) + std::string(CharacterTypeName(type)));
        return nullptr;
    }
    return SetPreview::InstantiateRunner(world, pivot.transform(), *source);
}

}  // namespace

// Walks from the runner through armature and animator to the hips bone. A gap anywhere in that
// chain leaves the shadow's pivot as it was.
void StoreCustomPreviewStage::ShadowFollowsHips(engine::World& world, const ZorvikCharacter& runner) {
    CharacterShadow* const shadow = world.FindObjectOfType<CharacterShadow>();
    CharacterArmature* const armature = runner.armature();
    engine::Animator* const animator = armature ? armature->animator() : nullptr;
    engine::Transform* const hips = animator ? animator->GetBoneTransform(engine::HumanBodyBones::Hips) : nullptr;
    if (shadow && hips) shadow->SetPivot(&hips->gameObject());
}

void StoreCustomPreviewStage::SetShadowMaterial(const ZorvikCharacter& runner, engine::Material* const material) {
    const CharacterShadow* const shadow = runner.gameObject().GetComponentInChildren<CharacterShadow>();
    auto* const renderer = shadow ? shadow->gameObject().GetComponentInChildren<engine::MeshRenderer>() : nullptr;
    // Replaces the renderer's whole material list with this one entry; a null material changes
    // nothing.
    if (renderer && material) renderer->sharedMaterials = {engine::Ref<engine::Material>(material)};
}

// The stage comes from the world's service registry, so pages in the same world get the same rig
// and runner.
StoreCustomPreviewStage& StoreCustomPreviewStage::Of(engine::World& world) {
    return world.services().Get<StoreCustomPreviewStage>();
}

void StoreCustomPreviewStage::InitCharacter(engine::World& world, const engine::GameObject* const cameraTemplate,
                                            engine::Ref<engine::GameObject>& pivotCharacter,
                                            UIObjectRotator* const rotator, const PreviewRunnerSetup& setup) {
    StoreCustomPreviewStage& stage = Of(world);
    // The camera template is needed only while there is no rig; with one standing, a null template
    // does no harm.
    if (!stage.cameraGoInstance) {
        if (!cameraTemplate) {
            engine::Log::Warning(StoreCustomTexts::kNoRig);
            return;
        }
        stage.cameraGoInstance = world.Instantiate(*cameraTemplate, kPreviewRigPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // A pivot the page already holds is kept. After the rig is gone the page's reference reads as
    // empty, and the pivot is taken from the new rig.
    if (!pivotCharacter) pivotCharacter = SetPreview::PivotOf(stage.cameraGoInstance.Get());
    engine::GameObject* const pivot = pivotCharacter.Get();
    if (!pivot) return;
    // The rotator gets its target only when a runner is made here; for a runner already on stage,
    // AimRotator does that. Without an inventory the character is Ruv.
    if (!stage.zorvikCharacterInstance) {
        const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
        InstantiatePlayer(world, *pivot, inventory ? inventory->selectedCharacter() : CharacterType::Ruv, rotator,
                          setup);
    }
    ZorvikCharacter* const runner = stage.zorvikCharacterInstance.Get();
    if (!runner) return;
    engine::Transform& placed = runner->transform();
    // Runs for a reused runner too, undoing any move or scaling since the last call. The local
    // rotation is not reset here.
    placed.SetParent(&pivot->transform(), false);
    placed.SetLocalPosition({0.0f, 0.0f, 0.0f});
    placed.SetLocalScale({1.0f, 1.0f, 1.0f});
    ShadowFollowsHips(world, *runner);
}

ZorvikCharacter* StoreCustomPreviewStage::InstantiatePlayer(engine::World& world, engine::GameObject& pivot,
                                                            const CharacterType type, UIObjectRotator* const rotator,
                                                            const PreviewRunnerSetup& setup) {
    // Must come before the new runner is made: the search takes whichever shadow it finds, and
    // afterwards that could be the new runner's own.
    DestroySceneShadow(world);
    ZorvikCharacter* const runner = MakeRunner(world, pivot, type, setup);
    if (!runner) return nullptr;
    runner->SetCharacterType(type);
    if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) motor->gameObject().SetActive(false);
    // The stage still names the previous runner while the extras run, so they must work on the
    // runner they are given and not on the stage's.
    if (setup.extras) setup.extras(*runner);
    StoreCustomPreviewStage& stage = Of(world);
    // Reached only once the new runner exists, so a missing template leaves the previous runner on
    // stage. With the delayed Destroy, old and new runner both exist until the frame ends.
    if (ZorvikCharacter* const previous = stage.zorvikCharacterInstance.Get()) {
        if (setup.destroyPreviousAtOnce) {
            world.DestroyImmediate(&previous->gameObject());
        } else {
            world.Destroy(&previous->gameObject());
        }
    }
    stage.zorvikCharacterInstance = runner;
    if (rotator) rotator->SetTarget(&runner->gameObject());
    return runner;
}

void StoreCustomPreviewStage::AimRotator(engine::World& world, UIObjectRotator* const rotator) {
    ZorvikCharacter* const runner = Of(world).zorvikCharacterInstance.Get();
    if (rotator && runner) rotator->SetTarget(&runner->gameObject());
}

void StoreCustomPreviewStage::DestroyRig(engine::World& world) {
    StoreCustomPreviewStage& stage = Of(world);
    // The runner stands under the rig and goes with it. The stage's references need no clearing,
    // as they read as empty once their objects are gone.
    if (engine::GameObject* const rig = stage.cameraGoInstance.Get()) world.Destroy(rig);
}

}  // namespace ZK::UI
