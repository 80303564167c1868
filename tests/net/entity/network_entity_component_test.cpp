/*
 * Checks how network entities attach to a transport, filter its messages and decide who owns them.
 * An entity registers with the UNetwork in its world, which then holds it in a listener list while
 * the entity holds a reference back. The tests change one side, by unregistering, copying,
 * destroying or disconnecting, and look at what remains on the other. The last part runs the
 * synchronizer on a host and a client in two worlds joined by an in-memory network.
 */
#include "net/entity/network_entity_component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/net_test_peers.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "net/entity/game_state_synchronizer.h"
#include "net/register_types.h"
#include "net/transport/unetwork.h"
#include "platform/net/loopback_network.h"

namespace {

using test::Bytes;
using test::Role;

// A world with one transport and no open connection. The world is a member, so it exists before
// the constructor body creates the transport in it.
class NetworkEntityTest : public ::testing::Test {
protected:
    NetworkEntityTest() { network = world.CreateGameObject("Net")->AddComponent<UNetwork>(); }
    // Returns an entity that is not yet registered, so each test chooses when it joins the
    // listener list. The world owns the object; the pointer is good until that object is
    // destroyed.
    template <class T>
    T* MakeEntity(const std::string& messageId, const std::string& clientId = "") {
        T* const entity = world.CreateGameObject("Entity")->AddComponent<T>();
        entity->SetSharedMessageId(messageId);
        entity->SetClientId(clientId);
        return entity;
    }

    engine::World world;
    UNetwork* network = nullptr;
};

TEST_F(NetworkEntityTest, RegisteringTwiceLeavesOneEntry) {
    auto* const entity = MakeEntity<NetworkEntityComponent>("positionSyncA");
    entity->RegisterToNetwork();
    entity->RegisterToNetwork();
    EXPECT_EQ(entity->network(), network);
    EXPECT_EQ(entity->uNetwork(), network);
    EXPECT_EQ(network->listeners().size(), 1u);
}

TEST_F(NetworkEntityTest, UnregisteringLeavesTheListAndForgetsTheTransport) {
    auto* const entity = MakeEntity<NetworkEntityComponent>("x");
    // Unregistering before any registration must be harmless and leave the reference null.
    entity->UnregisterToNetwork();
    EXPECT_EQ(entity->network(), nullptr);
    entity->RegisterToNetwork();
    entity->UnregisterToNetwork();
    EXPECT_EQ(entity->network(), nullptr);
    EXPECT_TRUE(network->listeners().empty());
}

struct FilterCase {
    const char* sharedId;
    const char* messageId;
    bool takes;
};

// Combines the fixture with a parameter, so the same entity setup runs once for each id pair.
class EntityFilter : public NetworkEntityTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(EntityFilter, ComparesTheMessageIdOnly) {
    auto* const entity = MakeEntity<NetworkEntityComponent>(GetParam().sharedId);
    // The sender must not affect the answer, so each pair is tried with an empty, an ordinary and
    // an unknown sender.
    for (const char* sender : {"", "A", "unknown"}) {
        EXPECT_EQ(entity->FilterNetworkMessage(GetParam().messageId, sender), GetParam().takes);
    }
}

// The ids must match in full: "pickup" is a prefix of "pickupA" and is still refused. An empty
// shared id takes only an empty message id.
INSTANTIATE_TEST_SUITE_P(Cases, EntityFilter,
                         ::testing::Values(FilterCase{"pickupA", "pickupA", true}, FilterCase{"pickupA", "pickupB", false},
                                           FilterCase{"pickupA", "pickup", false}, FilterCase{"", "", true},
                                           FilterCase{"", "pickupA", false}));

TEST_F(NetworkEntityTest, OwnershipComparesTheLocalClientIdAndHoldsWithoutATransport) {
    auto* const entity = MakeEntity<NetworkEntityComponent>("x", "playerLocal");
    EXPECT_TRUE(entity->isOwnedByThisClient());
    entity->SetClientId("B");
    // Without a transport there is no local id to compare with, so even the foreign id "B" counts
    // as owned.
    EXPECT_TRUE(entity->isOwnedByThisClient());

    // As a local host the transport's own client id is "playerLocal", so after registration "B" is
    // no longer owned.
    network->SetIsHost(true);
    network->SetIsHostLocal(true);
    entity->RegisterToNetwork();
    EXPECT_FALSE(entity->isOwnedByThisClient());
    entity->SetClientId("playerLocal");
    EXPECT_TRUE(entity->isOwnedByThisClient());
}

TEST_F(NetworkEntityTest, CopyToCopiesTransportAndIds) {
    auto* const source = MakeEntity<NetworkEntityComponent>("mpColliderA", "A");
    source->RegisterToNetwork();
    auto* const copy = MakeEntity<NetworkEntityComponent>("");
    source->CopyTo(*copy);
    EXPECT_EQ(copy->network(), network);
    EXPECT_EQ(copy->clientId(), "A");
    EXPECT_EQ(copy->sharedMessageId(), "mpColliderA");
    // The copy has the transport reference but was not added to the list: only the source is a
    // listener.
    EXPECT_EQ(network->listeners().size(), 1u);
}

TEST_F(NetworkEntityTest, DestroyedEntityLeavesTheListAndDestroyedTransportReadsAsNone) {
    auto* const entity = MakeEntity<NetworkEntityComponent>("x");
    entity->RegisterToNetwork();
    // Destroying the entity must take it off the list, or the transport would keep a pointer to a
    // dead object.
    world.DestroyImmediate(&entity->gameObject());
    EXPECT_TRUE(network->listeners().empty());

    auto* const survivor = MakeEntity<NetworkEntityComponent>("y", "A");
    survivor->RegisterToNetwork();
    world.DestroyImmediate(&network->gameObject());
    // The opposite order: the transport goes first, and the survivor must read null instead of a
    // dangling pointer. It then counts as owned again, as for an entity that never registered.
    EXPECT_EQ(survivor->network(), nullptr);
    EXPECT_TRUE(survivor->isOwnedByThisClient());
    // Must do nothing harmful now that there is no transport to leave.
    survivor->UnregisterToNetwork();
}

TEST_F(NetworkEntityTest, ListenersEmptiedByTheTransportKeepTheirReference) {
    auto* const entity = MakeEntity<NetworkEntityComponent>("x");
    entity->RegisterToNetwork();
    network->ForceDisconnect();
    EXPECT_TRUE(network->listeners().empty());
    // Disconnecting clears only the transport's side, so a non-null network() does not prove that
    // the entity is still a listener.
    EXPECT_EQ(entity->network(), network);
}

TEST_F(NetworkEntityTest, RegisteredTypesKeepTheirFields) {
    net::RegisterTypes();
    const engine::TypeInfo* const base = engine::TypeRegistry::Instance().Find("NetworkEntityComponent");
    const engine::TypeInfo* const sync = engine::TypeRegistry::Instance().Find("GameStateSynchronizer");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(sync, nullptr);
    // The field is looked up through the synchronizer's own type entry, so it has to be reachable
    // from there and not just from the base entry.
    EXPECT_NE(sync->FindField("m_sharedMessageId"), nullptr);
    EXPECT_NE(engine::TypeRegistry::Instance().Find("UNetwork")->FindField("m_uiDebug"), nullptr);
}

// GameStateSynchronizer on a loopback host with one client.
class GameStateSynchronizerTest : public ::testing::Test {
protected:
    engine::World world;
    // Shared by the host and the client peer; this is what lets a connection from one world reach
    // a socket opened in the other.
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
};

TEST_F(GameStateSynchronizerTest, RegistersWhileItLivesAndOnlyAClientTakesItsFrames) {
    const auto host = test::MakeLoopbackPeer(world, Role::Host, medium);
    host->network->OpenSocket(7777);
    auto* const onHost = world.CreateGameObject("Sync")->AddComponent<GameStateSynchronizer>();
    onHost->SetSharedMessageId("gameState");
    // The test never calls RegisterToNetwork for the synchronizer: it has found the transport by
    // the end of this step.
    world.Step();
    EXPECT_EQ(onHost->network(), host->network);
    // One entry is the synchronizer and the other belongs to the peer setup, which is why one
    // remains after the synchronizer is destroyed at the end.
    EXPECT_EQ(host->network->listeners().size(), 2u);
    // The id matches, yet the host refuses: it does not take game state frames for itself.
    EXPECT_FALSE(onHost->FilterNetworkMessage("gameState", ""));

    // A second world gives the client's synchronizer its own transport to find, instead of the
    // host's.
    engine::World clientWorld;
    const auto client = test::MakeLoopbackPeer(clientWorld, Role::Client, medium);
    auto* const onClient = clientWorld.CreateGameObject("Sync")->AddComponent<GameStateSynchronizer>();
    onClient->SetSharedMessageId("gameState");
    client->network->Connect("127.0.0.1", 7777);
    clientWorld.Step();
    EXPECT_EQ(onClient->network(), client->network);
    EXPECT_TRUE(onClient->FilterNetworkMessage("gameState", "A"));
    EXPECT_FALSE(onClient->FilterNetworkMessage("other", "A"));

    world.DestroyImmediate(&onHost->gameObject());
    EXPECT_EQ(host->network->listeners().size(), 1u);
}

}  // namespace
