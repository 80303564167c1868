#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "../support/loopback_fixture.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "run/rules/game_rules.h"

namespace {

using test::Bytes;

// A race host and two clients, each in a world of its own with its own network object, rules
// and random stream, on one loopback network; the worlds are stepped interleaved.
class WorldsRace : public test::LoopbackNetTest {
protected:
    static constexpr std::array<std::int32_t, 2> kClientSeeds{21, 22};

    void SetUp() override {
        LoopbackNetTest::SetUp();
        host = MakeHost();
        hostRules = AddRules(world);
        for (std::size_t i = 0; i < clients.size(); ++i) {
            clientWorlds[i].random().InitState(kClientSeeds[i]);
            clients[i] = test::MakeLoopbackPeer(clientWorlds[i], test::Role::Client, medium);
            clients[i]->network->Connect("127.0.0.1", kPort);
            clientRules[i] = AddRules(clientWorlds[i]);
        }
        ASSERT_TRUE(StepAllUntil([this] { return !clients[0]->id().empty() && !clients[1]->id().empty(); }));
    }
    static GameRules* AddRules(engine::World& owner) {
        GameRules* const rules = owner.CreateGameObject("Rules")->AddComponent<GameRules>();
        rules->Initialize();
        return rules;
    }
    void StepAll() {
        world.Step();
        for (engine::World& client : clientWorlds) client.Step();
    }
    template <class Done>
    bool StepAllUntil(Done done, const int limit = 50) {
        for (int frame = 0; frame < limit && !done(); ++frame) StepAll();
        return done();
    }

    std::array<engine::World, 2> clientWorlds;
    std::array<std::unique_ptr<test::Peer>, 2> clients;
    GameRules* hostRules = nullptr;
    std::array<GameRules*, 2> clientRules{};
};

TEST_F(WorldsRace, EachWorldReachesItsOwnNetworkAndRules) {
    {
        const engine::World::Scope scope(world);
        EXPECT_EQ(UNetwork::current(), host->network);
        EXPECT_EQ(GameRules::current(), hostRules);
    }
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const engine::World::Scope scope(clientWorlds[i]);
        EXPECT_EQ(UNetwork::current(), clients[i]->network);
        EXPECT_EQ(GameRules::current(), clientRules[i]);
    }
    EXPECT_NE(clients[0]->id(), clients[1]->id());
}

TEST_F(WorldsRace, ClientsRaceDrawsOfTheirOwnStreamsToTheHost) {
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        for (engine::World& client : clientWorlds) {
            const engine::World::Scope scope(client);
            const auto draw = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
            UNetwork::current()->Send("race", Bytes{draw}, true, "host");
        }
        StepAll();
    }
    ASSERT_TRUE(StepAllUntil([this] { return host->entity.received.size() >= 2 * kRounds; }));

    // Each client's draws are its own seed's sequence, whatever the other worlds drew meanwhile.
    for (std::size_t i = 0; i < clients.size(); ++i) {
        engine::RandomGenerator alone(kClientSeeds[i]);
        int seen = 0;
        for (const auto& frame : host->entity.received) {
            if (frame.messageId != "race" || frame.sender != clients[i]->id()) continue;
            ASSERT_EQ(frame.payload.size(), 1u);
            EXPECT_EQ(frame.payload[0], static_cast<std::uint8_t>(alone.Range(0, 256))) << "client " << i;
            ++seen;
        }
        EXPECT_EQ(seen, kRounds) << "client " << i;
    }
}

}  // namespace
