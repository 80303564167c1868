/*
 * Sets its object's height once, at start, from a sphere cast downwards, and does not follow the
 * ground afterwards.
 */
#include "character/helpers/shadow_align_to_ground.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"

void ShadowAlignToGround::Start() {
    engine::Transform& self = transform();
    // Starting high also finds ground above the object: from height 2 the sphere's centre travels
    // from 42 down to -6.
    const engine::Vector3 origin = self.position() + engine::Vector3(0.0f, kStartHeight, 0.0f);
    engine::RaycastHit hit;
    const bool found = gameObject().world().physics().SphereCast(origin, kRadius, engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                                                                 kReach, kGroundMask, engine::QueryTriggerInteraction::Ignore);
    if (found) {
        const engine::Vector3 position = self.position();
        self.SetPosition({position.x, hit.point.y + kLift, position.z});
        return;
    }
    const engine::Vector3 local = self.localPosition();
    // This height is local, unlike the world height set above, so it is measured from the parent.
    self.SetLocalPosition({local.x, kLift, local.z});
}
