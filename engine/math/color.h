#pragma once

#include <cstdint>

namespace engine {

// Bytes per channel, as stored in images and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// Linear floats per channel, nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Interpolates every channel, t clamped to 0..1.
    static Color Lerp(const Color& a, const Color& b, float t);

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    Color32 ToColor32() const;
    static Color FromColor32(const Color32& color);

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
