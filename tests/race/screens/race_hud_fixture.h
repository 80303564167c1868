/*
 * Builds a running three-player race on top of the screens fixture, so a test can open the HUD
 * with live rules behind it. The constructor sets up a loopback host, fills the session and has
 * the rules spawn the runners. Tests then reach a runner by player index through its session
 * record, move it and open the HUD.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../net/session/session_fixture.h"
#include "../../net/support/net_test_peers.h"
#include "../race_fixture.h"
#include "engine/physics/register_physics_types.h"
#include "engine/rendering/camera.h"
#include "engine/input/input.h"
#include "net/register_types.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "platform/net/loopback_network.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/screens/gui_in_game_multiplayer.h"
#include "race/screens/gui_multiplayer_game_over.h"
#include "race_screens_fixture.h"
#include "run/runner/zorvik_character.h"

namespace test {

// A local race in the screen manager's world: the local player (index 0) and two bots on a
// straight path, the race rules with their three runners and a main camera behind the start.
class RaceHudTest : public RaceScreensTest {
protected:
    static constexpr int kHud = UI::ConstGUI::ingameMultiplayer;
    static constexpr int kResults = UI::ConstGUI::gameoverMultiplayer;
    using Hud = GUIInGameMultiplayer;
    using Results = ZK::UI::Multiplayer::GUIMultiplayerGameOver;

    // The order matters: types are registered before the components here are added, and the peer
    // exists before the session is created on it. The local player joins before the bots, which
    // fill the session up to three. The rules get a frame between being added and spawning, and
    // another frame follows the camera.
    RaceHudTest() {
        engine::RegisterPhysicsTypes();
        net::RegisterTypes();
        world->input().SetScreenSize(1280, 720);
        RaceTrack(*world, 1000.0f);
        peer = MakeLoopbackPeer(*world, Role::LocalHost, medium);
        session = MultiplayerSessionManager::CreateHostSession(7777, {});
        session->CreatePlayerLocal();
        while (session->playerCount() < 3) session->CreateIA();
        rules = world->CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        rules->SetIsPartyOffline(true);
        world->Step();
        rules->SpawnCharacters();
        engine::GameObject* const eye = world->CreateGameObject("Main Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>();
        eye->transform().SetPosition({0.0f, 3.0f, -6.0f});
        world->Step();
    }
    // This body runs before the members are destroyed, so the session closes while peer, medium
    // and the served player data are still alive.
    ~RaceHudTest() override { MultiplayerSessionManager::CloseCurrentSession(); }

    MultiplayerGameRules::PlayerInfo Record(const int index) const {
        for (const auto& record : session->playerList()) {
            if (record->playerIndex() == index) return record;
        }
        return nullptr;
    }
    // Goes from index to session record to runner, and gives null when no record has that index.
    ZorvikCharacter* Runner(const int index) const {
        const auto record = Record(index);
        return record ? rules->RunnerOf(*record) : nullptr;
    }
    // Puts player i's runner at a point, away from the path's control.
    void Place(const int index, const glm::vec3& at) const {
        ZorvikCharacter* const runner = Runner(index);
        // A failed ASSERT leaves only this helper; the calling test goes on with the runner
        // unmoved.
        ASSERT_NE(runner, nullptr);
        runner->transform().SetPosition(at);
    }
    // Null when the top screen after 30 frames is not the HUD, so the caller has to check.
    Hud* OpenHud() {
        manager->ReplaceUI(kHud);
        Frames(30);
        return TopScreen<Hud>();
    }

    StubLocalPlayerData local;
    // Declared after local, so this scope ends before the object it serves is destroyed.
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = world->services().Install<ILocalPlayerData>(local);
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    std::unique_ptr<Peer> peer;
    MultiplayerSession* session = nullptr;
    MultiplayerGameRules* rules = nullptr;
};

}  // namespace test
