#include "engine/core/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/world.h"

namespace engine {
namespace {

constexpr std::uint32_t kLowBits = (1u << 23) - 1;

// Uniform point in the unit ball of L dimensions, by rejection from the enclosing cube
// (no trigonometry, so results do not depend on the maths library).
template <glm::length_t L>
Vec<L> InsideUnitBall(RandomGenerator& random) {
    while (true) {
        Vec<L> point;
        for (glm::length_t i = 0; i < L; ++i) point[i] = random.Range(-1.0f, 1.0f);
        if (SqrMagnitude(point) <= 1.0f) return point;
    }
}

// A uniform direction: a point of the ball, not too near the centre, pushed onto the sphere.
template <glm::length_t L>
Vec<L> OnUnitSphereOf(RandomGenerator& random) {
    while (true) {
        const Vec<L> point = InsideUnitBall<L>(random);
        const float sqrLength = SqrMagnitude(point);
        if (sqrLength > 1e-8f) return point / std::sqrt(sqrLength);
    }
}

RandomGenerator& Shared() { return World::Current().random(); }

}  // namespace

RandomGenerator::RandomGenerator() { InitState(0); }

RandomGenerator::RandomGenerator(std::int32_t seed) { InitState(seed); }

void RandomGenerator::InitState(std::int32_t seed) {
    // Spread the seed over the four words with the Knuth multiplier used by Mersenne Twister
    // seeding; the words are never all zero.
    m_state[0] = static_cast<std::uint32_t>(seed);
    for (std::size_t i = 1; i < m_state.size(); ++i) m_state[i] = m_state[i - 1] * 1812433253u + 1u;
}

void RandomGenerator::SeedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32))));
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t t = m_state[0] ^ (m_state[0] << 11);
    m_state[0] = m_state[1];
    m_state[1] = m_state[2];
    m_state[2] = m_state[3];
    m_state[3] = m_state[3] ^ (m_state[3] >> 19) ^ t ^ (t >> 8);
    return m_state[3];
}

float RandomGenerator::ToUnit(std::uint32_t raw) {
    return static_cast<float>(raw & kLowBits) / static_cast<float>(kLowBits);
}

float RandomGenerator::value() { return ToUnit(NextUInt()); }

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float RandomGenerator::Range(float min, float maxInclusive) {
    // Weighted sum, so that 0 and 1 give exactly min and maxInclusive.
    const float t = value();
    const float low = std::min(min, maxInclusive);
    const float high = std::max(min, maxInclusive);
    return std::clamp((1.0f - t) * min + t * maxInclusive, low, high);
}

Vector2 RandomGenerator::insideUnitCircle() { return InsideUnitBall<2>(*this); }
Vector3 RandomGenerator::insideUnitSphere() { return InsideUnitBall<3>(*this); }
Vector3 RandomGenerator::onUnitSphere() { return OnUnitSphereOf<3>(*this); }

Quaternion RandomGenerator::rotation() {
    // A uniform point on the 4D unit sphere is a uniformly distributed rotation.
    const Vector4 q = OnUnitSphereOf<4>(*this);
    return Quaternion(q.w, q.x, q.y, q.z);
}

namespace Random {

void InitState(std::int32_t seed) { Shared().InitState(seed); }
float value() { return Shared().value(); }
int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
float Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }
Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
Vector3 insideUnitSphere() { return Shared().insideUnitSphere(); }
Vector3 onUnitSphere() { return Shared().onUnitSphere(); }
Quaternion rotation() { return Shared().rotation(); }

}  // namespace Random
}  // namespace engine
