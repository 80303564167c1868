/*
 * Pins Base64 to the standard padded alphabet with known pairs in both directions, round trips at
 * several lengths and malformed text that must decode to nullopt.
 */
#include "engine/io/base64.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(engine::Base64::Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(engine::Base64::Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    // 37 leaves remainder 1 when divided by 3, so the lengths 0, 37, 74 and on up to 222 cover
    // zero, one and two leftover bytes.
    for (std::size_t length = 0; length <= bytes.size(); length += 37) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(engine::Base64::Decode(engine::Base64::Encode(part)), part);
    }
}

TEST(Base64, RejectsMalformedText) {
    // "Zh==" and "Zm9=" have set bits in the part that decoding discards; accepting them would
    // give several texts for the same bytes.
    const char* const cases[] = {"Zg=", "Zg", "Z===", "====", "=Zg=", "Zg==Zg==", "Zh==", "Zm9=",
                                 "Zm 9", "Zm9v\n", "Zm9-", "Zm9_", "Zm\x80v"};
    for (const char* text : cases) EXPECT_EQ(engine::Base64::Decode(text), std::nullopt) << text;
}

}  // namespace
