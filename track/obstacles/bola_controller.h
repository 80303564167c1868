#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "run/rules/revive_type.h"

class ObstacleController;
class StreetController;
class ZorvikCharacter;

// A ball that swings about its z axis across the lanes, its phase following the runner's
// remaining distance to it at the highest runner speed seen, so that it hangs over the crash
// lane when the runner arrives. Until the runner has moved, it keeps its rotation.
class BolaController : public engine::Component {
    ENGINE_COMPONENT(BolaController)
public:
    enum class Lanes : std::int32_t { Left = 0, Center = 1, Right = 2, Random = 3 };

    static void Describe(engine::TypeBuilder<BolaController>& type);

    Lanes crashLane = Lanes::Center;

    // The phase offset of a crash lane: Left 0, Center 1.5, Right 3, Random uniform in [0, 3].
    static float GetOffset(Lanes lane);
    // The present rotation with its Euler z (0..360) plus angle, brought once into -180..180.
    engine::Quaternion calculateAngle(float angle) const;
    float offset() const { return m_offset; }
    float characterSpeed() const { return m_characterSpeed; }

    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnGameRevive(ReviveType reviveType);

private:
    float m_velocity = 10.0f;
    float m_startTime = 0.0f;
    float m_angle = 20.0f;
    engine::Quaternion m_startRotation = engine::Quat::identity;
    engine::Quaternion m_endRotation = engine::Quat::identity;
    engine::Ref<ZorvikCharacter> m_character;
    float m_characterSpeed = 0.0f;
    float m_characterDistance = 0.0f;
    engine::Ref<StreetController> m_streetReference;
    engine::Ref<ObstacleController> obstacleController;
    float m_offset = 0.0f;
};
