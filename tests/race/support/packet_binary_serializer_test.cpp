/*
 * Checks the packet serializer, which holds an ordered list of named byte values and turns it into
 * a compact binary form and back. On the wire a 16-bit entry count comes first, then for each
 * entry the key with a 7-bit group length, a 16-bit value length and the value. The tests pin the
 * exact bytes, the round trip, the defaults for unreadable values, the limits of the 16-bit
 * fields, and that a packet which fails to parse changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../../support/log_capture.h"
#include "race/support/packet_binary_serializer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(PacketBinarySerializer, TypedValuesHaveTheirWireForm) {
    PacketBinarySerializer packet;
    ASSERT_TRUE(packet.Write("b", true));
    ASSERT_TRUE(packet.Write("i", std::int32_t{-2}));
    ASSERT_TRUE(packet.Write("f", 1.0f));
    // The accented letter takes two bytes in UTF-8, so the text is three bytes long and the value
    // four with its length prefix.
    ASSERT_TRUE(packet.Write("s", "hé"));
    const Bytes expected = {
        4, 0,                                          // four entries
        1, 'b', 1, 0, 1,                               // bool: one byte
        1, 'i', 4, 0, 0xFE, 0xFF, 0xFF, 0xFF,          // int: four bytes, little-endian
        1, 'f', 4, 0, 0x00, 0x00, 0x80, 0x3F,          // float: IEEE single
        1, 's', 4, 0, 3, 'h', 0xC3, 0xA9,              // string: 7-bit length and UTF-8 bytes
    };
    EXPECT_EQ(packet.Serialize(), expected);
}

TEST(PacketBinarySerializer, RoundTripKeepsEveryValueAndTheOrder) {
    PacketBinarySerializer sent;
    // 300 is 2 * 128 + 44, so the length is written as 0xAC 0x02: the low seven bits with the
    // continuation bit, then the rest.
    const std::string longKey(300, 'k');  // a key length of two 7-bit groups
    const Bytes raw(PacketBinarySerializer::kMaxValueBytes, 0xAB);
    sent.Write("flag", false);
    sent.Write("lap", std::numeric_limits<std::int32_t>::min());
    sent.Write("speed", -12.5f);
    // 200 is over 127, so this string's own length prefix needs two bytes too.
    sent.Write("name", std::string(200, 'n'));
    sent.Write(longKey, raw);
    sent.Write("empty", Bytes{});
    // The second write of "lap" must not move it behind "empty": it stays at index 1, where the
    // last expectation looks for it.
    sent.Write("lap", std::int32_t{3});  // replaces in place

    PacketBinarySerializer received;
    ASSERT_TRUE(received.Deserialize(sent.Serialize()));
    EXPECT_EQ(received.messages(), sent.messages());
    EXPECT_FALSE(received.ReadBool("flag", true));
    EXPECT_EQ(received.ReadInt32("lap", 0), 3);
    EXPECT_FLOAT_EQ(received.ReadFloat("speed", 0.0f), -12.5f);
    EXPECT_EQ(received.ReadString("name", ""), std::string(200, 'n'));
    EXPECT_EQ(Of(*received.Read(longKey)), raw);
    ASSERT_TRUE(received.Read("empty").has_value());
    EXPECT_TRUE(received.Read("empty")->empty());
    EXPECT_EQ(received.messages()[1].first, "lap") << "a replaced key keeps its place";
}

TEST(PacketBinarySerializer, AbsentOrUndecodableValuesReadAsTheDefault) {
    PacketBinarySerializer packet;
    packet.Write("byte", Bytes{7});
    // The prefix announces five bytes but one follows, so reading it as a string has to fall back
    // to the default.
    packet.Write("badString", Bytes{5, 'a'});
    EXPECT_FALSE(packet.Read("missing").has_value());
    EXPECT_FALSE(packet.Exists("missing"));
    EXPECT_EQ(packet.ReadInt32("missing", 9), 9);
    EXPECT_EQ(packet.ReadInt32("byte", 9), 9) << "one byte is no int";
    EXPECT_FLOAT_EQ(packet.ReadFloat("byte", 2.0f), 2.0f);
    EXPECT_EQ(packet.ReadString("badString", "dflt"), "dflt") << "the length runs past the value";
    // A byte other than 0 reads as true, here 7, so the false default is not used.
    EXPECT_TRUE(packet.ReadBool("byte", false));
    EXPECT_TRUE(packet.ReadBool("missing", true));
}

TEST(PacketBinarySerializer, DeleteAndClear) {
    PacketBinarySerializer packet;
    packet.Write("a", 1.0f);
    packet.Write("b", 2.0f);
    EXPECT_TRUE(packet.Delete("a"));
    EXPECT_FALSE(packet.Delete("a"));
    EXPECT_FALSE(packet.Exists("a"));
    EXPECT_TRUE(packet.Exists("b"));
    packet.Clear();
    // An empty packet is still two bytes long, as the entry count is written even when it is zero.
    EXPECT_EQ(packet.Serialize(), (Bytes{0, 0}));
}

TEST(PacketBinarySerializer, ValuesAndEntriesBeyondTheSixteenBitFieldsAreRefused) {
    test::LogCapture log;
    PacketBinarySerializer packet;
    EXPECT_FALSE(packet.Write("big", Bytes(PacketBinarySerializer::kMaxValueBytes + 1)));
    // 65,535 needs three 7-bit groups, so the value would be 65,538 bytes long although the text
    // alone would fit.
    EXPECT_FALSE(packet.Write("text", std::string(PacketBinarySerializer::kMaxValueBytes, 't')))
        << "the string's length prefix takes it over the limit";
    EXPECT_FALSE(packet.Exists("big"));
    EXPECT_TRUE(log.Contains("value over 65535 bytes"));

    packet.Write("kept", std::int32_t{1});
    EXPECT_FALSE(packet.Write("kept", Bytes(PacketBinarySerializer::kMaxValueBytes + 1)));
    EXPECT_EQ(packet.ReadInt32("kept", 0), 1) << "a refused value leaves the old one";

    // "kept" is already held, so the loop adds the keys "1" to "65534" and brings the packet to
    // exactly 65,535 entries, the most a 16-bit count can state.
    for (std::size_t i = packet.messages().size(); i < PacketBinarySerializer::kMaxEntries; ++i) {
        ASSERT_TRUE(packet.Write(std::to_string(i), Bytes{}));
    }
    EXPECT_FALSE(packet.Write("one more", true));
    EXPECT_TRUE(packet.Write("kept", std::int32_t{2})) << "replacing needs no new entry";
    const Bytes wire = packet.Serialize();
    EXPECT_EQ(wire[0], 0xFF);
    EXPECT_EQ(wire[1], 0xFF);

    PacketBinarySerializer full;
    ASSERT_TRUE(full.Deserialize(wire));
    // The wire packet is valid by itself, as the read into an empty target shows. It is the sum
    // with the entry already held that goes over the limit, and the target then keeps its one
    // entry.
    PacketBinarySerializer other;
    other.Write("extra", true);
    EXPECT_FALSE(other.Deserialize(wire)) << "merged, it would hold 65,536 entries";
    EXPECT_EQ(other.messages().size(), 1u);
}

TEST(PacketBinarySerializer, ABadPacketKeepsNothingAndFails) {
    PacketBinarySerializer source;
    source.Write("a", std::int32_t{5});
    source.Write("bb", "text");
    const Bytes good = source.Serialize();
    // Each row breaks off or misstates one field of the layout, in the order in which the fields
    // are read.
    const struct {
        const char* name;
        Bytes packet;
    } cases[] = {
        {"empty", {}},
        {"half a count", {1}},
        {"count without entries", {1, 0}},
        {"key length past the end", {1, 0, 9, 'a'}},
        {"no value length", {1, 0, 1, 'a'}},
        {"half a value length", {1, 0, 1, 'a', 4}},
        {"value past the end", {1, 0, 1, 'a', 4, 0, 1, 2, 3}},
        {"key length over five groups", {1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"second entry cut", Bytes(good.begin(), good.end() - 1)},
        {"count above the entries", [&] {
             // The good packet holds two entries, so a count of three sends the reader past its
             // end.
             Bytes more = good;
             more[0] = 3;
             return more;
         }()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        PacketBinarySerializer target;
        // An entry held beforehand makes a partial read visible: anything kept from the bad packet
        // would raise the size above one.
        target.Write("held", true);
        EXPECT_FALSE(target.Deserialize(row.packet));
        ASSERT_EQ(target.messages().size(), 1u);
        EXPECT_TRUE(target.ReadBool("held", false));
    }
}

TEST(PacketBinarySerializer, DeserializeAddsToWhatIsHeldAndTheLastOfATwiceReadKeyWins) {
    // Two entries with the same key "k", holding 1 and then 2, followed by a stray byte. The value
    // {9, 9} held before is replaced as well, so the result has two entries and not three or four.
    const Bytes twice = {2, 0, 1, 'k', 1, 0, 1, 1, 'k', 1, 0, 2, 0xEE};
    PacketBinarySerializer target;
    target.Write("held", true);
    target.Write("k", Bytes{9, 9});
    ASSERT_TRUE(target.Deserialize(twice)) << "bytes after the last entry are not read";
    ASSERT_EQ(target.messages().size(), 2u);
    EXPECT_TRUE(target.ReadBool("held", false));
    EXPECT_EQ(Of(*target.Read("k")), (Bytes{2}));
}

}  // namespace
