/*
 * Mixes each byte into an unsigned 32-bit value, because unsigned overflow wraps while signed
 * overflow is undefined.
 */
#include "engine/animation/animator_hash.h"

#include <cstdint>

namespace engine {

int AnimatorStringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace engine
