/*
 * Runs the multiplayer lobby over a loopback transport and checks which way it takes to a race. As
 * local host it opens a session at once; as client it probes with a ping, asks a matchmaker, and
 * then connects, falls back to a local race or shows the connection page. Marker scenes, a
 * scripted ping and a local matchmaker replace the outside world, so a test controls every answer
 * the lobby waits for. A test sets its remote values and transport first, opens the lobby, answers
 * the ping where the case needs it, and then steps frames until the outcome shows.
 */
#include "race/screens/gui_multiplayer_lobby.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "../../net/support/net_test_peers.h"
#include "engine/core/scene.h"
#include "engine/rendering/render_texture.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/matchmaking/gamelift_matchmaking_client.h"
#include "net/register_types.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/net/loopback_network.h"
#include "platform/ping/scripted_ping_service.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/screens/gui_player_info_panel.h"
#include "race/session/inventory_local_player_data.h"
#include "race_screens_fixture.h"
#include "../support/matchmaker_stand_in.h"
#include "support/poll_until.h"
#include "support/refused_port.h"
#include "support/mirrored_data.h"

namespace {

using ZK::UI::Multiplayer::GUIMultiplayerLobby;
using ZK::UI::Multiplayer::GUIPlayerInfoPanel;

constexpr int kLobby = UI::ConstGUI::multiplayerLobby;
// Names both the marker scene in the mirrored data and the scene the tests wait for, so the two
// cannot drift apart.
constexpr const char* kRaceScene = "Multiplayer Server Offline";

// Two small scenes in place of "Home" and the race scene, so that a test sees which scenes the
// lobby loads and in which order without building the real ones.
std::string MarkerScene(const std::string& name) { return R"({"objects": [{"name": ")" + name + R"( marker"}]})"; }

// The lobby over the game's screens, a loopback transport kept across scene loads as the
// game's is, the game's local player data and a ping whose answer the test gives.
class LobbyTest : public test::RaceScreensTest {
protected:
    LobbyTest() {
        net::RegisterTypes();
        // The game keeps its screens and inventory across scene loads.
        world->DontDestroyOnLoad(manager->gameObject());
        world->DontDestroyOnLoad(inventory->gameObject());
        // Going back to the home must not count as a first visit, which would draw new slots.
        FilePlayerPrefs::SetInt(ZK::UI::RaceScreensTexts::kFirstEntryKey, 1);
        for (int slot = 0; slot < 3; ++slot) inventory->EquipMultiplayerConsumable(slot, Kind::Bubble);
        // The members below are already built when this body runs, so the callback can be handed
        // over here.
        Messenger::AddListener<std::string>(MultiplayerEvents::GameRulesEvents::PlayerDisconnected, m_disconnected);
    }
    ~LobbyTest() override {
        // Done while the callback and the list it writes to still exist; members are destroyed
        // after this body.
        Messenger::RemoveListener<std::string>(MultiplayerEvents::GameRulesEvents::PlayerDisconnected, m_disconnected);
        // Closes the session before the peer and its transport go away with the members.
        MultiplayerSessionManager::CloseCurrentSession();
    }

    // Must come before HostsTheLocalRace, which reads the peer. The role picks the way the lobby
    // takes: LocalHost hosts at once, Client goes through the ping and the matchmaker.
    void MakeTransport(const test::Role role) {
        peer = test::MakeLoopbackPeer(*world, role, medium);
        world->DontDestroyOnLoad(peer->network->gameObject());
    }
    GUIMultiplayerLobby* OpenLobby() {
        manager->ShowPopup(kLobby);
        // Two frames, since the local player is added one frame after the host session opens.
        Frames(2);
        return TopScreen<GUIMultiplayerLobby>();
    }
    KxGamelift::GameliftMatchmakingClient* Matchmaker() const {
        return world->FindObjectOfType<KxGamelift::GameliftMatchmakingClient>();
    }
    // Steps frames until `done` holds, for what waits on another thread.
    bool StepUntil(const std::function<bool()>& done) {
        // Each poll advances the game by 0.02 s, so timers in the lobby move on while the other
        // thread works.
        return test::PollUntil(done, [this] { world->Step(0.02); });
    }
    // Each marker scene holds one object named after it, so finding that object shows that the
    // scene was loaded.
    bool SceneLoaded(const std::string& name) const { return world->Find(name + " marker") != nullptr; }
    bool HostsTheLocalRace() const {
        MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
        // One player exactly: the local player has been added and nobody else has joined. The
        // session is tested first because the other calls make sense only with one open.
        return session && peer->network->isHost() && peer->network->isHostLocal() && session->playerCount() == 1;
    }
    // The error screen's connection page and its extras.
    UI::GUIBase* ConnectionPage() const {
        auto* const container = TopScreen<UI::GUISubGUIBase>();
        // Gives nullptr unless the error screen is on top and stands on its connection page, so
        // tests use nullptr to mean that the page is not shown.
        if (Top() != UI::ConstGUI::error || !container || container->currentIndex() != UI::ConstGUI::Error::ConnectionError) {
            return nullptr;
        }
        return container->currentGUI();
    }

    // Initialised before the constructor body runs, so the marker scenes are in place before a
    // test can load anything.
    test::MirroredData data{{{"Home", MarkerScene("Home")}, {kRaceScene, MarkerScene(kRaceScene)}},
                            test::MirroredData::Replace::Always};
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    std::unique_ptr<test::Peer> peer;
    // Declared before its scope, and so destroyed after it: the installed service never outlives
    // the object it points to. The same order holds for the ping below.
    InventoryLocalPlayerData localPlayer;
    engine::ServiceRegistry::Scope<ILocalPlayerData> localScope = world->services().Install<ILocalPlayerData>(localPlayer);
    platform::ScriptedPingService ping;
    engine::ServiceRegistry::Scope<platform::IPingService> pingScope = world->services().Install<platform::IPingService>(ping);
    // Collects the text of each player disconnected message in order of arrival.
    std::vector<std::string> disconnects;
    // Kept as a member because the same callback must be given to AddListener and RemoveListener.
    Callback<std::string> m_disconnected =
        Callback<std::string>::Bind(this, [this](const std::string& error) { disconnects.push_back(error); });
};

TEST_F(LobbyTest, TheHostPathOpensTheHostSessionAndAddsTheLocalPlayerOneFrameLater) {
    MakeTransport(test::Role::LocalHost);
    GUIMultiplayerLobby* const lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(HostsTheLocalRace());
    EXPECT_EQ(peer->network->port(), 7777);
    // The local player's record raised player connected: without race rules it fills a panel.
    ASSERT_NE(lobby->localPlayerPanel(), nullptr);
    EXPECT_TRUE(lobby->localPlayerPanel()->isInitialized());
    EXPECT_TRUE(lobby->playerPanels()[0]->isInitialized());
    EXPECT_FALSE(lobby->playerPanels()[1]->isInitialized());
    EXPECT_EQ(Matchmaker()->JoinOrCreateMatchQueueUrl(), "") << "the host asks no matchmaker";
    // No probe either: hosting locally needs no region to be measured.
    EXPECT_TRUE(ping.addresses().empty());
}

TEST_F(LobbyTest, PanelsFillInListOrderAndEmptyWhenTheirPlayerLeaves) {
    MakeTransport(test::Role::LocalHost);
    // With race rules in the world the local player no longer takes a place in the panel list,
    // unlike in the test above.
    world->CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
    GUIMultiplayerLobby* const lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->playerCount(), 1);
    EXPECT_FALSE(lobby->playerPanels()[0]->isInitialized()) << "the local player has a panel of its own";
    EXPECT_EQ(lobby->playerNumberWhenJoined(), 1);

    // Two more players bring the session to three. The local one is first in the player list, so
    // panels 0 and 1 belong to players 1 and 2.
    session->CreateIA();
    session->CreateIA();
    Frames(2);
    const auto players = session->playerList();
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(lobby->playerPanels()[0]->playerId(), players[1]->id());
    EXPECT_EQ(lobby->playerPanels()[1]->playerId(), players[2]->id());
    GUIPlayerInfoPanel* const panel = lobby->playerPanels()[0].Get();
    ASSERT_NE(panel->renderTexture(), nullptr);
    EXPECT_EQ(panel->renderTexture()->width(), 512);
    EXPECT_EQ(panel->renderTexture()->depth(), 16);
    ASSERT_NE(panel->rig(), nullptr);
    // The rig's x comes from the panel's height times 10, so panels at different heights get rigs
    // that stand apart: heights of 30 and 50 give 300 and 500.
    EXPECT_FLOAT_EQ(panel->rig()->transform().position().x, panel->transform().position().y * 10.0f);
    EXPECT_FLOAT_EQ(panel->rig()->transform().position().y, 1000.0f);

    // A fourth player finds no panel; a player without a panel leaving changes nothing.
    lobby->ZKOnPlayerConnected(std::make_shared<NetworkPlayerInfo>("extra", "Extra", BoardType{}, CharacterType::Ruv));
    lobby->ZKOnPlayerDisconnected(std::make_shared<NetworkPlayerInfo>("nobody", "", BoardType{}, CharacterType::Ruv));
    EXPECT_TRUE(lobby->playerPanels()[0]->isInitialized());
    EXPECT_TRUE(lobby->playerPanels()[1]->isInitialized());

    // Only the panel of the leaving player is emptied; the other player stays in panel 1 and does
    // not move up.
    lobby->ZKOnPlayerDisconnected(players[1]);
    EXPECT_FALSE(panel->isInitialized());
    EXPECT_EQ(panel->playerId(), "");
    EXPECT_EQ(panel->rig(), nullptr);
    EXPECT_TRUE(lobby->playerPanels()[1]->isInitialized());
}

TEST_F(LobbyTest, StartingTheGameTurnsTheInputOffSoBackIsImpossible) {
    MakeTransport(test::Role::LocalHost);
    GUIMultiplayerLobby* const lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    Frames(10);
    // Back must be possible first, otherwise the refused cancel below would prove nothing about
    // the input.
    ASSERT_TRUE(lobby->homeButton()->activeSelf()) << "the back time is 0 by default";
    MultiplayerSessionManager::currentSession()->networkGameInfo().SetState(NetworkGameState::StartingGame);
    // Checked without a frame in between: the state change itself has to turn the input off.
    EXPECT_FALSE(lobby->inputActive());
    lobby->OnCancel();
    // Leaves time for a close that would take effect some frames later.
    Frames(10);
    EXPECT_EQ(TopScreen<GUIMultiplayerLobby>(), lobby);
    EXPECT_NE(MultiplayerSessionManager::currentSession(), nullptr);
}

TEST_F(LobbyTest, BackWaitsForTheRemoteDelayThenClosesTheSessionAndGoesToTheRaceHome) {
    SetRemote({{"multiplayer_lobby_show_back_time", "2.5"}});
    MakeTransport(test::Role::LocalHost);
    GUIMultiplayerLobby* const lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // 100 frames of 0.02 s are 2.0 s, still short of the 2.5 s delay.
    for (int frame = 0; frame < 100; ++frame) world->Step(0.02);
    EXPECT_FALSE(lobby->homeButton()->activeSelf());
    lobby->OnCancel();
    EXPECT_NE(MultiplayerSessionManager::currentSession(), nullptr) << "no back before the button shows";
    // Another 0.8 s brings the total to 2.8 s, past the delay.
    for (int frame = 0; frame < 40; ++frame) world->Step(0.02);
    ASSERT_TRUE(lobby->homeButton()->activeSelf());
    lobby->OnCancel();
    // The session is gone as soon as the cancel returns, while the change to the home scene takes
    // further frames.
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
    Frames(60);
    EXPECT_EQ(Top(), kHome);
    EXPECT_TRUE(SceneLoaded("Home"));
}

class LobbyOnlineTest : public LobbyTest {
protected:
    // The base constructor has run by now, so the world and the loopback medium that the transport
    // needs exist.
    LobbyOnlineTest() { MakeTransport(test::Role::Client); }

    // A matchmaker that is not running: its port refuses every connection.
    void MatchmakerStopped(const int fallback) {
        // A failure here leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_GT(stopped.port(), 0);
        SetRemote({{"multiplayer_matchmaking_url", stopped.HttpsUrl("/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx")},
                   {"use_connection_multiplayer_offline", std::to_string(fallback)}});
    }

    // A member, so the refused port belongs to the test for its whole length.
    test::RefusedPort stopped;
};

TEST_F(LobbyOnlineTest, AStoppedMatchmakerFallsBackToTheLocalRaceWhenTheSettingAllowsIt) {
    MatchmakerStopped(1);
    std::vector<std::string> loads;
    // The handler writes to a local list by reference, so it is removed again before the test
    // ends.
    const int handler = world->AddSceneLoadedHandler([&loads](engine::Scene& scene, engine::LoadSceneMode) {
        loads.push_back(scene.name());
    });
    GUIMultiplayerLobby* const lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(ping.addresses().size(), 1u) << "the probe runs before the request";
    EXPECT_GE(lobby->startSearchingTime(), 0.0f);
    // The answer lets the lobby go on to the matchmaker, whose refused connection comes back from
    // another thread; hence the waiting below.
    ping.Answer(40);
    ASSERT_TRUE(StepUntil([this] { return SceneLoaded(kRaceScene); }));
    ASSERT_TRUE(StepUntil([this] { return HostsTheLocalRace(); }));
    world->RemoveSceneLoadedHandler(handler);
    EXPECT_EQ(loads, (std::vector<std::string>{"Home", kRaceScene})) << "home first, then the local race";
    EXPECT_TRUE(log.Contains("Scene Load Done!"));
    EXPECT_EQ(TopScreen<GUIMultiplayerLobby>(), lobby) << "the lobby stays through the loads";
    EXPECT_TRUE(disconnects.empty());
    EXPECT_EQ(ConnectionPage(), nullptr);
}

TEST_F(LobbyOnlineTest, AStoppedMatchmakerShowsTheConnectionPageWithoutTheFallback) {
    MatchmakerStopped(0);
    ASSERT_NE(OpenLobby(), nullptr);
    ping.Answer(40);
    ASSERT_TRUE(StepUntil([this] { return ConnectionPage() != nullptr; }));
    // The default passed in is true, so false can come only from an extra that the lobby really
    // set.
    EXPECT_FALSE(ConnectionPage()->GetBoolExtra("isTimeScale0", true));
    ASSERT_EQ(disconnects.size(), 1u);
    EXPECT_FALSE(disconnects[0].empty()) << "the HTTP client's text";
    // With the fallback off no scene is loaded, not even the home that precedes a local race.
    EXPECT_FALSE(SceneLoaded("Home"));
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
}

TEST_F(LobbyOnlineTest, NoInternetShowsTheConnectionPageWhateverTheSetting) {
    // The fallback is allowed here on purpose: a probe without an answer must still end on the
    // page.
    MatchmakerStopped(1);
    ASSERT_NE(OpenLobby(), nullptr);
    // 300 frames of 0.02 s are 6 s, and the ping is never answered.
    for (int frame = 0; frame < 300; ++frame) world->Step(0.02);
    ASSERT_NE(ConnectionPage(), nullptr) << "the probe gave up after 5 s";
    EXPECT_FALSE(ConnectionPage()->GetBoolExtra("isTimeScale0", true));
    EXPECT_TRUE(disconnects.empty());
    // More frames after the page opened, to catch a fallback that would start late.
    Frames(30);
    EXPECT_FALSE(SceneLoaded("Home"));
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);
}

TEST_F(LobbyOnlineTest, ForcedOfflineWaitsThenTakesTheLocalRaceWithoutAskingTheMatchmaker) {
    SetRemote({{"multiplayer_force_offline", "1"}});
    ASSERT_NE(OpenLobby(), nullptr);
    // 70 frames of 0.02 s are 1.4 s, just before the wait of 1.5 s ends.
    for (int frame = 0; frame < 70; ++frame) world->Step(0.02);
    EXPECT_FALSE(SceneLoaded("Home")) << "1.5 s first";
    ASSERT_TRUE(StepUntil([this] { return HostsTheLocalRace(); }));
    EXPECT_TRUE(ping.addresses().empty());
}

TEST_F(LobbyOnlineTest, AFoundPlaceConnectsToTheServerWithThePlayerSession) {
    // The answer offers a place on this machine with the player session psess-42, the id the
    // client's session must carry in the end.
    const test::MatchmakerStandIn matchmaker("result=true,player_session=[[ip_address=127.0.0.1,port=7790,session_id=psess-42]]");
    // The matchmaker's own CA comes with its address in the remote values.
    SetRemote({{"multiplayer_matchmaking_url", matchmaker.url()}, {"multiplayer_matchmaking_ca_file", matchmaker.caFile()}});
    // The rules are there to receive the server's country, which is checked below.
    auto* const rules = world->CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
    ASSERT_NE(OpenLobby(), nullptr);
    EXPECT_EQ(Matchmaker()->caFile(), matchmaker.caFile());
    ping.Answer(40);
    ASSERT_TRUE(StepUntil([] {
        const MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
        return session && session->localClientSessionId() == "psess-42";
    }));
    EXPECT_EQ(rules->serverCountry(), "us-east-1");
    EXPECT_FALSE(peer->network->isHost());
    // The whole query is compared as one string, so a change in the order of its parameters fails
    // too.
    EXPECT_EQ(matchmaker.lastQuery(),
              "/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx?region=us-east-1&max_results=15&sort_by_player_count=desc"
              "&queue_name=USE1-ZK2&build_name=zk2test&creator=god&capacity=3&name=103");
}

TEST_F(LobbyOnlineTest, SessionFailuresShowTheConnectionPageWithTheGameRunning) {
    MatchmakerStopped(0);
    GUIMultiplayerLobby* const lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // Calls the response handler directly, with the ping unanswered, so the failure comes from
    // this call and not from the matchmaker.
    lobby->OnSessionResponse(false, "wrong GameVersion 102");
    Frames(30);
    ASSERT_NE(ConnectionPage(), nullptr);
    EXPECT_FALSE(ConnectionPage()->GetBoolExtra("isTimeScale0", true));
    EXPECT_EQ(ConnectionPage()->GetStringExtra("errorMessage", ""), "wrong GameVersion 102");
    // The page was opened with its time stop switched off, so the game goes on running behind it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LobbyOnlineTest, LosingTheLocalClientIdShowsTheConnectionPage) {
    MatchmakerStopped(0);
    GUIMultiplayerLobby* const lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // The peer never connected, so it has no client id; this is the state in which a leaving
    // player counts as the loss of the own connection.
    ASSERT_TRUE(peer->network->localClientId().empty());
    lobby->ZKOnPlayerDisconnected(std::make_shared<NetworkPlayerInfo>("p1", "P1", BoardType{}, CharacterType::Ruv));
    Frames(30);
    ASSERT_NE(ConnectionPage(), nullptr);
    EXPECT_FALSE(ConnectionPage()->GetBoolExtra("isTimeScale0", true));
}

TEST_F(LobbyOnlineTest, LosingReachabilityOrPausingClosesTheGameWithTheGamePaused) {
    // Both rounds share one world, so the end of the loop has to undo what a round changed.
    for (const bool pause : {false, true}) {
        MatchmakerStopped(0);
        GUIMultiplayerLobby* const lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr);
        disconnects.clear();
        if (pause) {
            lobby->OnApplicationPause(false);
            Frames(5);
            EXPECT_EQ(ConnectionPage(), nullptr) << "resuming closes nothing";
            lobby->OnApplicationPause(true);
        } else {
            platform::InternetReachability::Current().SetReachable(false);
            // 60 frames of 0.02 s give the lobby 1.2 s to notice the loss.
            for (int frame = 0; frame < 60; ++frame) world->Step(0.02);
        }
        Frames(30);
        ASSERT_NE(ConnectionPage(), nullptr) << pause;
        // The default is false here, so true shows that the lobby asked for the game to be
        // stopped.
        EXPECT_TRUE(ConnectionPage()->GetBoolExtra("isTimeScale0", false)) << pause;
        EXPECT_EQ(disconnects, std::vector<std::string>{"Error: Party Offline Lost Focus"}) << pause;
        // Once the page is open, nothing more happens.
        lobby->CloseMultiplayerGame();
        EXPECT_EQ(disconnects.size(), 1u) << pause;
        platform::InternetReachability::Current().SetReachable(true);
        // The page stopped the time in this round; it has to run again before the next lobby
        // opens.
        engine::Time::SetTimeScale(1.0f);
        // Removes the lobby and the error page, so that the second round opens a new lobby with no
        // page on top.
        manager->DestroyAllGUIs();
        Frames(5);
    }
}

// Needs no fixture, as the label functions are static and are called without a lobby.
TEST(GUIMultiplayerLobbyLabels, TimeIntervals) {
    struct Case {
        std::int64_t seconds;
        // 0 selects the overload without an interval; other values are passed on as the width.
        int interval;
        const char* expected;
    };
    // The lower bound belongs to its interval, so 5 is already in [5-10]. Without a width the
    // steps are 5 wide below 10 and 10 wide from there on, so 37 falls in [30-40]. With width 5
    // they stay 5 wide: 12 gives [10-15] and 61 gives [60-65]. A negative time falls in the first
    // interval.
    const Case cases[] = {
        {-1, 0, "[0-5]"}, {0, 0, "[0-5]"},   {4, 0, "[0-5]"},     {5, 0, "[5-10]"},    {9, 0, "[5-10]"},
        {10, 0, "[10-20]"}, {37, 0, "[30-40]"}, {120, 0, "[120-130]"},
        {-1, 5, "[0-5]"}, {3, 5, "[0-5]"},   {5, 5, "[5-10]"},    {9, 5, "[5-10]"},    {10, 5, "[10-15]"},
        {12, 5, "[10-15]"}, {61, 5, "[60-65]"},
    };
    for (const Case& c : cases) {
        const std::string label = c.interval == 0 ? GUIMultiplayerLobby::GetTimeInterval(c.seconds)
                                                  : GUIMultiplayerLobby::GetTimeInterval(c.seconds, c.interval);
        EXPECT_EQ(label, c.expected) << c.seconds << " / " << c.interval;
    }
}

}  // namespace
