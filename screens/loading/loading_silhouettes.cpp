/*
 * Makes camera rigs and hangs running figures under them. A rig comes first, from InstantiateRig;
 * PivotOf then gives the transform that AddCharacter or AddMonkey needs as parent. Each figure is
 * instantiated from its run template, stripped of what would drive or decorate it in the run, set
 * running, moved to the rig layer and painted with the flat material. No state is kept here
 * between calls, so the caller holds on to the rigs.
 */
#include "screens/loading/loading_silhouettes.h"

#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "character/sets/set_customization.h"
#include "character/shadow/character_shadow.h"
#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "foundation/util/extension_methods.h"
#include "run/kinematics/monkey_controller.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "screens/loading/loading_texts.h"
#include "screens/sets/set_preview.h"
#include "track/registry/prefab_manager.h"

namespace LoadingSilhouettes {

namespace T = LoadingTexts;

namespace {

constexpr glm::vec3 kPivotEuler{0.0f, 90.0f, 0.0f};

void ResetLocal(engine::Transform& transform) {
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // glm::quat takes w first, so these four values are the identity rotation.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Every slot of every renderer below `root`; a renderer without slots gets its one slot.
void Flatten(const engine::GameObject& root, engine::Material* const flat) {
    std::vector<engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* const renderer : renderers) {
        if (renderer->sharedMaterials.empty()) renderer->sharedMaterials.resize(1);
        for (engine::Ref<engine::Material>& slot : renderer->sharedMaterials) slot = flat;
    }
}

// The whole object carrying the particle system goes, with whatever else sits on it.
void DestroyParticles(engine::World& world, const engine::GameObject& root) {
    std::vector<engine::ParticleSystem*> particles;
    root.GetComponentsInChildren(particles, true);
    for (engine::ParticleSystem* const particle : particles) world.Destroy(&particle->gameObject());
}

}  // namespace

engine::GameObject* InstantiateRig(engine::World& world, const engine::GameObject* const rigTemplate,
                                   const glm::vec3& position, const glm::vec3& pivotPosition) {
    if (!rigTemplate) return nullptr;
    engine::GameObject* const rig = world.Instantiate(*rigTemplate, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    world.DontDestroyOnLoad(*rig);
    // A rig without a pivot is still returned, with the placing skipped, so a caller has to test
    // PivotOf again before adding a figure.
    if (engine::Transform* const pivot = PivotOf(*rig)) {
        pivot->SetLocalPosition(pivotPosition);
        pivot->SetLocalEulerAngles(kPivotEuler);
    }
    return rig;
}

engine::Transform* PivotOf(engine::GameObject& rig) {
    engine::Transform* const pivot = rig.transform().Find(T::kPivot);
    if (!pivot) engine::Log::Warning(engine::FormatText(T::kNoPivot, {rig.name()}));
    return pivot;
}

// The order matters. The SetCustomization goes immediately, before BuildCharacter, so that the
// build runs without it. Layer, particle removal and flat material come after the build, so that
// they also reach the objects it leaves under the runner. A null runner leaves the pivot empty.
void AddCharacter(engine::World& world, engine::Transform& pivot, const CharacterType character,
                  engine::Material* const flat) {
    if (!engine::SceneService<PrefabManager>::Find(world)) {
        engine::Log::Warning(T::kNoPrefabManager);
        return;
    }
    ZorvikCharacter* const runner = ZK::UI::SetPreview::InstantiateRunner(world, pivot, character);
    if (!runner) return;
    engine::GameObject& made = runner->gameObject();
    if (auto* const set = made.GetComponentInChildren<ZK::SetCustomization>(true)) world.DestroyImmediate(set);
    if (ZK::CharacterCustomization* const look = runner->customization()) look->BuildCharacter();
    ExtensionMethods::SetLayerRecursive(made, T::kLayer);
    ZK::CharacterArmature* const armature = runner->armature();
    // Without an armature or animator the figure is still finished and shown, just not put into
    // the running state.
    if (engine::Animator* const animator = armature ? armature->animator() : nullptr) animator->Play(T::kRunningState);
    if (ZK::CharacterShadow* const shadow = world.FindObjectOfType<ZK::CharacterShadow>()) {
        world.DestroyImmediate(&shadow->gameObject());
    }
    DestroyParticles(world, made);
    Flatten(made, flat);
}

void AddMonkey(engine::World& world, engine::Transform& pivot, const engine::GameObject& monkey,
               engine::Material* const flat) {
    engine::GameObject* const made = world.Instantiate(monkey, &pivot);
    ResetLocal(made->transform());
    auto* const controller = made->GetComponent<MonkeyController>();
    if (controller) {
        // Chasing is the run's business: the silhouette only runs on the spot.
        controller->SetEnabled(false);
        // With the motor off and the body kinematic, neither the motor nor physics forces carry
        // the figure away from the pivot.
        if (KinematicRigidbodyCharacterMotor* const motor = controller->motor()) {
            motor->SetEnabled(false);
            if (engine::Rigidbody* const body = motor->rigidbody()) body->SetIsKinematic(true);
        }
    }
    // The run keeps its monkey hidden until the chase; the silhouette shows at once.
    made->SetActive(true);
    // The animator is reached through the controller, disabled or not; a template without a
    // controller gives a figure that is shown but not told to run.
    engine::Animator* const animator = controller ? controller->animator() : nullptr;
    if (animator) animator->SetBool(T::kMonkeyRun, true);
    ExtensionMethods::SetLayerRecursive(*made, T::kLayer);
    Flatten(*made, flat);
}

}  // namespace LoadingSilhouettes
