#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// A point of contact as seen from one side of a pair: the normal points from the other
// collider toward this one. separation is negative while the two overlap.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
    float separation = 0.0f;
};

// What a collision hook receives: the contacts of this physics step (none on exit), the
// velocity of the other body minus that of this body at the start of the step, and the other
// side of the pair.
struct Collision {
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0.0f};
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<GameObject> gameObject;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
