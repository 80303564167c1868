#pragma once

#include <array>
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// A seeded xorshift128 stream. Every result is computed with integer and correctly rounded
// float arithmetic only, so a seed gives the same sequence to the bit on every platform.
class RandomGenerator {
public:
    // Seeded with 0 until told otherwise.
    RandomGenerator();
    explicit RandomGenerator(std::int32_t seed);

    void InitState(std::int32_t seed);
    // Seeds from the system clock, for streams that should differ between runs.
    void SeedFromClock();

    // The raw 32-bit output.
    std::uint32_t NextUInt();
    // Real in 0..1, both ends included.
    float value();
    // Integer in min..maxExclusive - 1; min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Real in min..maxInclusive, both ends included.
    float Range(float min, float maxInclusive);

    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    // Uniformly distributed over all rotations.
    Quaternion rotation();

    // The mapping behind value(): the low 23 bits of raw over 2^23 - 1, so 0 and 1 both occur.
    static float ToUnit(std::uint32_t raw);

private:
    std::array<std::uint32_t, 4> m_state{};
};

// The stream of the current world (World::random) that game code draws from; main thread only.
namespace Random {

void InitState(std::int32_t seed);
float value();
int Range(int min, int maxExclusive);
float Range(float min, float maxInclusive);
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
Quaternion rotation();

}  // namespace Random
}  // namespace engine
