/*
 * Blends colours channel by channel and converts between float channels and bytes.
 */
#include "engine/math/color.h"

#include "engine/math/mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the cast within a byte. A channel of 0.5 gives 127.5, a tie that rounds
    // to the even 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::FromColor32(const Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

}  // namespace engine
