/*
 * Computes repeatable 2D gradient noise from a fixed table, without any changing state.
 * PerlinNoise finds the cell around the point, hashes its four corners to gradients, takes the dot
 * product of each with the offset from its corner, and blends the four with smooth weights. Cell
 * numbers are reduced to 8 bits, so the pattern repeats every 256 cells along both axes.
 */
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine::Mathf {
namespace {

// Ken Perlin's reference permutation of 0..255.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Largest magnitude of 2D gradient noise with unit gradients is sqrt(2) / 2.
constexpr float kNoiseToUnit = 0.70710678f;

// The second lookup starts from the first one's result, so swapping x and y generally gives
// another value. The masks keep both indices within the table: a neighbour cell of 256 wraps to 0,
// matching the cell it stands for.
int Hash(int x, int y) { return kPermutation[(kPermutation[x & 255] + y) & 255]; }

// Dot of (dx, dy) with one of eight unit gradients, picked by the hash.
float Gradient(int hash, float dx, float dy) {
    // Brings the diagonal gradients to length 1, like the axis ones, so that no direction weighs
    // more.
    constexpr float kDiagonal = 0.70710678f;
    switch (hash & 7) {
        case 0: return dx;
        case 1: return -dx;
        case 2: return dy;
        case 3: return -dy;
        case 4: return (dx + dy) * kDiagonal;
        case 5: return (dx - dy) * kDiagonal;
        case 6: return (-dx + dy) * kDiagonal;
        default: return (-dx - dy) * kDiagonal;
    }
}

// Its slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
// Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float PerlinNoise(float x, float y) {
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // Only the low 8 bits of the cell matter; masking first keeps cell + 1 from overflowing.
    const int cellX = FloorToInt(floorX) & 255;
    // A cell of -1 becomes 255, so the pattern continues unbroken across zero.
    const int cellY = FloorToInt(floorY) & 255;
    const float dx = x - floorX;
    const float dy = y - floorY;

    const float n00 = Gradient(Hash(cellX, cellY), dx, dy);
    // Offsets are measured from the corner in question: with dx = 0.25 the right-hand corners see
    // -0.75.
    const float n10 = Gradient(Hash(cellX + 1, cellY), dx - 1.0f, dy);
    const float n01 = Gradient(Hash(cellX, cellY + 1), dx, dy - 1.0f);
    const float n11 = Gradient(Hash(cellX + 1, cellY + 1), dx - 1.0f, dy - 1.0f);

    const float u = Fade(dx);
    const float v = Fade(dy);
    // Blends along x on both edges of the cell, then along y between them. The weights already lie
    // in 0..1, so no clamping is needed here.
    const float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // Noise of 0 maps to 0.5, which is what a lattice point gives, since its offsets and weights
    // are zero. The clamp absorbs rounding past either end.
    return Clamp01(0.5f + 0.5f * noise / kNoiseToUnit);
}

}  // namespace engine::Mathf
