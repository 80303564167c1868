/*
 * Picks a target on entry and slides the body from its start position towards it during updates.
 * Only the position is blended; the rotation is left alone until exit resets the transformation.
 * The timer, the start and the target are all set anew on each entry.
 */
#include "character/behaviours/move_character_to_crocodile.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "foundation/util/extension_methods.h"

void MoveCharacterToCrocodile::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const engine::Transform& body = animator.transform();
    m_startPosition = body.position();
    m_currentTime = 0.0f;
    engine::RaycastHit hit;
    const bool found = animator.gameObject().world().physics().SphereCast(
        m_startPosition, kProbeRadius, body.forward(), hit, kProbeReach, engine::Layers::GetMask({kObstacleLayer}));
    const engine::Transform* const target = found ? hit.transform() : nullptr;
    // The target is never null here: the body's own object stands in when the cast finds nothing
    // or the hit has no transform.
    m_targetTransform = target ? &target->gameObject() : &animator.gameObject();
}

void MoveCharacterToCrocodile::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    m_currentTime += static_cast<float>(animator.gameObject().world().time().deltaTime);
    const engine::GameObject* const target = m_targetTransform.Get();
    // The timer goes on counting after the move, which keeps later frames from writing the
    // position.
    if (m_currentTime > m_moveTime || !target) return;
    const float blend = m_moveTime > 0.0f ? std::clamp(m_currentTime / m_moveTime, 0.0f, 1.0f) : 1.0f;
    // Read anew each frame, so an obstacle that moves is followed. With a move time of 0.2, 0.05 s
    // gives a blend of 0.25, a quarter of the way from the start.
    const engine::Vector3 end = target->transform().position() + m_localEndPosition;
    animator.transform().SetPosition(m_startPosition + (end - m_startPosition) * blend);
}

void MoveCharacterToCrocodile::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    ExtensionMethods::ResetTransformation(animator.transform());
}
