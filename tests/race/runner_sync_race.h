#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/animation_curve.h"
#include "platform/net/latency_transport.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"
#include "race_fixture.h"

namespace test {

// An online race over the loopback network: a dedicated host and two clients, each in a world
// of its own with its own session, track and race rules, all stepped in lockstep at 50 frames a
// second. Both clients' players run; every world assembles both runners through the rules.
// The latency layer is switched on here (it is off in release builds) and follows a clock that
// the frames advance, so delays are reproducible.
class RunnerSyncRace : public LoopbackNetTest {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr float kPathLength = 2000.0f;
    static constexpr float kSpeed = 12.0f;
    static constexpr std::size_t kHostWorld = 0;
    // The host's world, the world of the client whose player 1 the tests watch, the other one.
    static constexpr std::size_t kHost = kHostWorld;
    static constexpr std::size_t kOwnerWorld = 1;
    static constexpr std::size_t kOtherWorld = 2;
    static constexpr std::size_t kRunner = 1;

    void SetUp() override {
        LoopbackNetTest::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        for (std::size_t i = 0; i < kWorlds; ++i) {
            served[i] = std::make_unique<engine::ServiceRegistry::Scope<ILocalPlayerData>>(environment.Serve(Of(i)));
            const engine::World::Scope scope(Of(i));
            Of(i).random().InitState(kSeed + static_cast<std::int32_t>(i));
            peers[i] = MakePeer(Of(i), i == kHostWorld ? Role::Host : Role::Client,
                                std::make_unique<platform::LatencyTransport>(
                                    std::make_unique<platform::LoopbackTransport>(medium),
                                    [this] { return clockMs; }, 31 + static_cast<std::int32_t>(i)));
            peers[i]->network->SetSimulateLatency(latency);
            if (i == kHostWorld) {
                EXPECT_GE(peers[i]->network->OpenSocket(kPort), 0);
            } else {
                peers[i]->network->Connect("127.0.0.1", kPort);
            }
        }
        ASSERT_TRUE(StepAllUntil([this] { return !peers[1]->id().empty() && !peers[2]->id().empty(); }, 200));
        for (std::size_t i = 0; i < kWorlds; ++i) BuildRace(i);
        // The records the spawn sent have landed everywhere.
        for (int frame = 0; frame < 20; ++frame) StepAll();
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kWorlds; ++i) {
            const engine::World::Scope scope(Of(i));
            MultiplayerSessionManager::CloseCurrentSession();
        }
    }

    engine::World& Of(const std::size_t i) { return i == kHostWorld ? world : clientWorlds[i - 1]; }

    // The session with both players, the track, the rules and the two runners of world i.
    void BuildRace(const std::size_t i) {
        const engine::World::Scope scope(Of(i));
        registries[i] = RaceTrack(Of(i), kPathLength);
        MultiplayerSessionManager::SetCurrentSession(std::make_unique<MultiplayerSession>(*peers[i]->network,
                                                                                          nullptr, ""));
        MultiplayerSession& match = *MultiplayerSessionManager::currentSession();
        for (std::size_t player = 1; player < kWorlds; ++player) {
            auto record = std::make_shared<NetworkPlayerInfo>(peers[player]->id(), "P" + std::to_string(player),
                                                              BoardType{0}, CharacterType::Ruv);
            record->SetPlayerIndex(static_cast<std::uint8_t>(player));
            match.OnPlayerConnected(record);
        }
        PrepareRace(i);
        rules[i] = Of(i).CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        rules[i]->SetCharacterSpeedCurve(engine::AnimationCurve::Constant(0.0f, kPathLength, kSpeed));
        Of(i).Step(kFrame);
        rules[i]->SpawnCharacters();
        ASSERT_EQ(rules[i]->runners().size(), 2u);
    }
    // What a test adds to world i once its track and records are there, before the runners.
    virtual void PrepareRace(std::size_t /*i*/) {}
    // Every record Playing, InGame in every world and every runner moving.
    void GoInGame() {
        for (std::size_t i = 0; i < kWorlds; ++i) {
            const engine::World::Scope scope(Of(i));
            for (const auto& record : MultiplayerSessionManager::currentSession()->players()) {
                record->SetStatus(NetworkPlayerStatus::Playing);
            }
            Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
            for (const auto& entry : rules[i]->runners()) entry.runner->StartMovement();
        }
    }
    void StepAll() {
        clockMs += static_cast<std::int64_t>(kFrame * 1000.0f);
        for (std::size_t i = 0; i < kWorlds; ++i) Of(i).Step(kFrame);
    }
    template <class Done>
    bool StepAllUntil(Done done, const int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) StepAll();
        return done();
    }

    // The runner of player p (1 or 2) in world i, and its synchronizer.
    ZorvikCharacter& Runner(const std::size_t i, const std::size_t player) {
        return *rules[i]->RunnerOfId(peers[player]->id());
    }
    MultiplayerZorvikCharacterSynchronizer& Sync(const std::size_t i, const std::size_t player) {
        return *Runner(i, player).gameObject().GetComponent<MultiplayerZorvikCharacterSynchronizer>();
    }

    static constexpr std::size_t kWorlds = 3;
    bool latency = true;
    std::int64_t clockMs = 0;
    SessionEnvironment environment;
    std::array<engine::World, kWorlds - 1> clientWorlds;
    std::array<std::unique_ptr<engine::ServiceRegistry::Scope<ILocalPlayerData>>, kWorlds> served;
    std::array<std::unique_ptr<Peer>, kWorlds> peers;
    std::array<MultiplayerGameRules*, kWorlds> rules{};
    std::array<PrefabManager*, kWorlds> registries{};
};

}  // namespace test
