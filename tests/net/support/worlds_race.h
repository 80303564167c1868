#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "loopback_fixture.h"
#include "run/rules/game_rules.h"

namespace test {

// A race host and two clients, each in a world of its own with its own network object, rules
// and random stream, on one loopback network; the worlds are stepped interleaved.
class WorldsRace : public LoopbackNetTest {
protected:
    static constexpr std::array<std::int32_t, 2> kClientSeeds{21, 22};

    void SetUp() override {
        LoopbackNetTest::SetUp();
        host = MakeHost();
        hostRules = AddRules(world);
        for (std::size_t i = 0; i < clients.size(); ++i) {
            clientWorlds[i].random().InitState(kClientSeeds[i]);
            clients[i] = MakeLoopbackPeer(clientWorlds[i], Role::Client, medium);
            clients[i]->network->Connect("127.0.0.1", kPort);
            clientRules[i] = AddRules(clientWorlds[i]);
        }
        ASSERT_TRUE(StepAllUntil([this] { return !clients[0]->id().empty() && !clients[1]->id().empty(); }));
    }
    // The rules of one world; plain rules unless a fixture races with its own.
    virtual GameRules* AddRules(engine::World& owner) {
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
    std::array<std::unique_ptr<Peer>, 2> clients;
    GameRules* hostRules = nullptr;
    std::array<GameRules*, 2> clientRules{};
};

}  // namespace test
