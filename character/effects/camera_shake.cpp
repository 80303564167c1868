/*
 * Computes one shake's camera offset from its own clocks. Update advances the elapsed time and,
 * once Finish has started a fade, a second clock; Matrix scales six wobble channels by the
 * strength those clocks give. Ending only changes what IsDone reports, so the owner must poll it
 * and remove the object.
 */
#include "character/effects/camera_shake.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace {

// Far-apart noise rows, so the six channels wobble independently.
constexpr float kChannelRow[6] = {0.0f, 17.31f, 43.77f, 71.13f, 97.59f, 131.7f};
constexpr float kTwoPi = 6.2831853f;

}  // namespace

void CameraShake::Describe(engine::TypeBuilder<CameraShake>& type) {
    type.Field("curve", &CameraShake::m_curve)
        .Field("noise", &CameraShake::m_noise)
        .Field("moveExtents", &CameraShake::m_moveExtents)
        .Field("rotateExtents", &CameraShake::m_rotateExtents)
        .Field("speed", &CameraShake::m_speed)
        .Field("duration", &CameraShake::m_duration)
        .Field("fadeOutTime", &CameraShake::m_fadeOutTime);
}

void CameraShake::Update() {
    const float step = engine::Time::deltaTime();
    m_elapsed += step;
    if (!m_finishing) return;
    m_finishElapsed += step;
    if (m_finishElapsed >= m_fadeOutTime) m_finished = true;
}

void CameraShake::Finish(const bool immediate) {
    if (immediate || m_fadeOutTime <= 0.0f) {
        m_finished = true;
        return;
    }
    // A second call does not reset m_finishElapsed, so a running fade continues instead of
    // starting over.
    m_finishing = true;
}

bool CameraShake::IsDone() const { return m_finished || (m_duration > 0.0f && m_elapsed >= m_duration); }

float CameraShake::Strength() const {
    // At 0.1 s of a 0.4 s duration p is 0.25: EaseIn gives 0.0625, EaseOut 0.5625 and EaseInOut
    // about 0.71, which peaks at p = 0.5. Without a duration p stays 0.
    const float p = m_duration > 0.0f ? std::clamp(m_elapsed / m_duration, 0.0f, 1.0f) : 0.0f;
    float strength = 1.0f;
    switch (m_curve) {
        case ShakeCurve::Constant: break;
        case ShakeCurve::EaseIn: strength = p * p; break;
        case ShakeCurve::EaseOut: strength = (1.0f - p) * (1.0f - p); break;
        case ShakeCurve::EaseInOut: strength = std::sin(p * kTwoPi * 0.5f); break;
    }
    if (m_finishing && m_fadeOutTime > 0.0f) strength *= 1.0f - std::clamp(m_finishElapsed / m_fadeOutTime, 0.0f, 1.0f);
    return strength;
}

float CameraShake::Wobble(const int channel) const {
    const float t = m_elapsed * m_speed;
    const float row = kChannelRow[channel];
    if (m_noise == ShakeNoise::Sin) return std::sin(t + row);
    // Perlin noise can stray slightly outside 0..1, so it is clamped before it is mapped to -1..1:
    // 0.75 becomes 0.5.
    return std::clamp(engine::Mathf::PerlinNoise(row, t), 0.0f, 1.0f) * 2.0f - 1.0f;
}

glm::mat4 CameraShake::Matrix() const {
    const float strength = Strength();
    if (strength == 0.0f || m_finished) return glm::mat4(1.0f);
    const engine::Vector3 move = m_moveExtents * engine::Vector3(Wobble(0), Wobble(1), Wobble(2)) * strength;
    const engine::Vector3 turn = m_rotateExtents * engine::Vector3(Wobble(3), Wobble(4), Wobble(5)) * strength;
    // The turn is applied before the move, so the move itself is not rotated.
    return glm::translate(glm::mat4(1.0f), move) * glm::mat4_cast(engine::Quat::Euler(turn));
}
