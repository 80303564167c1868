/*
 * Pins the wire format of the binary codec by writing fields into a byte vector and reading them
 * back from that vector. A writer appends to the vector it was given, and a reader walks the same
 * bytes in order, so the reads must mirror the writes in type and sequence. Exact byte lists catch
 * a change that writer and reader would make together, which a plain round trip would miss. The
 * malformed inputs check the reader's error state, which is set by the first failure and then
 * kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "net/codec/binary_reader.h"
#include "net/codec/binary_writer.h"

namespace {

using KxMultiplayer::BinaryReader;
using KxMultiplayer::BinaryWriter;
using KxMultiplayer::WireError;
using Bytes = std::vector<std::uint8_t>;

TEST(BinaryCodec, FieldsAreLittleEndianIeeeAndOneByteBools) {
    Bytes out;
    BinaryWriter writer(out);
    writer.WriteUInt8(0xAB);
    writer.WriteBool(true);
    writer.WriteBool(false);
    writer.WriteInt16(-2);
    writer.WriteUInt32(0x01020304u);
    writer.WriteInt64(-1);
    writer.WriteFloat(1.0f);
    writer.WriteDouble(-2.0);

    // By field: AB; 01 and 00 for the bools; FE FF for -2; 04 03 02 01 for 0x01020304; eight FF
    // for -1; 00 00 80 3F for 1.0f; seven 00 and C0 for -2.0. That makes 29 bytes with no padding
    // or type tags between fields.
    const Bytes expected{0xAB, 0x01, 0x00, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(out, expected);

    BinaryReader reader(out);
    EXPECT_EQ(reader.ReadUInt8(), 0xAB);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt32(), 0x01020304u);
    EXPECT_EQ(reader.ReadInt64(), -1);
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), -2.0);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(BinaryCodec, ExtremeIntegersAndSpecialFloatsRoundTrip) {
    Bytes out;
    BinaryWriter writer(out);
    writer.WriteInt32(std::numeric_limits<std::int32_t>::min());
    writer.WriteUInt64(std::numeric_limits<std::uint64_t>::max());
    writer.WriteFloat(std::numeric_limits<float>::infinity());
    writer.WriteDouble(-0.0);

    BinaryReader reader(out);
    EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.ReadUInt64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(reader.ReadFloat(), std::numeric_limits<float>::infinity());
    const double negativeZero = reader.ReadDouble();
    // -0.0 == 0.0 holds, so equality alone would accept a lost sign; signbit tells the two zeros
    // apart.
    EXPECT_TRUE(negativeZero == 0.0 && std::signbit(negativeZero));
    EXPECT_TRUE(reader.ok());
}

// A text length and the exact prefix bytes expected in front of the text.
struct LengthCase {
    std::size_t length;
    Bytes prefix;
};

class StringLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StringLength, IsWrittenAsUnsignedLeb128AndReadBack) {
    const LengthCase& param = GetParam();
    const std::string text(param.length, 'x');
    Bytes out;
    // The temporary writer can go at once, because the bytes land in the caller's vector.
    BinaryWriter(out).WriteString(text);

    ASSERT_EQ(out.size(), param.prefix.size() + param.length);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(param.prefix.size())), param.prefix);
    // StringSize must count prefix and text together: for 128 characters that is 2 + 128 = 130.
    EXPECT_EQ(BinaryWriter::StringSize(param.length), out.size());

    BinaryReader reader(out);
    EXPECT_EQ(reader.ReadStringView(), text);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.remaining(), 0u);
}

// Lengths sit on the edges of the seven-bit groups, low group first, with the high bit meaning
// that another group follows. 127 still fits one byte and 128 needs two. 300 is 2 * 128 + 44, so
// it gives 0x2C with the high bit set, 0xAC, and then 0x02.
INSTANTIATE_TEST_SUITE_P(Lengths, StringLength,
                         ::testing::Values(LengthCase{0, {0x00}}, LengthCase{127, {0x7F}}, LengthCase{128, {0x80, 0x01}},
                                           LengthCase{300, {0xAC, 0x02}}, LengthCase{16384, {0x80, 0x80, 0x01}}));

TEST(BinaryCodec, Utf8TextKeepsItsBytes) {
    const std::string text = "ü日";
    Bytes out;
    BinaryWriter(out).WriteString(text);
    // The prefix counts bytes, not characters: in UTF-8 the two characters take 2 + 3 = 5 bytes.
    EXPECT_EQ(out.front(), text.size());
    EXPECT_EQ(BinaryReader(out).ReadString(), text);
}

struct BadCase {
    const char* name;
    Bytes bytes;
    WireError error;
};

class MalformedString : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedString, IsRefusedWithItsKind) {
    BinaryReader reader(GetParam().bytes);
    EXPECT_EQ(reader.ReadStringView(), "");
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.error(), GetParam().error);
}

// The last three cases mark the limit of the length. FF FF FF FF 0F is 4294967295, a valid 32-bit
// length that merely runs past the data, while 0x10 in the fifth group would set bit 32. A sixth
// group is refused as a bad length even though its value bits are all zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedString,
    ::testing::Values(BadCase{"Empty", {}, WireError::Truncated},
                      BadCase{"LengthCutShort", {0x80}, WireError::Truncated},
                      BadCase{"LengthPastEnd", {0x03, 'a', 'b'}, WireError::StringPastEnd},
                      BadCase{"HugeLength", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, WireError::StringPastEnd},
                      BadCase{"LengthOver32Bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x10}, WireError::BadLength},
                      BadCase{"SixLengthGroups", {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, WireError::BadLength}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BinaryCodec, FirstFailureSticksAndLaterReadsGiveZero) {
    const Bytes bytes{0x01, 0x02, 0x03, 0x02};
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadUInt32(), 0x02030201u);
    // The four-byte read used up the input, so this one fails and yields zero; the read after it
    // also gives zero and the error stays as it was.
    EXPECT_EQ(reader.ReadUInt16(), 0u);
    EXPECT_EQ(reader.error(), WireError::Truncated);
    EXPECT_EQ(reader.ReadUInt8(), 0u);
    EXPECT_EQ(reader.error(), WireError::Truncated);
}

TEST(BinaryCodec, TruthValueOtherThanZeroOrOneIsRefused) {
    const Bytes bytes{0x02};
    BinaryReader reader(bytes);
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.error(), WireError::BadBool);
}

TEST(BinaryCodec, ReadBytesChecksTheCount) {
    const Bytes bytes{1, 2, 3};
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadBytes(2).size(), 2u);
    // One byte is left of three, and a request for two returns an empty result instead of the
    // single byte.
    EXPECT_TRUE(reader.ReadBytes(2).empty());
    EXPECT_EQ(reader.error(), WireError::Truncated);
}

}  // namespace
