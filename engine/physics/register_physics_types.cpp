/*
 * Passes the box, sphere and capsule colliders, the rigid body, the cloth and the two 2D colliders
 * to RegisterComponent, one call per type, so a further component needs its own line here.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/cloth.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsTypes() {
    RegisterComponent<BoxCollider>();
    RegisterComponent<SphereCollider>();
    RegisterComponent<CapsuleCollider>();
    RegisterComponent<Rigidbody>();
    RegisterComponent<Cloth>();
    RegisterComponent<BoxCollider2D>();
    RegisterComponent<CircleCollider2D>();
}

}  // namespace engine
