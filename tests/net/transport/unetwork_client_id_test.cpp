/*
 * Checks how the host draws a one-character client id, records it and sends it to the client, and
 * what both sides report afterwards. The clock millisecond and the random seed are pinned, so a
 * second generator with the same seed can predict the host's draws. Ids are handed out while the
 * world steps; before that a client is connected but has no id. Occupying ids through SetClient
 * forces the redraw and the exhausted case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loopback_fixture.h"
#include "engine/core/random.h"
#include "net/transport/net_ids.h"
#include "support/log_capture.h"

namespace {

using test::LoopbackNetTest;
using test::Role;
using KxMultiplayer::NetIds::kClientIdAlphabet;

class UNetworkClientIds : public LoopbackNetTest {
protected:
    // The id a draw gives at the pinned millisecond with the next value of `stream`.
    static std::string Draw(engine::RandomGenerator& stream) {
        // This mirrors the host's formula and must change with it. For example, a millisecond of
        // 500 and a random value of 20 give 520 % 62 = 24, the index into the alphabet. Calls
        // advance the stream, so they must be made in the order of the host's draws.
        const int index = (kMillisecond + stream.Range(0, 62)) % 62;
        return std::string(1, kClientIdAlphabet[static_cast<std::size_t>(index)]);
    }
};

struct RoleCase {
    Role role;
    const char* localId;
};

// No connection is made here, so the local id can come from the role alone: the local host has a
// fixed one, while host and client report an empty string.
class UnconnectedLocalId : public LoopbackNetTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(UnconnectedLocalId, FollowsTheRoleFlags) {
    const auto peer = test::MakeLoopbackPeer(world, GetParam().role, medium);
    EXPECT_EQ(peer->network->localClientId(), GetParam().localId);
    EXPECT_FALSE(peer->network->isConnected());
}

INSTANTIATE_TEST_SUITE_P(Roles, UnconnectedLocalId,
                         ::testing::Values(RoleCase{Role::LocalHost, "playerLocal"}, RoleCase{Role::Host, ""},
                                           RoleCase{Role::Client, ""}));

TEST_F(UNetworkClientIds, HostDrawsFromClockAndRandomAndLogsEachStep) {
    engine::RandomGenerator stream(kSeed);
    const std::string expected = Draw(stream);
    host = MakeHost();
    a = MakeClient();
    // Capturing starts after both peers are made, so the first lines belong to the step in which
    // the host accepts the client.
    const test::LogCapture log;
    world.Step();

    ASSERT_EQ(host->network->connectedClients(), std::vector<std::string>{expected});
    const int connection = host->network->GetClientConnectionId(expected);
    const std::string n = std::to_string(connection);
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) lines.push_back(line.text);
    // The first six lines are compared in full, order and trailing spaces included. The client's
    // own lines follow later in the same log and are searched for separately.
    const std::vector<std::string> hostLines(lines.begin(), lines.begin() + 6);
    EXPECT_EQ(hostLines, (std::vector<std::string>{"Client connected: " + n, "Generating new client id...",
                                                   "New client id: " + expected,
                                                   "Setting client id for " + n + " : " + expected + " ",
                                                   "Sending client id for " + n + " : " + expected + " ",
                                                   "Result: 24"}));
    EXPECT_TRUE(log.Contains("URealtimeNetwork.OnClientIdReceived"));
    EXPECT_EQ(host->network->GetClient(connection), expected);
    // Lookups that find nothing have fixed answers: "unknown" for a connection and -1 for an id.
    EXPECT_EQ(host->network->GetClient(connection + 100), "unknown");
    EXPECT_EQ(host->network->GetClientConnectionId("?"), -1);
}

TEST_F(UNetworkClientIds, ClientTakesTheReceivedIdAsItsFirstEntryAndAnnouncesIt) {
    engine::RandomGenerator stream(kSeed);
    const std::string expected = Draw(stream);
    host = MakeHost();
    a = MakeClient();
    // Being connected and having an id are separate states. The link is up at once, while the id
    // stays empty until the host's message is handled in the step.
    EXPECT_TRUE(a->network->isConnected());
    EXPECT_EQ(a->id(), "");
    world.Step();

    EXPECT_EQ(a->id(), expected);
    EXPECT_EQ(a->network->connectedClients(), std::vector<std::string>{expected});
    EXPECT_EQ(a->entity.connected, std::vector<std::string>{expected});
    // The internal message never reaches an entity.
    EXPECT_TRUE(a->entity.received.empty());
}

TEST_F(UNetworkClientIds, HostRedrawsUntilTheIdIsUnused) {
    engine::RandomGenerator stream(kSeed);
    const std::string first = Draw(stream);
    const std::string second = Draw(stream);
    // If both draws were equal, the host would need a third one and the count below would be wrong
    // for a reason unrelated to the transport.
    ASSERT_NE(first, second) << "pick a seed whose first two draws differ";
    host = MakeHost();
    // Connection 99 has no peer behind it; the entry merely occupies the id that the host will
    // draw first.
    ASSERT_TRUE(host->network->SetClient(99, first));
    a = MakeClient();
    const test::LogCapture log;
    world.Step();

    int draws = 0;
    for (const auto& line : log.lines()) draws += line.text == "Generating new client id..." ? 1 : 0;
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(a->id(), second);
}

TEST_F(UNetworkClientIds, TwoClientsGetDistinctIdsListedOnTheHost) {
    ConnectTwo();
    EXPECT_NE(a->id(), b->id());
    EXPECT_EQ(host->network->connectedClients(), (std::vector<std::string>{a->id(), b->id()}));
    // Each client knows only itself until it is told of others.
    EXPECT_EQ(a->network->connectedClients(), std::vector<std::string>{a->id()});
    EXPECT_EQ(b->network->connectedClients(), std::vector<std::string>{b->id()});
}

TEST_F(UNetworkClientIds, SetClientRefusesADuplicateIdButRemapsTheConnection) {
    host = MakeHost();
    const test::LogCapture log;
    EXPECT_TRUE(host->network->SetClient(5, "Q"));
    // The false result concerns the list of ids, which keeps a single "Q". The connection table is
    // written all the same, so connection 6 now answers "Q" as well. Callers cannot read false as
    // "nothing changed".
    EXPECT_FALSE(host->network->SetClient(6, "Q"));
    EXPECT_TRUE(log.Contains("Tried to add duplicate ConnectionClientId!!"));
    EXPECT_EQ(host->network->connectedClients(), std::vector<std::string>{"Q"});
    EXPECT_EQ(host->network->GetClient(6), "Q");
}

TEST_F(UNetworkClientIds, ConnectionIsRefusedWhenEveryIdIsTaken) {
    host = MakeHost();
    // Adding the letter's code gives the entries distinct connection numbers, such as 1065 for
    // 'A'.
    for (const char letter : kClientIdAlphabet) host->network->SetClient(1000 + letter, std::string(1, letter));
    test::RawClient late(medium, kPort);
    const test::LogCapture log;
    world.Step();
    late.Drain();

    EXPECT_EQ(host->network->connectedClients().size(), kClientIdAlphabet.size());
    EXPECT_TRUE(late.id.empty());
    EXPECT_TRUE(log.Contains("every client id is in use"));
    // Exhaustion must be detected before the first draw. With no free id left, redrawing until one
    // is unused would not end.
    EXPECT_FALSE(log.Contains("Generating new client id..."));
}

}  // namespace
