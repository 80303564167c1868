#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {
class Collider;
class Physics;
}  // namespace engine

// One point's street look-up (PathController::GetStreetAt) kept between frames: the floor
// colliders the downward probe met, nearest first. While the point's x and z stay the same
// and no floor collider has changed (the physics' version of the floor layer), a new look-up
// meets the same colliders in the same order, so only the street is read from them again.
struct StreetProbe {
    static constexpr std::size_t kKeptHits = 4;

    const engine::Physics* physics = nullptr;  // none while nothing is kept
    std::uint64_t version = 0;
    int mask = 0;
    float x = 0.0f;
    float z = 0.0f;
    bool trySphere = false;
    // The ray's hits, or the sphere's one hit when the ray met none. Read only while the
    // version holds: a collider that goes away changes it.
    std::size_t count = 0;
    std::array<const engine::Collider*, kKeptHits> hits{};
};
