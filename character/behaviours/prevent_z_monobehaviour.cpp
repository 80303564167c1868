/*
 * Moves a bone back when a surface lies too near in front of it. Initialize supplies the bone, the
 * armature and the distances, and LateUpdate does nothing before that or once either object is
 * gone. The armature gives only the direction; the bone alone is moved.
 */
#include "character/behaviours/prevent_z_monobehaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "foundation/util/extension_methods.h"

void PreventZMonobehaviour::Describe(engine::TypeBuilder<PreventZMonobehaviour>& type) {
    type.Field("m_boneReference", &PreventZMonobehaviour::m_boneReference)
        .Field("m_checkMask", &PreventZMonobehaviour::m_checkMask)
        .Field("m_checkForward", &PreventZMonobehaviour::m_checkForward)
        .Field("m_checkBackThreshold", &PreventZMonobehaviour::m_checkBackThreshold);
}

void PreventZMonobehaviour::Initialize(const engine::HumanBodyBones bone, const int mask, engine::Transform* reference,
                                       engine::Transform* armature, const float checkForward, const float checkBackThreshold) {
    m_boneReference = bone;
    m_checkMask = mask;
    // Kept as references to game objects, which are looked up again on each use, rather than as
    // raw transform pointers.
    m_referenceTransform = reference ? &reference->gameObject() : nullptr;
    m_armatureTransform = armature ? &armature->gameObject() : nullptr;
    m_checkForward = checkForward;
    m_checkBackThreshold = checkBackThreshold;
    m_initialized = true;
}

void PreventZMonobehaviour::LateUpdate() {
    engine::GameObject* const reference = m_referenceTransform.Get();
    const engine::GameObject* const armature = m_armatureTransform.Get();
    if (!m_initialized || !reference || !armature) return;
    const engine::Vector3 forward = armature->transform().forward();
    // Starting behind the bone lets the ray find a surface that the bone has already passed. With
    // a back distance of 5 and a forward one of 1, it covers 5 units behind the bone to 1 ahead.
    const engine::Vector3 origin = reference->transform().position() - forward * m_checkBackThreshold;
    engine::RaycastHit hit;
    if (!gameObject().world().physics().Raycast(origin, forward, hit, m_checkForward + m_checkBackThreshold, m_checkMask)) return;
    // With those distances, a hit at 5.4 is a surface 0.4 ahead, so the push is 1 - 0.4 = 0.6. A
    // hit at 4.5 is 0.5 behind the bone and gives 1.5. The ray's length keeps the push from going
    // below zero.
    const float push = m_checkForward - (hit.distance - m_checkBackThreshold);
    reference->transform().SetPosition(reference->transform().position() - forward * push);
}

void PreventZMonobehaviour::OnDestroy() {
    if (engine::GameObject* const armature = m_armatureTransform.Get()) ExtensionMethods::ResetTransformation(armature->transform());
}
