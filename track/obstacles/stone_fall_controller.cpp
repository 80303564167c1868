/*
 * Runs a one-time stone fall: the activator is shifted at start to suit the runner's speed, the
 * player's contact plays a random fall state, and the fall collider appears once the animation is
 * back in idle. That collider is switched off in Start and stays off until the coroutine ends.
 */
#include "track/obstacles/stone_fall_controller.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/track_texts.h"

void StoneFallController::Describe(engine::TypeBuilder<StoneFallController>& type) {
    type.Field("m_animator", &StoneFallController::m_animator)
        .Field("m_fallCollider", &StoneFallController::m_fallCollider)
        .Field("m_triggerActivator", &StoneFallController::m_triggerActivator)
        .Field("m_fallAnimNames", &StoneFallController::m_fallAnimNames);
}

// Scales the distance d to the object by currentSpeed / baseSpeed and shifts the object by the
// difference. With d 20, base speed 10 and current speed 15 the shift is 20 * 15 / 10 - 20 = 10;
// at base speed it is 0. baseSpeed must not be 0, which Start checks before calling.
engine::Vector3 StoneFallController::GetPositionBySpeed(const engine::Transform& obj, const float baseSpeed,
                                                        const float currentSpeed) const {
    const float d = glm::distance(transform().position(), obj.position());
    const engine::Vector3 back = transform().InverseTransformDirection(engine::Vec3::back);
    return obj.position() + back * (d * currentSpeed / baseSpeed - d);
}

void StoneFallController::Start() {
    if (engine::GameObject* fallen = m_fallCollider.Get()) fallen->SetActive(false);
    engine::GameObject* activator = m_triggerActivator.Get();
    const GameRules* rules = GameRules::current();
    const ZorvikCharacter* runner = rules ? rules->character() : nullptr;
    // Without a base speed or a runner the activator stays where it was placed.
    if (!activator || !runner || rules->baseSpeed() <= 0.0f) return;
    activator->transform().SetPosition(GetPositionBySpeed(activator->transform(), rules->baseSpeed(), runner->currentSpeed()));
}

void StoneFallController::OnTriggerEnter(engine::Collider& other) {
    if (m_isActiveTramp || !other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    // Leaves before the flag is set and before a draw from an empty range, so a later contact gets
    // here again.
    if (m_fallAnimNames.empty()) {
        engine::Log::Warning(engine::FormatText(TrackTexts::kStoneNoFallStates, {gameObject().name()}));
        return;
    }
    m_isActiveTramp = true;
    const int pick = engine::Random::Range(0, static_cast<int>(m_fallAnimNames.size()));
    if (engine::Animator* animator = m_animator.Get()) animator->Play(m_fallAnimNames[static_cast<std::size_t>(pick)]);
    StartCoroutine(ShowColliderAfterFall());
}

engine::Routine StoneFallController::ShowColliderAfterFall() {
    // A missing animator counts as idle, so both loops below end at once and the collider is
    // switched on without a wait. With an animator, the first loop waits for it to leave idle;
    // without that loop, the second could finish before the fall has begun.
    const auto idle = [this] {
        const engine::Animator* animator = m_animator.Get();
        return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName(TrackTexts::kStoneIdleState);
    };
    while (idle() && m_animator) co_await engine::WaitForNextFrame();
    while (!idle()) co_await engine::WaitForNextFrame();
    if (engine::GameObject* fallen = m_fallCollider.Get()) fallen->SetActive(true);
}
