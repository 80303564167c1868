/*
 * Sets up a complete offline race in one headless world and records what happens in it, so that
 * race tests can open the host, step time and compare moments. SetUp builds the host peer,
 * inventory, registry and rules and starts listening for two game states; OpenHost then starts the
 * session coroutine on the rules. From there everything advances as StepSeconds or UntilInGame
 * steps the world, while callbacks add joins and state changes to the journal vectors. All journal
 * times come from the engine clock, so they can be compared with each other.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../net/session/session_fixture.h"
#include "../net/support/loopback_fixture.h"
#include "../support/component_fields.h"
#include "../support/game_inventory.h"
#include "../support/log_capture.h"
#include "../support/remote_values_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "foundation/data/character_data_base.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/register_types.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/register_types.h"
#include "race/rules/multiplayer_game_rules_offline.h"
#include "race/session/local_race_host.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "track/registry/prefab_manager.h"

namespace test {

// The local party in one headless world: a local host's transport, the game's inventory, the race
// runner templates and the offline rules with the real map "RaceMapCity". OpenHost takes the
// host path the lobby takes; the journal records when players join and the race starts.
class OfflineRaceTest : public LoopbackNetTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // Values copied at the moment of joining, so later changes to the player's record don't alter
    // the journal.
    struct Join {
        std::string id;
        bool bot = false;
        float time = 0.0f;
    };

    // The types are registered before any component is added or resource loaded. The registry gets
    // its character data before the rules are given the registry, and the listeners come last,
    // when everything they may record is in place.
    void SetUp() override {
        LoopbackNetTest::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        host = MakeLoopbackPeer(world, Role::LocalHost, medium);
        inventory = StartGameInventory(world);
        auto* const registry = world.CreateGameObject("RaceRegistry")->AddComponent<PrefabManager>();
        SetField(*registry, "m_characterDataBase",
                 engine::Ref<Tovo::DAO::CharacterDataBase>(
                     world.resources().Load<Tovo::DAO::CharacterDataBase>("DAO/RaceCharacterDataBase")));
        rules = world.CreateGameObject("Rules")->AddComponent<MultiplayerGameRulesOffline>();
        rules->SetPrefabList(registry);
        rules->SetMapSceneNames({"RaceMapCity"});
        rules->SetCharacterSpeedCurve(engine::AnimationCurve::Constant(0.0f, 400.0f, 12.0f));
        Messenger::AddListener(TovoEvent::GameStateEvents::GameStart, m_onGameStart);
        Messenger::AddListener(TovoEvent::GameStateEvents::InGame, m_onInGame);
    }
    // The callbacks hold a pointer to this fixture, so they must leave the messenger before it is
    // destroyed. The session is reached through a static manager rather than owned by the fixture,
    // so it is closed here explicitly.
    void TearDown() override {
        Messenger::RemoveListener(TovoEvent::GameStateEvents::GameStart, m_onGameStart);
        Messenger::RemoveListener(TovoEvent::GameStateEvents::InGame, m_onInGame);
        MultiplayerSessionManager::CloseCurrentSession();
    }

    // The lobby's host path: the host session with a journal of joins, the local player a frame later.
    void OpenHost() {
        LocalRaceHost::SessionHandlers handlers;
        // The journal grows before onJoin runs, so the count passed includes the new player: the
        // first one to join gets 1.
        handlers.playerConnected = [this](const MultiplayerSession::PlayerInfo& record) {
            joins.push_back({record->id(), record->isBot(), engine::Time::time()});
            if (onJoin) onJoin(record, static_cast<int>(joins.size()));
        };
        // The coroutine advances with the world, so a test has to step after OpenHost before it
        // can expect the local player.
        rules->StartCoroutine(LocalRaceHost::CreateHostSession(std::move(handlers)));
    }
    static MultiplayerSession* Session() { return MultiplayerSessionManager::currentSession(); }
    // Tests the condition before each frame and once more after the last, so a condition that
    // already holds costs no step and one met by the final frame still counts. The frame count is
    // cut to a whole number: 0.5 s gives 30 frames, 0.01 s none. With the default condition the
    // result is false and says nothing.
    bool StepSeconds(const double seconds, const std::function<bool()>& done = [] { return false; }) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (done()) return true;
            world.Step(kFrame);
        }
        return done();
    }
    // Looks at the whole journal, so after a first race it returns true at once unless the test
    // clears inGames.
    bool UntilInGame(const double seconds = 12.0) {
        return StepSeconds(seconds, [this] { return !inGames.empty(); });
    }
    // Null as long as no session is open.
    MultiplayerGameRules::PlayerInfo Local() const { return Session() ? Session()->localPlayerInfo() : nullptr; }

    // The order of declaration matters: served is made from environment, and members are destroyed
    // in reverse, so the registration ends before the environment it refers to.
    SessionEnvironment environment;
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(world);
    ScopedRemoteValues remote{world};
    LogCapture log;
    ZK::Store::TovoInventory* inventory = nullptr;
    MultiplayerGameRulesOffline* rules = nullptr;
    std::vector<Join> joins;
    // Called as each player joins, with the number joined so far.
    std::function<void(const MultiplayerSession::PlayerInfo&, int)> onJoin;
    std::vector<float> gameStarts;
    std::vector<float> inGames;

private:
    // Kept as members so that TearDown can remove the very callbacks that SetUp added.
    const Callback<> m_onGameStart = Callback<>::Bind(this, [this] { gameStarts.push_back(engine::Time::time()); });
    const Callback<> m_onInGame = Callback<>::Bind(this, [this] { inGames.push_back(engine::Time::time()); });
};

}  // namespace test
