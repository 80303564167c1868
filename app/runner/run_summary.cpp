/*
 * Boils a world down to a hash of its objects' positions and prints it with the frame count, seed,
 * time and scene.
 */
#include "run_summary.h"

#include <bit>
#include <cstdint>
#include <cstdio>

std::uint64_t PositionChecksum(engine::World& world, int& objects) {
    std::uint64_t hash = 1469598103934665603ull;
    world.ForEachLiveObject([&](engine::GameObject& object) {
        // Adds to the caller's count without resetting it, so callers start from zero.
        ++objects;
        const glm::vec3 position = object.transform().position();
        for (int i = 0; i < 3; ++i) {
            // The hash depends on visiting order and on exact bits: 0.0 and -0.0 give different
            // results.
            hash ^= std::bit_cast<std::uint32_t>(position[i]);
            hash *= 1099511628211ull;
        }
        return true;
    });
    return hash;
}

std::string RunSummary(engine::World& world, int seed) {
    int objects = 0;
    const std::uint64_t checksum = PositionChecksum(world, objects);
    char line[256];
    std::snprintf(line, sizeof line, "frames=%lld seed=%d time=%.3f scene=%s objects=%d checksum=%016llx",
                  world.time().frameCount, seed, world.time().time, world.activeScene().name().c_str(), objects,
                  static_cast<unsigned long long>(checksum));
    return line;
}
