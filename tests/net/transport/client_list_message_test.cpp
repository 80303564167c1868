/*
 * Checks the byte form of a client id list and the errors for bytes that do not fit it. Written
 * output is fed back to the reader, then a table of malformed inputs is run. The vectors handed to
 * the reader start with a stale id, which exposes a reader that appends or keeps old entries on
 * failure.
 */
#include "net/transport/client_list_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/codec/binary_writer.h"

namespace {

using KxMultiplayer::ReadClientList;
using KxMultiplayer::WireError;
using Bytes = std::vector<std::uint8_t>;
using Ids = std::vector<std::string>;

TEST(ClientListMessage, IsACountFollowedByTheIds) {
    Bytes out;
    KxMultiplayer::WriteClientList({"A", "z"}, out);
    EXPECT_EQ(out, (Bytes{0x02, 0x00, 0x00, 0x00, 0x01, 'A', 0x01, 'z'}));

    Ids ids{"stale"};
    EXPECT_EQ(ReadClientList(out, ids), WireError::None);
    EXPECT_EQ(ids, (Ids{"A", "z"}));
}

TEST(ClientListMessage, EmptyListRoundTrips) {
    Bytes out;
    KxMultiplayer::WriteClientList({}, out);
    Ids ids{"stale"};
    EXPECT_EQ(ReadClientList(out, ids), WireError::None);
    EXPECT_TRUE(ids.empty());
}

struct BadList {
    const char* name;
    Bytes bytes;
    WireError error;
};

class MalformedClientList : public ::testing::TestWithParam<BadList> {};

TEST_P(MalformedClientList, IsRefusedAndLeavesNoIds) {
    Ids ids{"stale"};
    EXPECT_EQ(ReadClientList(GetParam().bytes, ids), GetParam().error);
    EXPECT_TRUE(ids.empty());
}

// The count is four bytes, low byte first: 00 00 00 40 claims 1,073,741,824 ids with two bytes
// behind it. IdPastEnd has a plausible count of 2, yields "A", then meets a four-character id with
// one character left.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedClientList,
    ::testing::Values(BadList{"NoCount", {0x01, 0x00}, WireError::Truncated},
                      BadList{"NegativeCount", {0xFF, 0xFF, 0xFF, 0xFF}, WireError::BadLength},
                      BadList{"CountPastTheBytes", {0x00, 0x00, 0x00, 0x40, 0x01, 'A'}, WireError::BadLength},
                      BadList{"IdPastEnd", {0x02, 0x00, 0x00, 0x00, 0x01, 'A', 0x04, 'x'}, WireError::StringPastEnd}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
