/*
 * Checks how clients keep their list of connected ids up to date from the host's messages. Two
 * clients are connected first and know only themselves; single announcements or a complete list
 * then add and remove others. Host calls take effect on the clients after a world step, and the
 * entities record the resulting events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/loopback_fixture.h"

namespace {

using test::LoopbackNetTest;
using Ids = std::vector<std::string>;

class UNetworkClientList : public LoopbackNetTest {
protected:
    void SetUp() override {
        LoopbackNetTest::SetUp();
        ConnectTwo();
    }
    // Tells each client of the other, as the session messages would.
    void Introduce() {
        // Both ids are announced, so a client also hears its own. That one is already in its list
        // and must not raise a second event.
        host->network->SendPeerClientConnection(a->id());
        host->network->SendPeerClientConnection(b->id());
        world.Step();
    }
};

TEST_F(UNetworkClientList, PeerConnectionAnnouncesAnUnknownIdOnce) {
    Introduce();
    EXPECT_EQ(a->network->connectedClients(), (Ids{a->id(), b->id()}));
    EXPECT_EQ(b->network->connectedClients(), (Ids{b->id(), a->id()}));
    EXPECT_EQ(a->entity.connected, (Ids{a->id(), b->id()}));

    Introduce();
    EXPECT_EQ(a->entity.connected.size(), 2u);
}

TEST_F(UNetworkClientList, PeerDisconnectionRemovesAKnownIdOnly) {
    Introduce();
    const std::string gone = b->id();
    host->network->SendPeerClientDisconnection(gone);
    // No client has the id "?", so this message must pass without a disconnected event.
    host->network->SendPeerClientDisconnection("?");
    world.Step();
    EXPECT_EQ(a->network->connectedClients(), Ids{a->id()});
    EXPECT_EQ(a->entity.disconnected, Ids{gone});
}

TEST_F(UNetworkClientList, DepartureSendsTheListAndTheRemainingClientDropsExactlyTheDepartedId) {
    Introduce();
    // The id is copied first because Disconnect clears it on the client.
    const std::string departed = b->id();
    b->network->Disconnect();
    world.Step();

    EXPECT_EQ(host->network->connectedClients(), Ids{a->id()});
    EXPECT_EQ(host->entity.disconnected, Ids{departed});
    EXPECT_EQ(a->network->connectedClients(), Ids{a->id()});
    EXPECT_EQ(a->entity.disconnected, Ids{departed});
}

TEST_F(UNetworkClientList, ListAfterADepartureAnnouncesIdsTheClientDidNotKnow) {
    auto c = MakeClient();
    ASSERT_TRUE(StepUntil([&] { return !c->id().empty(); }));
    // The two remaining clients were not introduced to each other, nor to the third. The list sent
    // on its departure teaches them about each other, and nothing is reported as gone because the
    // departed id was unknown to them. New ids are appended behind the client's own, so the two
    // lists differ in order.
    c->network->Disconnect();
    world.Step();

    EXPECT_EQ(a->network->connectedClients(), (Ids{a->id(), b->id()}));
    EXPECT_EQ(a->entity.connected, (Ids{a->id(), b->id()}));
    EXPECT_TRUE(a->entity.disconnected.empty());
    EXPECT_EQ(b->network->connectedClients(), (Ids{b->id(), a->id()}));
}

}  // namespace
