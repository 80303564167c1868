/*
 * Makes a posed copy of a runner for a results screen and shows it through the camera and image of
 * a stand. Create instantiates the registered prefab, switches its movement off, dresses it,
 * connects the stand's camera to the image and leaves the pose to a routine one frame later.
 * Destroy undoes all of this and can be called repeatedly. Create does not clear an earlier
 * character, so callers check for one or call Destroy first.
 */
#include "screens/results/results_character.h"

#include <string>

#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "character/sets/set_manager.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/ui/raw_image.h"
#include "run/rules/game_rules.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/prize_display.h"
#include "screens/results/results_texts.h"
#include "track/registry/prefab_manager.h"

namespace {

// Far from the track, where the stand's camera looks.
constexpr glm::vec3 kMadeAt{1000.0f, 0.0f, 0.0f};

}  // namespace

void ResultsCharacter::Create(engine::Component& owner, engine::GameObject* const stand,
                              const CharacterType character, const Pose pose) {
    engine::World& world = owner.gameObject().world();
    const GameRules* const rules = GameRules::current();
    // A set being tried in the run takes precedence over the character asked for: both the
    // character and its clothes then come from the rules.
    const bool trial = rules && rules->trySet() != CharacterCustomizationSet::None;
    const CharacterType shown = trial ? rules->tryCharacter() : character;
    const PrefabManager* const registry = engine::SceneService<PrefabManager>::Find(world);
    const ZorvikCharacter* const source = registry ? registry->GetCharacter(shown) : nullptr;
    if (!source) {
        engine::Log::Warning(engine::FormatText(ResultsTexts::kNoRunner, {std::to_string(static_cast<int>(shown))}));
        return;
    }
    // Without a stand the character gets the identity rotation; glm's constructor takes w first.
    const glm::quat rotation = stand ? stand->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    engine::GameObject* const made = world.Instantiate(source->gameObject(), kMadeAt, rotation);
    auto* const runner = made->GetComponent<ZorvikCharacter>();
    m_character = runner;
    // Posed, not running: the runner and its motor stay off, the body does not fall.
    runner->SetEnabled(false);
    if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) motor->SetEnabled(false);
    if (auto* const body = made->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (ZK::CharacterCustomization* const look = runner->customization()) {
        // The character is built before the tried set is applied on top of it. Outside a trial no
        // set manager is looked up and the built look stays.
        look->BuildCharacter();
        const ZK::SetManager* const sets = trial ? engine::SceneService<ZK::SetManager>::Find(world) : nullptr;
        if (sets) look->ChangeByCustomizationString(sets->GetCharacterCustomizationString(rules->trySet()));
    }
    ShowThroughStandCamera(stand);
    owner.StartCoroutine(PoseNextFrame(m_character, engine::Ref<engine::GameObject>(stand), pose));
}

void ResultsCharacter::ShowThroughStandCamera(engine::GameObject* const stand) {
    if (!stand) return;
    auto* const image = stand->GetComponent<engine::ui::RawImage>();
    engine::Camera* const camera = stand->GetComponentInChildren<engine::Camera>(true);
    // Both parts are needed: with either one missing nothing is switched on, and the character
    // stands without being shown.
    if (!image || !camera) return;
    // The camera stays off while no character stands: without its texture it would draw over the screen.
    camera->gameObject().SetActive(true);
    m_standView = PrizeDisplay::RenderInto(camera->gameObject(), *image);
    image->color.a = 1.0f;
    m_standCamera = &camera->gameObject();
    m_standImage = image;
}

// Each reference is checked and then cleared, so a second call finds nothing to do. The camera
// goes off before the view is released, since it must not render without its texture, and the
// image becomes transparent so that no stale picture remains.
void ResultsCharacter::Destroy() {
    if (ZorvikCharacter* const runner = m_character.Get()) runner->gameObject().world().Destroy(&runner->gameObject());
    m_character = nullptr;
    if (engine::GameObject* const camera = m_standCamera.Get()) camera->SetActive(false);
    m_standCamera = nullptr;
    if (engine::ui::RawImage* const image = m_standImage.Get()) image->color.a = 0.0f;
    m_standImage = nullptr;
    m_standView.reset();
}

// The parameters are taken by value because the routine outlives the Create call that starts it;
// references to Create's arguments would dangle after the wait. If the character was destroyed in
// that frame, the routine ends without posing anything.
engine::Routine ResultsCharacter::PoseNextFrame(const engine::Ref<ZorvikCharacter> runner,
                                                const engine::Ref<engine::GameObject> stand, const Pose pose) {
    co_await engine::WaitForNextFrame();
    ZorvikCharacter* const shown = runner.Get();
    if (!shown) co_return;
    if (ZK::CharacterArmature* const rig = shown->armature()) {
        if (pose == Pose::Sad) rig->PlaySadAnimation();
        if (pose == Pose::Record) rig->PlayRecordAnimation();
    }
    // Moves the character from the place where it was made to the stand; without a stand it stays
    // at kMadeAt.
    if (const engine::GameObject* const place = stand.Get()) shown->transform().SetPosition(place->transform().position());
}
