/*
 * Checks the encoding of a frame, its decoding and the size limit that both directions enforce.
 * Expected bytes are spelled out once, after which encoded frames are decoded, cut short or grown
 * by one byte. Short and malformed inputs are matched to an exact error kind, since callers can
 * tell the kinds apart.
 */
#include "net/transport/frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using KxMultiplayer::DecodeFrame;
using KxMultiplayer::EncodeFrame;
using KxMultiplayer::Frame;
using KxMultiplayer::FrameDecode;
using KxMultiplayer::WireError;
using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const Frame& frame) {
    Bytes out;
    EXPECT_TRUE(EncodeFrame(frame, out));
    return out;
}

// Strings carry a one-byte length here and the payload a two-byte length, low byte first, so 3 is
// written 03 00. The total is 2 + 5 + 3 + 2 + 3 = 15 bytes, which FrameSize must predict without
// encoding.
TEST(Frame, EncodesSenderDestinationIdLengthAndPayload) {
    const Bytes payload{0x2D, 0x00, 0xFF};
    const Bytes bytes = Encode({"A", "host", "id", payload});
    const Bytes expected{0x01, 'A', 0x04, 'h', 'o', 's', 't', 0x02, 'i', 'd', 0x03, 0x00, 0x2D, 0x00, 0xFF};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(KxMultiplayer::FrameSize({"A", "host", "id", payload}), expected.size());
}

TEST(Frame, DecodeGivesViewsOfTheFieldsAndIgnoresTrailingBytes) {
    const Bytes payload(36, 0x5A);
    Bytes bytes = Encode({"", "broadcast", "positionSyncA", payload});
    bytes.push_back(0x99);

    const FrameDecode decoded = DecodeFrame(bytes);
    ASSERT_EQ(decoded.error, WireError::None);
    EXPECT_EQ(decoded.frame.sender, "");
    EXPECT_EQ(decoded.frame.destination, "broadcast");
    EXPECT_EQ(decoded.frame.messageId, "positionSyncA");
    EXPECT_EQ(Bytes(decoded.frame.payload.begin(), decoded.frame.payload.end()), payload);
}

// The frame is 2 + 10 + 19 + 2 + 4 = 37 bytes, so cuts of 0 to 36 bytes are tried. The error kind
// is left open because it depends on the field in which the cut falls.
TEST(Frame, EveryTruncationOfAFrameIsRefused) {
    const Bytes payload{1, 2, 3, 4};
    const Bytes bytes = Encode({"B", "broadcast", "MultiplayerSession", payload});
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const FrameDecode decoded = DecodeFrame(std::span<const std::uint8_t>(bytes).first(size));
        EXPECT_NE(decoded.error, WireError::None) << "cut at " << size;
    }
}

struct TruncatedCase {
    const char* name;
    Bytes bytes;
    WireError error;
};

class TruncatedFrame : public ::testing::TestWithParam<TruncatedCase> {};

TEST_P(TruncatedFrame, IsRefusedWithItsKind) { EXPECT_EQ(DecodeFrame(GetParam().bytes).error, GetParam().error); }

// HalfALength has three empty strings and then one of the two payload length bytes.
// PayloadShorterThanLength announces 3 bytes and holds 1. MalformedLength must be told apart from
// SenderPastEnd: its string length cannot be read at all, while 05 is a readable length with too
// few characters behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TruncatedFrame,
    ::testing::Values(TruncatedCase{"Empty", {}, WireError::Truncated},
                      TruncatedCase{"SenderPastEnd", {0x05, 'A'}, WireError::StringPastEnd},
                      TruncatedCase{"NoMessageId", {0x01, 'A', 0x00}, WireError::Truncated},
                      TruncatedCase{"HalfALength", {0x00, 0x00, 0x00, 0x01}, WireError::Truncated},
                      TruncatedCase{"PayloadShorterThanLength", {0x00, 0x00, 0x00, 0x03, 0x00, 0x01}, WireError::Truncated},
                      TruncatedCase{"MalformedLength", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, WireError::BadLength}),
    [](const auto& info) { return std::string(info.param.name); });

// Zeros would otherwise decode as three empty strings and an empty payload with ignored trailing
// bytes, so only a check of the total size can refuse this input.
TEST(Frame, MoreBytesThanTheReceiveBufferAreRefused) {
    const Bytes bytes(Frame::kMaxSize + 1, 0);
    EXPECT_EQ(DecodeFrame(bytes).error, WireError::Oversized);
}

TEST(Frame, EncodeAcceptsAFullBufferAndRefusesOneByteMore) {
    // Header: sender, destination and id of one byte each (2 bytes per string) plus the length.
    const std::size_t header = 2 + 2 + 2 + 2;
    const Bytes fits(Frame::kMaxSize - header, 7);
    Bytes out;
    ASSERT_TRUE(EncodeFrame({"A", "B", "C", fits}, out));
    EXPECT_EQ(out.size(), Frame::kMaxSize);
    EXPECT_EQ(DecodeFrame(out).frame.payload.size(), fits.size());

    const Bytes tooBig(fits.size() + 1, 7);
    // The marker byte shows that a refused encode leaves the output as it was, with no
    // half-written header.
    Bytes refused{0x42};
    EXPECT_FALSE(EncodeFrame({"A", "B", "C", tooBig}, refused));
    EXPECT_EQ(refused, Bytes{0x42});
}

// Cut to sixteen bits, 65546 would become 10 and the frame would announce a ten-byte payload.
TEST(Frame, PayloadOverSixteenBitsIsRefusedInsteadOfWrapping) {
    const Bytes huge(65536 + 10, 1);
    Bytes out;
    EXPECT_FALSE(EncodeFrame({"A", "B", "C", huge}, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
