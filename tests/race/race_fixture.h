#pragma once

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "../net/session/session_fixture.h"
#include "../net/support/loopback_fixture.h"
#include "../support/component_fields.h"
#include "engine/components/bezier_spline_component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "foundation/data/character_data_base.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/register_types.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/register_types.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"

namespace test {

// A straight street along z whose floor (layer "Floor", top at y 0) spans the three lanes.
inline StreetController* StraightStreet(engine::World& world, const float length) {
    engine::GameObject* const object = world.CreateGameObject("street");
    auto* const curve = object->AddComponent<engine::BezierSplineComponent>();
    curve->SetSpline(*engine::BezierSpline::Create(
        {{0, 0, 0}, {0, 0, length / 3.0f}, {0, 0, 2.0f * length / 3.0f}, {0, 0, length}}));
    auto* const street = object->AddComponent<StreetController>();
    street->SetPathCurve(curve);
    SetField(*street, "m_streetLength", length);
    engine::GameObject* const floor = world.CreateGameObject("Floor");
    floor->SetLayer(engine::Layers::NameToLayer("Floor"));
    floor->transform().SetParent(&object->transform(), false);
    auto* const box = floor->AddComponent<engine::BoxCollider>();
    box->SetSize({9.0f, 0.2f, length});
    box->SetCenter({0.0f, -0.1f, length / 2.0f});
    return street;
}

// A path along one straight street and a runner registry with the game's runner templates.
inline PrefabManager* RaceTrack(engine::World& world, const float length) {
    world.CreateGameObject("Path")->AddComponent<PathController>()->AddToPath(StraightStreet(world, length));
    auto* const registry = world.CreateGameObject("Registry")->AddComponent<PrefabManager>();
    SetField(*registry, "m_characterDataBase",
             engine::Ref<Tovo::DAO::CharacterDataBase>(
                 world.resources().Load<Tovo::DAO::CharacterDataBase>("DAO/CharacterDataBase")));
    return registry;
}

// A local race in one headless world: a local host's session with the local player and two
// bots, an authored straight path, the game's runner templates and the race rules, which have
// started and spawned the three runners (indexes 0, 1, 2).
class RaceTest : public LoopbackNetTest {
protected:
    static constexpr float kPathLength = 1000.0f;
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        LoopbackNetTest::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        registry = RaceTrack(world, kPathLength);
        path = PathController::Instance();
        host = MakeLoopbackPeer(world, role, medium);
        session = MultiplayerSessionManager::CreateHostSession(kPort, {});
        ASSERT_NE(session, nullptr);
        if (role == Role::LocalHost) session->CreatePlayerLocal();
        while (session->playerCount() < 3) session->CreateIA();
        rules = world.CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        rules->SetIsPartyOffline(role == Role::LocalHost);
        if (contactTemplate) rules->SetCharacterCollisionHandler(contactTemplate);
        rules->SetCrashPenaltyDurationMultiplier({1.0f, 1.5f, 2.0f});
        world.Step(kFrame);
        rules->SpawnCharacters();
        ASSERT_EQ(rules->runners().size(), 3u);
    }
    void TearDown() override { MultiplayerSessionManager::CloseCurrentSession(); }

    StreetController* Street(const float length) { return StraightStreet(world, length); }

    // The record of player index i and its runner.
    MultiplayerGameRules::PlayerInfo Record(const int index) const {
        for (const auto& record : session->playerList()) {
            if (record->playerIndex() == index) return record;
        }
        return nullptr;
    }
    ZorvikCharacter* Runner(const int index) const {
        const auto record = Record(index);
        return record ? rules->RunnerOf(*record) : nullptr;
    }
    void SetAllStatus(const NetworkPlayerStatus status) const {
        for (const auto& record : session->playerList()) record->SetStatus(status);
    }
    // The race is in game: every record Playing, the game record InGame and InGame broadcast.
    void GoInGame() const {
        SetAllStatus(NetworkPlayerStatus::Playing);
        session->networkGameInfo().SetState(NetworkGameState::InGame);
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
    }
    void Steps(const int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }

    // A local party by default; a dedicated host races online.
    Role role = Role::LocalHost;
    // The runner-contact template the online rules attach, when a test sets one.
    MultiplayerCharacterCollisionHandler* contactTemplate = nullptr;
    SessionEnvironment environment;
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(world);
    PathController* path = nullptr;
    PrefabManager* registry = nullptr;
    MultiplayerSession* session = nullptr;
    MultiplayerGameRules* rules = nullptr;
};

}  // namespace test
