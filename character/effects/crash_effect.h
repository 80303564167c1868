#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/rendering/particle_system.h"

namespace engine {
class Collider;
class GameObject;
struct Bounds;
struct Collision;
}

// The scene's crash burst at a smashed obstacle: its particle systems burst together, spread
// over the obstacle's bounds.
class CrashEffect : public engine::Component {
    ENGINE_COMPONENT(CrashEffect)
public:
    static void Describe(engine::TypeBuilder<CrashEffect>& type);

    // The cached one, else the first in the scene; none when the scene has none.
    static CrashEffect* instance();

    // A burst over the collider's world bounds.
    void Play(const engine::Collider& collider);
    // A burst over the given world bounds: the effect moves to their centre, turns to
    // m_rotation, and each system bursts the sum of the bounds' sizes, truncated.
    void Play(const engine::Bounds& bounds);
    // A burst over the world bounds of the collision's collider; nothing without one.
    void Play(const engine::Collision& collision);
    // A burst over the union of the world bounds of every collider in the object's hierarchy;
    // nothing when it has none.
    void PlayOverColliders(const engine::GameObject& object);

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particlesList;
    engine::Vector3 m_rotation{180.0f, 0.0f, 0.0f};
};
