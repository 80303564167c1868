/*
 * Shakes the camera with Perlin noise that fades to nothing over the given duration. The Shake
 * routine only computes an offset each frame, and LateUpdate turns it into a camera position on
 * top of the one stored by Awake. The two meet in m_shakeOffset, where zero means that LateUpdate
 * leaves the camera alone.
 */
#include "minigame/camera/camera_shaker.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace Zorvik::MiniGame {

namespace {
constexpr float kTimeSeedRange = 1000.0f;
constexpr float kAxisSeedRange = 32000.0f;
constexpr float kAmplitude = 0.5f;

// A noise sample moved from [0, 1] to [-1, 1].
float Centred(const float x, const float y) { return 2.0f * engine::Mathf::PerlinNoise(x, y) - 1.0f; }
}  // namespace

void CameraShaker::Awake() { m_originalPosition = transform().localPosition(); }

void CameraShaker::ShakeCamera(const float duration, const float magnitude, const float speed) {
    if (!enabled()) return;
    // Two routines would overwrite each other's m_shakeOffset, and the older one would end the
    // newer shake early.
    if (m_shake) StopCoroutine(m_shake);
    m_shake = StartCoroutine(Shake(duration, magnitude, speed));
}

engine::Routine CameraShaker::Shake(const float duration, const float magnitude, const float speed) {
    m_isShaking = true;
    float elapsed = 0.0f;
    const float seed = engine::Random::Range(-kTimeSeedRange, kTimeSeedRange);
    m_shakeOffset = engine::Vector3(0.0f);
    const float seedX = engine::Random::Range(-kAxisSeedRange, kAxisSeedRange);
    const float seedY = engine::Random::Range(-kAxisSeedRange, kAxisSeedRange);
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / duration;
        // The noise distance depends on t, not on seconds: speed 10 crosses 10 noise units whether
        // the shake lasts 1 s or 4 s.
        const float n = seed + t * speed;
        const float fade = (1.0f - t) * magnitude * kAmplitude;
        m_shakeOffset.x = Centred(seedX, n) * fade;
        m_shakeOffset.y = Centred(seedY, n) * fade;
        co_await engine::WaitForNextFrame();
    }
    m_shakeOffset = engine::Vector3(0.0f);
    // LateUpdate skips a zero offset, so the routine has to put the camera back itself.
    transform().SetLocalPosition(m_originalPosition);
    m_isShaking = false;
}

void CameraShaker::LateUpdate() {
    if (m_shakeOffset == engine::Vector3(0.0f)) return;
    const engine::Transform& camera = transform();
    transform().SetLocalPosition(m_originalPosition + m_shakeOffset.x * camera.right() + m_shakeOffset.y * camera.up());
}

}  // namespace Zorvik::MiniGame
