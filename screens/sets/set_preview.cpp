/*
 * Sets up the posed runner and camera rig of a 3D preview. A caller makes the rig, takes its pivot
 * and hands that to InstantiateRunner, which resolves a character type to a template, clones it
 * under the pivot and freezes the clone through MakePreview. PresentInLook then dresses and poses
 * the runner. The functions keep no state of their own; what they change lives in the world and
 * the objects passed in.
 */
#include "screens/sets/set_preview.h"

#include <string>

#include "character/customization/character_customization.h"
#include "character/shadow/character_shadow.h"
#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/physics/rigidbody.h"
#include "foundation/util/extension_methods.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/sets_screen_texts.h"
#include "track/registry/prefab_manager.h"

namespace ZK::UI::SetPreview {

namespace {
constexpr glm::vec3 kRigPosition{-200.0f, 1100.0f, 0.0f};
}

engine::GameObject* InstantiateCameraRig(engine::World& world, const engine::GameObject* const rigTemplate) {
    if (!rigTemplate) return nullptr;
    // glm's quaternion constructor takes w first, so (1, 0, 0, 0) is the identity, meaning no
    // rotation.
    return world.Instantiate(*rigTemplate, kRigPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

engine::GameObject* PivotOf(engine::GameObject* const rig) {
    engine::Transform* const pivot = rig ? rig->transform().Find(SetsScreenTexts::kPivot) : nullptr;
    // A null rig gives null silently; the warning is kept for a rig that exists but lacks the
    // child.
    if (rig && !pivot) engine::Log::Warning(SetsScreenTexts::kNoPivot);
    return pivot ? &pivot->gameObject() : nullptr;
}

ZorvikCharacter* InstantiateRunner(engine::World& world, engine::Transform& pivot, const CharacterType character) {
    const PrefabManager* const registry = engine::SceneService<PrefabManager>::Find(world);
    const ZorvikCharacter* const source = registry ? registry->GetCharacter(character) : nullptr;
    // A world without a registry and a registry without this character both end here.
    if (!source) {
        engine::Log::Warning(
            engine::FormatText(SetsScreenTexts::kNoRunner, {std::to_string(static_cast<int>(character))}));
        return nullptr;
    }
    return InstantiateRunner(world, pivot, *source);
}

ZorvikCharacter* InstantiateRunner(engine::World& world, engine::Transform& pivot, const ZorvikCharacter& source) {
    engine::GameObject* const made = world.Instantiate(source.gameObject(), &pivot);
    // The local placement is reset after parenting, so the pivot alone decides where the runner
    // stands and how large it is.
    made->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* const runner = made->GetComponent<ZorvikCharacter>();
    MakePreview(*runner);
    return runner;
}

void HoldStill(ZorvikCharacter& runner) {
    runner.SetEnabled(false);
    // The runner's motor is a component of its own here; it would keep moving the posed runner.
    if (KinematicRigidbodyCharacterMotor* const motor = runner.motor()) motor->SetEnabled(false);
    if (auto* const body = runner.gameObject().GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

void MakePreview(ZorvikCharacter& runner) {
    HoldStill(runner);
    ExtensionMethods::SetLayerRecursive(runner.gameObject(), SetsScreenTexts::kPreviewLayer);
}

void PresentInLook(ZorvikCharacter& runner, const std::string_view customization) {
    if (CharacterCustomization* const look = runner.customization()) {
        // The look has to be set before BuildCharacter, which builds from it.
        look->SetCustomizationForce(customization);
        look->BuildCharacter();
    }
    PlayPresentation(runner);
    // The shadow is searched for after the build, among the children as the build left them.
    DestroyBlobShadow(runner);
}

void PlayPresentation(const ZorvikCharacter& runner) {
    CharacterArmature* const armature = runner.armature();
    if (engine::Animator* const animator = armature ? armature->animator() : nullptr) {
        animator->Play(SetsScreenTexts::kPresentationState);
    }
}

void DestroyBlobShadow(const ZorvikCharacter& runner) {
    if (CharacterShadow* const shadow = runner.gameObject().GetComponentInChildren<CharacterShadow>()) {
        // Removes the whole object that carries the shadow component, not just the component.
        runner.gameObject().world().DestroyImmediate(&shadow->gameObject());
    }
}

}  // namespace ZK::UI::SetPreview
