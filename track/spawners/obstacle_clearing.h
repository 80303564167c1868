#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace engine {
class Collider;
class Transform;
class World;
}  // namespace engine

// The spawners' clearing of obstacles around the runner: every obstacle that is not
// indestructible and has a collider within the radius, each once however many of its colliders
// overlap, found from the last overlap to the first. Its buffers are reused between calls.
class ObstacleClearing {
public:
    enum class When { Now, EndOfFrame };

    // Around the centre's position; nothing (logged) without a centre.
    void Clear(engine::World& world, const engine::Transform* centre, float radius, When when);

private:
    std::vector<engine::Collider*> m_overlaps;
    std::vector<engine::Ref<engine::GameObject>> m_doomed;
};
