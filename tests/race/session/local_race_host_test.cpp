/*
 * Runs the LocalRaceHost::CreateHostSession routine on a component and checks its two stages. The
 * host session exists as soon as the coroutine is started, and the local player is added when the
 * world steps the next frame. Between the two the session can be closed, which the second test
 * does. The handlers write to a journal, so the tests can check which events arrived and in what
 * order.
 */
#include "race/session/local_race_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../net/session/session_fixture.h"
#include "../../net/support/net_test_peers.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/net/loopback_network.h"

namespace {

// A component for the routine to run on.
class RoutineOwner : public engine::Component {
    ENGINE_COMPONENT(RoutineOwner)
};

class LocalRaceHostTest : public ::testing::Test {
protected:
    // Closes the session while the world, the environment and the medium still exist; the members
    // are destroyed after this body.
    ~LocalRaceHostTest() override { MultiplayerSessionManager::CloseCurrentSession(); }

    engine::World world;
    engine::World::Scope current{world};
    test::SessionEnvironment environment;
    // Needs both world and environment, so it is declared after them and ends before them.
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(world);
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    std::vector<std::string> journal;
    engine::GameObject* owner = world.CreateGameObject("Owner");
};

TEST_F(LocalRaceHostTest, HostsOn7777WithTheHandlersAndAddsTheLocalPlayerOneFrameLater) {
    const auto peer = test::MakeLoopbackPeer(world, test::Role::LocalHost, medium);
    auto* const runner = owner->AddComponent<RoutineOwner>();
    // StartCoroutine runs the routine up to its first wait before returning, which is why the
    // session can be read without a step. The handlers capture this fixture, so they must not be
    // called after it is gone.
    runner->StartCoroutine(LocalRaceHost::CreateHostSession({
        .playerConnected = [this](const MultiplayerSession::PlayerInfo& info) { journal.push_back("connected " + info->id()); },
        .playerSessionInfoUpdated = [this](const MultiplayerSession::PlayerInfo&) { journal.push_back("updated"); },
        .playerDisconnected = [this](const MultiplayerSession::PlayerInfo&) { journal.push_back("disconnected"); },
        .gameStateChanged = [this](NetworkGameState) { journal.push_back("state"); },
    }));
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(peer->network->port(), 7777);
    EXPECT_EQ(session->playerCount(), 0) << "the local player comes one frame later";
    world.Step();
    ASSERT_EQ(session->playerCount(), 1);
    ASSERT_FALSE(journal.empty());
    // The connected event has to come first; other events may follow it.
    EXPECT_EQ(journal.front(), "connected " + session->playerList()[0]->id());
    session->networkGameInfo().SetState(NetworkGameState::StartingGame);
    // No step lies between the change and this check, so the handler has to run inside SetState.
    EXPECT_EQ(journal.back(), "state");
}

TEST_F(LocalRaceHostTest, ASessionReplacedDuringTheFrameGetsNoLocalPlayer) {
    const auto peer = test::MakeLoopbackPeer(world, test::Role::LocalHost, medium);
    auto* const runner = owner->AddComponent<RoutineOwner>();
    runner->StartCoroutine(LocalRaceHost::CreateHostSession({}));
    // The routine is still waiting here. When the step resumes it, there is no current session,
    // and it must neither add a player nor create a new session.
    MultiplayerSessionManager::CloseCurrentSession();
    world.Step();
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
