/*
 * Checks how the transport reacts to malformed frames, wrong senders, internal messages from
 * clients and sends it cannot carry out. A raw client shares the loopback medium with a real host
 * and can send bytes that a normal peer would not produce. Packets are queued first and handled
 * when the world steps, so the checks follow the steps. Logs are captured after the setup, which
 * keeps connection messages out of the warning counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loopback_fixture.h"
#include "net/transport/net_ids.h"
#include "support/log_capture.h"

namespace {

using test::Bytes;
using test::LoopbackNetTest;
namespace NetIds = KxMultiplayer::NetIds;

class UNetworkBadInput : public LoopbackNetTest {
protected:
    // The host must exist before the raw client connects. One step lets it accept the connection
    // and send an id, and Drain reads that id into raw->id. Without it the raw client could not
    // send frames under its own name.
    void SetUp() override {
        LoopbackNetTest::SetUp();
        host = MakeHost();
        raw = std::make_unique<test::RawClient>(medium, kPort);
        world.Step();
        raw->Drain();
        ASSERT_FALSE(raw->id.empty());
    }
    // Tests compare this with an exact number, so a repeated warning fails them even when the
    // expected text is present.
    int Warnings(const test::LogCapture& log) const {
        int count = 0;
        for (const auto& line : log.lines()) count += line.level == engine::LogLevel::Warning ? 1 : 0;
        return count;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.Step();
    }

    std::unique_ptr<test::RawClient> raw;
};

TEST_F(UNetworkBadInput, MalformedFramesAreDiscardedAndEachKindIsLoggedOnce) {
    const test::LogCapture log;
    // The empty packet and the one announcing 9 payload bytes but holding 1 are both "shorter than
    // its fields". With the oversized packets below, ten bad packets of five shapes therefore give
    // four warnings.
    const std::vector<Bytes> bad{{}, {0x05, 'A'}, {0x00, 0x00, 0x00, 0x09, 0x00, 1}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    for (int round = 0; round < 2; ++round) {
        for (const Bytes& bytes : bad) raw->SendBytes(bytes);
    }
    raw->SendBytes(Bytes(KxMultiplayer::Frame::kMaxSize + 1, 0));
    raw->SendBytes(Bytes(KxMultiplayer::Frame::kMaxSize + 1, 0));
    // A valid frame at the end shows that the discarded ones did not stop reception.
    raw->SendFrame({raw->id, "host", "after", Bytes({1})});
    StepFrames(12);

    EXPECT_EQ(host->entity.messageIds(), std::vector<std::string>{"after"});
    EXPECT_TRUE(log.Contains("Discarded a frame: shorter than its fields"));
    EXPECT_TRUE(log.Contains("Discarded a frame: string length past the end"));
    EXPECT_TRUE(log.Contains("Discarded a frame: malformed length"));
    EXPECT_TRUE(log.Contains("Discarded a frame: larger than the receive buffer"));
    EXPECT_EQ(Warnings(log), 4);
}

TEST_F(UNetworkBadInput, HostDiscardsAFrameWhoseSenderIsNotItsConnection) {
    a = MakeClient();
    world.Step();
    ASSERT_FALSE(a->id().empty());
    const test::LogCapture log;
    // The sender is an id the host knows, but it belongs to another connection. Checking that the
    // id exists would not be enough; it has to match the connection the bytes came from.
    raw->SendFrame({a->id(), "broadcast", "spoof", Bytes({1})});
    StepFrames(3);

    EXPECT_TRUE(host->entity.received.empty());
    EXPECT_TRUE(a->entity.received.empty());
    EXPECT_TRUE(log.Contains("sender is not the id of its connection"));
}

TEST_F(UNetworkBadInput, HostNeitherHandlesNorRelaysInternalMessagesFromClients) {
    a = MakeClient();
    world.Step();
    const std::vector<std::string> before = a->network->connectedClients();
    // Four zero bytes are a well-formed list with a count of 0. If the host relayed it, the other
    // client would be told that nobody is connected, so comparing its list before and after
    // reveals a relay.
    std::vector<std::uint8_t> emptyList{0, 0, 0, 0};
    const test::LogCapture log;
    raw->SendFrame({raw->id, "broadcast", NetIds::kConnectedClientList, emptyList});
    raw->SendFrame({raw->id, "host", NetIds::kSendClientId, Bytes({1, 'Q'})});
    StepFrames(4);

    EXPECT_EQ(a->network->connectedClients(), before);
    EXPECT_EQ(host->network->connectedClients().size(), 2u);
    EXPECT_TRUE(host->entity.received.empty());
    EXPECT_TRUE(log.Contains("internal message sent by a client"));
}

TEST_F(UNetworkBadInput, SendRefusesAFrameOverTheBufferAndLogsOnce) {
    // The host sends with an empty sender, so the header is measured that way. A payload of
    // kMaxSize - header fills the frame exactly, and Send returns the full frame size. One byte
    // more returns 0.
    const std::size_t header = KxMultiplayer::FrameSize({"", raw->id, "big", {}});
    const Bytes fits(KxMultiplayer::Frame::kMaxSize - header, 1);
    EXPECT_EQ(host->network->Send("big", fits, true, raw->id), static_cast<int>(KxMultiplayer::Frame::kMaxSize));

    const test::LogCapture log;
    const Bytes tooBig(fits.size() + 1, 1);
    EXPECT_EQ(host->network->Send("big", tooBig, true, raw->id), 0);
    EXPECT_EQ(host->network->Send("big", Bytes(70000, 1), true, raw->id), 0);
    EXPECT_EQ(Warnings(log), 1);
    EXPECT_TRUE(log.Contains("the frame exceeds the receive buffer"));
}

// A client's id arrives one step after it connects. Until then Send returns 0, and the second
// refusal adds no warning; after the step the same kind of call succeeds.
TEST_F(UNetworkBadInput, ClientSendsNothingBeforeItsIdArrives) {
    a = MakeClient();
    const test::LogCapture log;
    EXPECT_EQ(a->network->Send("early", Bytes({1}), true, "host"), 0);
    EXPECT_EQ(a->network->Send("early", Bytes({1}), true, "host"), 0);
    EXPECT_EQ(Warnings(log), 1);
    world.Step();
    EXPECT_GT(a->network->Send("late", Bytes({1}), true, "host"), 0);
}

TEST_F(UNetworkBadInput, MalformedInternalMessageOnAClientIsDiscarded) {
    // A client trusts only its host, so the host's socket is the one that misbehaves here.
    a = MakeClient();
    world.Step();
    const test::LogCapture log;
    // This list claims 5 ids with one byte behind the count, and the next message claims a
    // nine-character id with no characters. Both are discarded without touching the known ids, and
    // together they log one warning.
    host->network->Send(NetIds::kConnectedClientList, Bytes({0x05, 0, 0, 0, 1}), true, a->id());
    host->network->Send(NetIds::kPeerClientConnection, Bytes({0x09}), true, a->id());
    world.Step();

    EXPECT_EQ(a->network->connectedClients(), std::vector<std::string>{a->id()});
    EXPECT_TRUE(a->entity.disconnected.empty());
    EXPECT_TRUE(log.Contains("malformed internal message"));
    EXPECT_EQ(Warnings(log), 1);
}

}  // namespace
