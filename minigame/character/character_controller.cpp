/*
 * Gives other minigame code one access point to a character's components and animation triggers.
 * The component getters go through Cached, which searches the object or its children when the held
 * reference is empty, while the setters place a reference there beforehand. Renderers follow a
 * different rule: they are collected once and then kept. The animation methods do nothing when no
 * animator is found.
 */
#include "minigame/character/character_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "minigame/character/character_customization_lite.h"
#include "minigame/character/follower.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

namespace {
// The cached component while it lives, else a fresh lookup that is cached.
template <class T, class Lookup>
T* Cached(engine::Ref<T>& cache, Lookup lookup) {
    // A failed lookup leaves the cache empty, so the next call searches again. Callers have to
    // expect null.
    if (T* const kept = cache.Get()) return kept;
    cache = lookup();
    return cache.Get();
}
}  // namespace

void CharacterController::Describe(engine::TypeBuilder<CharacterController>& type) {
    type.Field("m_characterType", &CharacterController::m_characterType);
}

CharacterCustomizationLite* CharacterController::characterCustomization() {
    return Cached(m_characterCustomization, [this] { return gameObject().GetComponentInChildren<CharacterCustomizationLite>(); });
}

void CharacterController::SetCharacterCustomization(CharacterCustomizationLite* value) { m_characterCustomization = value; }

Follower* CharacterController::follower() {
    return Cached(m_follower, [this] { return gameObject().GetComponent<Follower>(); });
}

void CharacterController::SetFollower(Follower* value) { m_follower = value; }

engine::Animator* CharacterController::animator() {
    return Cached(m_animator, [this] { return gameObject().GetComponentInChildren<engine::Animator>(); });
}

engine::Rigidbody* CharacterController::rigidbody() {
    return Cached(m_rigidbody, [this] { return gameObject().GetComponent<engine::Rigidbody>(); });
}

engine::Collider* CharacterController::collider() {
    return Cached(m_collider, [this] { return gameObject().GetComponentInChildren<engine::Collider>(); });
}

const std::vector<engine::Ref<engine::MeshRenderer>>& CharacterController::meshRenderer() {
    // A flag is needed because an empty list is a valid result: a character without renderers is
    // searched once, not on every call.
    if (!m_renderersFound) {
        std::vector<engine::MeshRenderer*> found;
        gameObject().GetComponentsInChildren(found);
        m_meshRenderer.assign(found.begin(), found.end());
        m_renderersFound = true;
    }
    return m_meshRenderer;
}

void CharacterController::PlayGrabbed() {
    if (engine::Animator* const anim = animator()) anim->SetTrigger(MiniGameTexts::kTriggerGrabbed);
}

void CharacterController::PlayMove(int anim) {
    if (anim == kRandomMove) anim = engine::Random::Range(0, kMoveVariants);
    engine::Animator* const machine = animator();
    if (!machine) return;
    // The variant is set before the trigger so that it is already in place when the animator
    // reacts to the trigger.
    machine->SetInteger(MiniGameTexts::kIntegerRandom, anim);
    machine->SetTrigger(MiniGameTexts::kTriggerMoved);
}

void CharacterController::Dead() {
    if (engine::Animator* const anim = animator()) anim->SetTrigger(MiniGameTexts::kTriggerDead);
}

void CharacterController::SetMaterialColor(const engine::Color& color) {
    const std::vector<engine::Ref<engine::MeshRenderer>>& renderers = meshRenderer();
    for (auto renderer = renderers.rbegin(); renderer != renderers.rend(); ++renderer) {
        // The list is never refreshed, so a renderer destroyed since the search shows up here as
        // null and is skipped.
        if (engine::MeshRenderer* const drawn = renderer->Get()) drawn->material().color = color;
    }
}

}  // namespace Zorvik::MiniGame
