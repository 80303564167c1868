/*
 * Writes values with ByteWriter, compares the raw bytes and reads them back with ByteReader. Reads
 * return optionals, and the first failure makes the reader fail from then on. A string is stored
 * as a variable-length byte count followed by its bytes, so a bad count has to be caught before
 * the bytes are read.
 */
#include <gtest/gtest.h>

#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteStream, LengthsUseSevenBitGroups) {
    // Low groups come first and the top bit means that more follow. 300 is 2 x 128 + 44, so 44
    // (0x2C) is written as 0xAC, then 2.
    const std::pair<std::uint32_t, Bytes> cases[] = {{0, {0x00}},
                                                     {127, {0x7F}},
                                                     {128, {0x80, 0x01}},
                                                     {300, {0xAC, 0x02}},
                                                     {16384, {0x80, 0x80, 0x01}},
                                                     {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}};
    for (const auto& [value, encoded] : cases) {
        Bytes out;
        engine::ByteWriter(out).VarUInt(value);
        EXPECT_EQ(out, encoded) << value;
        engine::ByteReader in(out);
        EXPECT_EQ(in.VarUInt(), value);
        EXPECT_EQ(in.remaining(), 0u);
    }
}

TEST(ByteStream, MalformedInputFailsWithoutReadingPastTheEnd) {
    // Four groups fill 28 bits, so the fifth may hold only four more: 0x0F is its largest value
    // and 0x1F is too big.
    const Bytes cases[] = {
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // six groups
        {0xFF, 0xFF, 0xFF, 0xFF, 0x1F},        // more than 32 bits
        {0x80},                                // ends inside the length
        {0x05, 'a', 'b'},                      // string longer than the data
    };
    for (const Bytes& bytes : cases) {
        engine::ByteReader in(bytes);
        EXPECT_FALSE(in.String().has_value());
        EXPECT_TRUE(in.failed());
        EXPECT_FALSE(in.U8().has_value()) << "a failed reader stays failed";
    }
}

TEST(ByteStream, ValuesAreLittleEndianAndRoundTrip) {
    Bytes out;
    engine::ByteWriter writer(out);
    writer.Put<std::int32_t>(0x01020304);
    writer.Put<float>(1.5f);
    writer.Bool(true);
    writer.String("héllo");
    EXPECT_EQ((Bytes{out.begin(), out.begin() + 4}), (Bytes{0x04, 0x03, 0x02, 0x01}));
    engine::ByteReader in(out);
    EXPECT_EQ(in.Get<std::int32_t>(), 0x01020304);
    EXPECT_EQ(in.Get<float>(), 1.5f);
    EXPECT_EQ(in.U8(), 1);
    EXPECT_EQ(in.String(), "héllo");
    // The reads above have used up the data, so a further eight bytes cannot be read.
    EXPECT_FALSE(in.Get<std::int64_t>().has_value());
}

}  // namespace
