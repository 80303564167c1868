#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace Zorvik::MiniGame {

// A decaying noise shake on game time (it freezes while the game is paused). While it runs the
// camera's local position is pinned to where it was when the shaker was created, plus the
// offset along the camera's right and up axes. A disabled shaker refuses shakes.
class CameraShaker : public engine::Component {
    ENGINE_COMPONENT_NAMED(CameraShaker, "Zorvik.MiniGame.CameraShaker")
public:
    // Restarts the shake with new random seeds.
    void ShakeCamera(float duration, float magnitude, float speed);

    bool isShaking() const { return m_isShaking; }
    const engine::Vector3& shakeOffset() const { return m_shakeOffset; }
    const engine::Vector3& originalPosition() const { return m_originalPosition; }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Routine Shake(float duration, float magnitude, float speed);

    engine::Vector3 m_originalPosition{0.0f};
    engine::Vector3 m_shakeOffset{0.0f};
    engine::Coroutine m_shake;
    bool m_isShaking = false;
};

}  // namespace Zorvik::MiniGame
