#pragma once

#include "engine/math/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray, sphere or box cast: where the cast touched the collider's surface, the
// surface normal there (pointing out of the collider, against the cast) and how far the cast
// travelled. The collider pointer stays valid until the collider is destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
