#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {
class Animator;
}

// The plant obstacle that stops the runner in front of it or eats a runner reaching it from
// farther away; a runner getting past through its trigger fires "notEaten".
class CarnivorousPlantController : public engine::Component {
    ENGINE_COMPONENT(CarnivorousPlantController)
public:
    enum class CollisionTypes : std::int32_t { Eat = 0, FrontCollision = 1, IDontKnow = 2 };

    // Up to this distance from the plant a hit is a front collision; beyond it the plant eats.
    static constexpr float kFrontCollisionDistance = 2.0f;

    static void Describe(engine::TypeBuilder<CarnivorousPlantController>& type);

    // FrontCollision within kFrontCollisionDistance of the plant, Eat beyond; IDontKnow for a
    // distance that is not a number.
    CollisionTypes GetCollisionType(const engine::Vector3& characteWorldPosition) const;
    // The animator trigger "impact" for FrontCollision, "eat" for Eat, nothing otherwise.
    void PlayAnimation(CollisionTypes collisionType) const;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Animator> m_animator;
};
