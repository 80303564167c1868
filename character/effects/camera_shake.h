#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// How a shake's strength runs over its duration.
enum class ShakeCurve { Constant = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
// What drives its wobble.
enum class ShakeNoise { Perlin = 0, Sin = 1 };

// One camera shake, made from a template and run by the camera-shake manager: an offset
// (moved by up to moveExtents, turned by up to rotateExtents degrees) that wobbles at `speed`
// under its curve. It is done when its duration has run (a duration of 0 or less runs until
// finished) or when a finish has faded it out over `fadeOutTime`.
class CameraShake : public engine::Component {
    ENGINE_COMPONENT(CameraShake)
public:
    static void Describe(engine::TypeBuilder<CameraShake>& type);

    void Update() override;

    // The current offset, to be multiplied into the camera's view.
    glm::mat4 Matrix() const;
    bool IsDone() const;
    // Immediately: done at once; else it fades out over fadeOutTime.
    void Finish(bool immediate);

    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    // Seconds it has run.
    float elapsed() const { return m_elapsed; }

private:
    // 0..1 strength from the curve and any finishing fade.
    float Strength() const;
    // -1..1 wobble of one channel.
    float Wobble(int channel) const;

    ShakeCurve m_curve = ShakeCurve::EaseOut;
    ShakeNoise m_noise = ShakeNoise::Perlin;
    engine::Vector3 m_moveExtents{0.1f, 0.1f, 0.0f};
    engine::Vector3 m_rotateExtents{1.0f, 1.0f, 2.0f};
    float m_speed = 20.0f;
    float m_duration = 0.4f;
    float m_fadeOutTime = 0.2f;
    float m_elapsed = 0.0f;
    float m_finishElapsed = 0.0f;
    bool m_finishing = false;
    bool m_finished = false;
};
