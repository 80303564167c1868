/*
 * Draws in the coins below a jumping runner through a capsule that is refitted to the floor
 * distance after physics steps. StartMagnet builds the capsule from the character's own collider
 * and starts the endless shaping routine. Contacts go through the base's StartPull into this
 * class's Pull, which brings each coin to the chest. Being disabled pauses both catching and
 * shaping, while pulls already started go on.
 */
#include "run/pickups/coin_magnet_boots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/coin_magnet.h"
#include "run/runner/zorvik_character.h"

void CoinMagnetBoots::StartMagnet(ZorvikCharacter& character, const float coinGrabTime) {
    engine::GameObject& child = Begin(&ChestBone(character).gameObject(), coinGrabTime);
    auto* const capsule = child.AddComponent<engine::CapsuleCollider>();
    capsule->SetIsTrigger(true);
    const KinematicRigidbodyCharacterMotor* const motor = character.motor();
    m_characterCollider = motor ? motor->collider() : nullptr;
    if (const engine::CapsuleCollider* const body = m_characterCollider.Get()) {
        capsule->SetCenter(body->center());
        capsule->SetHeight(body->height());
        // Half the body's radius keeps the capsule thin: a body of 0.4 gives 0.2. ShapeCapsule
        // uses this stored value as the full width to return to after shrinking.
        m_capsuleTriggerRadius = body->radius() * 0.5f;
        capsule->SetRadius(m_capsuleTriggerRadius);
    }
    m_capsuleTrigger = capsule;
    m_floorMask = motor ? motor->groundCollisionMask() : 0;
    StartCoroutine(ShapeAfterPhysics());
    // Boots put on while a coin magnet is present start out disabled; CoinMagnet::OnStopped
    // enables them later.
    if (GetComponent<CoinMagnet>()) SetEnabled(false);
}

void CoinMagnetBoots::OnTriggerEnter(engine::Collider& other) {
    // Catches only knows the active flag, which stays true while a coin magnet has the boots
    // disabled, so enabled() needs its own test.
    if (!enabled() || !Catches(other)) return;
    StartPull(other);
}

engine::Routine CoinMagnetBoots::ShapeAfterPhysics() {
    for (;;) {
        co_await engine::WaitForFixedUpdate();
        // The loop keeps running while the boots are disabled, so shaping resumes by itself once
        // they are enabled again.
        if (enabled()) ShapeCapsule();
    }
}

void CoinMagnetBoots::ShapeCapsule() {
    engine::CapsuleCollider* const capsule = m_capsuleTrigger.Get();
    if (!capsule) return;
    const engine::Vector3 up = transform().up();
    engine::RaycastHit hit;
    // Triggers are ignored, so the ray cannot take the magnet's own capsule for the floor.
    if (!gameObject().world().physics().Raycast(transform().position(), -up, hit, kReach, m_floorMask,
                                                engine::QueryTriggerInteraction::Ignore)) {
        // No floor within reach: with a radius of 0.2 the centre lies 2.5 below the runner and the
        // height is 4.8.
        capsule->SetCenter(engine::Vec3::down * (kReach * 0.5f));
        capsule->SetHeight(kReach - capsule->radius());
        return;
    }
    const float distance = hit.distance;
    // Standing on the floor: the capsule shrinks to almost nothing.
    if (distance < 2.0f * m_capsuleTriggerRadius) {
        // Half the distance keeps the width within the gap: at a radius of 0.2, a floor 0.3 away
        // gives 0.15. Centre and height stay as they were.
        capsule->SetRadius(distance * 0.5f);
        return;
    }
    // Brings back the full width after the runner has left the floor. For a floor 3 away and a
    // radius of 0.2, the lines below give a centre 1.5 down and a height of 2.8.
    if (capsule->radius() < m_capsuleTriggerRadius) capsule->SetRadius(m_capsuleTriggerRadius);
    // The child keeps the runner's frame, so its local down is the runner's down.
    capsule->SetCenter(engine::Vec3::down * (distance * 0.5f));
    capsule->SetHeight(distance - capsule->radius());
}

engine::Routine CoinMagnetBoots::Pull(const engine::Ref<engine::GameObject> coin) {
    float percent = 0.0f;
    float elapsed = 0.0f;
    const engine::Vector3 start = coin->transform().position();
    const float startDistance = std::abs(start.z - MagnetPoint().z);
    float lastZ = 0.0f;
    // Decided once, at the catch: a coin level with the magnet or behind it in z is moved by time
    // alone.
    const bool fromBehind = start.z <= MagnetPoint().z;
    coin->transform().SetParent(nullptr);
    while (percent < 1.0f) {
        percent = m_forceFinish ? 1.0f : elapsed / m_coinGrabTime;
        engine::GameObject* const moved = coin.Get();
        if (!moved) break;
        engine::Transform& placed = moved->transform();
        const engine::Vector3 magnet = MagnetPoint();
        const engine::Vector3 position = placed.position();
        if (!fromBehind && position.z != lastZ) {
            // Moved along z since the last step (always so at the first): close in by distance.
            const float z = std::max(position.z, magnet.z);
            // Progress is the share of the starting z gap already closed: caught 10 ahead and now
            // 4 away gives 0.6, so x and y have covered 60 percent of their way.
            percent = startDistance > 0.0f
                          ? std::clamp(1.0f - std::abs(position.z - magnet.z) / startDistance, 0.0f, 1.0f)
                          : 1.0f;
            placed.SetPosition({start.x + (magnet.x - start.x) * percent, start.y + (magnet.y - start.y) * percent, z});
        } else {
            // By time, the coin runs straight from its starting place to where the magnet is now;
            // half the grab time puts it halfway.
            placed.SetPosition(start + (magnet - start) * std::clamp(percent, 0.0f, 1.0f));
        }
        // Read back after the coin is placed, so a different z at the next step means something
        // other than this loop moved it.
        lastZ = placed.position().z;
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
    EndPull(coin);
}
