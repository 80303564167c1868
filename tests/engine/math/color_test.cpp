/*
 * Checks blending of float colours and their conversion to and from bytes, including out-of-range
 * channels.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;

TEST(Color, LerpBlendsEveryChannelWithClampedT) {
    const Color a{0.0f, 0.2f, 1.0f, 0.0f};
    const Color b{1.0f, 0.4f, 0.0f, 1.0f};
    const Color mid = Color::Lerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.3f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(Color::Lerp(a, b, 5.0f), b);
}

TEST(Color, ConvertsToBytesWithClampingAndRounding) {
    const Color c{1.0f, 0.5f, -0.3f, 2.0f};
    // 0.5 * 255 = 127.5 must round up to 128; truncation would give 127. The channels at -0.3 and
    // 2 clamp to 0 and 255.
    EXPECT_EQ(c.ToColor32(), (Color32{255, 128, 0, 255}));
    EXPECT_EQ((Color{0.2f, 0.0f, 1.0f, 1.0f}).ToColor32(), (Color32{51, 0, 255, 255}));
}

TEST(Color, BytesRoundTripExactly) {
    // Covers the whole byte range, since a conversion that truncated could lose one step for just
    // a few values.
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color32 c{byte, byte, byte, byte};
        EXPECT_EQ(Color::FromColor32(c).ToColor32(), c);
    }
    EXPECT_EQ(Color::FromColor32({255, 0, 255, 255}), (Color{1.0f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
