#pragma once

#include <limits>
#include <numbers>

// Scalar helpers with the engine's conventions: angles in degrees, Lerp clamps t, rounding
// is half to even, Sign(0) is 1.
namespace engine::Mathf {

inline constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float Rad2Deg = 180.0f / std::numbers::pi_v<float>;
// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);

// Steps current toward target by at most maxDelta, landing exactly on target.
float MoveTowards(float current, float target, float maxDelta);

// Wraps t into 0..length (negative t wraps from the top: Repeat(-1, 3) == 2).
float Repeat(float t, float length);
// Goes 0 -> length -> 0 as t goes 0 -> length -> 2 * length.
float PingPong(float t, float length);

// Half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
float Round(float value);
// The int conversions saturate at int's range; NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Equal within a relative tolerance of 1e-6 (and a tiny absolute one near zero).
bool Approximately(float a, float b);

// Shortest signed difference between two angles in degrees, -180..180.
float DeltaAngle(float current, float target);
// Interpolates angles in degrees along the shortest way, t clamped to 0..1.
float LerpAngle(float a, float b, float t);

// Critically damped approach of target that never overshoots it. currentVelocity is carried
// between calls; smoothTime is roughly the time to reach the target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

// Classic 2D gradient noise, deterministic, in 0..1 (0.5 on integer lattice points).
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
