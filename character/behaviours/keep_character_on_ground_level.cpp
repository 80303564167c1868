/*
 * Fits the body to the ground in three stages that share the height, the bone and the camera found
 * on entry. Each update casts a ray down from a probe near the bone, stores the height it hits,
 * and then moves the body to that height, at once or by a limited step. Exit resets the body's
 * transformation and takes it away from the camera as a target.
 */
#include "character/behaviours/keep_character_on_ground_level.h"

#include <algorithm>
#include <cmath>

#include "character/behaviours/animator_runner.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "foundation/util/extension_methods.h"
#include "run/camera/camera_controller.h"

void KeepCharacterOnGroundLevel::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    engine::Transform* const bone = animator.GetBoneTransform(m_boneReference);
    // With no such bone the reference is null and each update returns early, leaving the body to
    // the animation.
    m_referenceTransform = bone ? &bone->gameObject() : nullptr;
    // Starting from the body's own height keeps it level until a ray first hits.
    m_targetHeight = animator.transform().position().y;
    m_camera = engine::SceneService<CameraController>::Find(animator.gameObject().world());
    if (CameraController* const camera = m_camera.Get()) camera->Initialize(RunnerOfAnimator(animator), &animator.transform());
}

void KeepCharacterOnGroundLevel::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const engine::GameObject* const reference = m_referenceTransform.Get();
    if (!reference) return;
    engine::Transform& body = animator.transform();
    const engine::Vector3 probe =
        reference->transform().position() + body.forward() * m_checkForward + engine::Vector3(0.0f, m_checkHeight, 0.0f);
    engine::Vector3 local = body.InverseTransformPoint(probe);
    // Works in the body's frame, so a bone that swings back does not pull the probe with it. From
    // the initial 0, probes at z 0.4, 0.7 and 0.5 are cast at 0.4, 0.7 and 0.7.
    if (local.z > m_maxZrelative) {
        m_maxZrelative = local.z;
    } else {
        local.z = m_maxZrelative;
    }
    engine::RaycastHit hit;
    engine::World& world = animator.gameObject().world();
    // The ray starts above the bone and is twice `m_checkHeight` long: with an upright body and a
    // height of 5 it covers 5 units above the bone to 5 below. On a miss the last height stands.
    if (world.physics().Raycast(body.TransformPoint(local), engine::Vector3(0.0f, -1.0f, 0.0f), hit, 2.0f * m_checkHeight,
                                m_groundMask)) {
        m_targetHeight = hit.point.y;
    }
    const engine::Vector3 position = body.position();
    const engine::Vector3 target{position.x, m_targetHeight, position.z};
    if (!smooth) {
        body.SetPosition(target);
        return;
    }
    const float step = SmoothStep(std::abs(position.y - m_targetHeight), static_cast<float>(world.time().deltaTime));
    body.SetPosition(engine::MoveTowards(position, target, step));
}

// Blends between two speeds by the size of the gap. With thresholds (1, 3) and speeds (2, 6), a
// gap of 2 gives t = 0.5 and a speed of 4, so a frame of 0.02 s allows 0.08 units.
float KeepCharacterOnGroundLevel::SmoothStep(const float heightGap, const float deltaTime) const {
    const float span = m_distanceThreshold.y - m_distanceThreshold.x;
    // Equal thresholds make a step from the slow speed to the fast one.
    const float t = span != 0.0f ? std::clamp((heightGap - m_distanceThreshold.x) / span, 0.0f, 1.0f)
                                 : (heightGap > m_distanceThreshold.x ? 1.0f : 0.0f);
    return deltaTime * (m_distanceMove.x + (m_distanceMove.y - m_distanceMove.x) * t);
}

void KeepCharacterOnGroundLevel::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    ExtensionMethods::ResetTransformation(animator.transform());
    if (CameraController* const camera = m_camera.Get()) camera->Initialize(RunnerOfAnimator(animator), nullptr);
}
