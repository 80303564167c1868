/*
 * Runs a host and several clients, each in its own engine::World, and checks that they share no
 * state by accident. An engine::World::Scope chooses which world the static lookups and
 * engine::Random act on, so code for a world must run inside its scope.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "../support/worlds_race.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "run/rules/game_rules.h"

namespace {

using test::Bytes;
using test::WorldsRace;

TEST_F(WorldsRace, EachWorldReachesItsOwnNetworkAndRules) {
    {
        const engine::World::Scope scope(world);
        EXPECT_EQ(UNetwork::current(), host->network);
        EXPECT_EQ(GameRules::current(), hostRules);
    }
    // The host's scope has ended with the block above, so each client's scope is entered on its
    // own.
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
    // Frames may still be under way after the last round, so stepping goes on until 2 * 20 = 40
    // have arrived.
    ASSERT_TRUE(StepAllUntil([this] { return host->entity.received.size() >= 2 * kRounds; }));

    // Each client's draws are its own seed's sequence, whatever the other worlds drew meanwhile.
    for (std::size_t i = 0; i < clients.size(); ++i) {
        // A fresh generator with the client's seed replays its draws. It advances once for each
        // matching frame, so a lost, repeated or reordered frame shifts the comparison.
        engine::RandomGenerator alone(kClientSeeds[i]);
        int seen = 0;
        for (const auto& frame : host->entity.received) {
            // Frames of other kinds or from the other client must be skipped before the generator
            // is advanced.
            if (frame.messageId != "race" || frame.sender != clients[i]->id()) continue;
            ASSERT_EQ(frame.payload.size(), 1u);
            EXPECT_EQ(frame.payload[0], static_cast<std::uint8_t>(alone.Range(0, 256))) << "client " << i;
            ++seen;
        }
        // Without this count, a client whose frames never matched would pass unnoticed.
        EXPECT_EQ(seen, kRounds) << "client " << i;
    }
}

}  // namespace
