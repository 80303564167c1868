/*
 * Drives MultiplayerSession objects for one dedicated host and several clients over the in-process
 * loopback network, from joining through updates to departure. A test joins its clients, acts
 * through a session or puts hand-built payloads on the wire with SendRaw, steps the world until
 * the frames have landed, and then compares the records, events, outcomes and log lines of host
 * and clients. Nothing moves between peers unless the world is stepped, so a check on a remote
 * peer has to follow Settle or StepUntil. The first payload byte is the message kind: the tests
 * build 1 as a connection request, 2 as an acceptance, 3 as a client's update and 5 as a refusal,
 * and see 4 as the host's update.
 */
#include "net/session/multiplayer_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/codec/binary_writer.h"
#include "net/records/network_player_info.h"
#include "session_fixture.h"
#include "support/hook_recorder.h"
#include "support/log_capture.h"

namespace {

using Flags = NetworkPlayerDataFlags;
using Outcome = std::pair<bool, std::string>;
using test::Bytes;
using test::SessionPeer;

// A session message of kind 3 or 4: id, reliable flag, flags and the record with those flags.
Bytes UpdateMessage(const std::uint8_t kind, const std::string& id, const NetworkPlayerInfo& record, const Flags flags) {
    // The writer and SerializeTo both append to the same vector, so the header has to be written
    // first. The flags precede the record because they tell which of its fields follow.
    Bytes bytes;
    KxMultiplayer::BinaryWriter writer(bytes);
    writer.WriteUInt8(kind);
    writer.WriteString(id);
    writer.WriteBool(true);
    writer.WriteUInt32(static_cast<std::uint32_t>(flags));
    record.SerializeTo(flags, bytes);
    return bytes;
}

class SessionOverLoopback : public test::SessionLoopbackTest {
protected:
    // The nickname is set before any session exists because it becomes the player name in
    // connection requests. Every client shares this one configuration, so all of them are called
    // "Ann" and only their session ids tell them apart in the log.
    void SetUp() override {
        LoopbackNetTest::SetUp();
        Configuration::LoadValues();
        Configuration::SetNicknameUser("Ann");
        MakeHostSession();
    }
    void SendRaw(SessionPeer& from, const Bytes& payload, const std::string& destination = "broadcast") {
        // Sending through the network directly skips whatever the session would write or check
        // itself, while the frame still carries the real sender of this peer.
        from.peer->network->Send("MultiplayerSession", payload, true, destination);
    }
};

TEST_F(SessionOverLoopback, HostSessionReportsSuccessAtCreationAndAClientOnlyWhenAccepted) {
    // No frame has been stepped yet, so this outcome can only come from the construction in SetUp.
    EXPECT_EQ(server.outcomes.calls, (std::vector<Outcome>{{true, "None"}}));
    auto a = MakeClientSession("psess-a");
    EXPECT_TRUE(a->outcomes.calls.empty());
    ASSERT_TRUE(StepUntil([&] { return !a->outcomes.calls.empty(); }, 200));
    EXPECT_EQ(a->outcomes.calls, (std::vector<Outcome>{{true, "None"}}));
}

TEST_F(SessionOverLoopback, ConnectionRequestCarriesTheLocalPlayer) {
    // With no device country the stub returns the caller's fallback, which shows up below as
    // "default".
    environment.local.deviceCountry.reset();
    // A saved customization wins over the character's template. It has to be stored before the
    // join, since the request goes out during it.
    FilePlayerPrefs::SetString("VerirCustomization", "H012C013L014B016");
    std::vector<NetworkPlayerInfo> requested;
    // The handler copies the record, so the checks below see it as it was when the event fired,
    // whatever happens to the host's record later.
    server.session->OnPlayerConnectedEvent().Add(
        [&](const MultiplayerSession::PlayerInfo& record) { requested.push_back(*record); });
    auto a = Join("psess-a");

    ASSERT_EQ(requested.size(), 1u);
    const NetworkPlayerInfo& record = requested[0];
    EXPECT_EQ(record.id(), a->id());
    EXPECT_EQ(record.playerName(), "Ann");
    EXPECT_EQ(record.boardType(), BoardType{4});
    EXPECT_EQ(record.characterType(), CharacterType::Verir);
    EXPECT_EQ(record.equippedPickups(), environment.local.pickups);
    EXPECT_EQ(record.playerCustomizationSettings(), "H012C013L014B016");
    EXPECT_EQ(record.clientSessionId(), "psess-a");
    EXPECT_EQ(record.country(), "default");
    EXPECT_EQ(record.gameVersion(), 103);
    EXPECT_EQ(record.status(), NetworkPlayerStatus::Connecting);
    EXPECT_EQ(record.playerIndex(), 0);
    // The hosting side is asked exactly once, with the client's own session id.
    EXPECT_EQ(glue.acceptRequests, std::vector<std::string>{"psess-a"});
    EXPECT_EQ(glue.logLines, std::vector<std::string>{"Player Accepted: Ann, SessionId: psess-a"});
    // The client holds the accepted record as its own.
    ASSERT_NE(a->session->localPlayerInfo(), nullptr);
    EXPECT_EQ(a->session->localPlayerInfo()->playerIndex(), 0);
}

TEST_F(SessionOverLoopback, CustomizationFallsBackToTheCharacterTemplate) {
    auto a = Join("psess-a");
    ASSERT_NE(server.session->GetPlayerInfo(a->id()), nullptr);
    // No customization is saved here, so the template is used. The stub's current customization is
    // a different string, H008C012L013B014, and would show if it were taken instead.
    EXPECT_EQ(server.session->GetPlayerInfo(a->id())->playerCustomizationSettings(), "H007C007L007B007");
}

TEST_F(SessionOverLoopback, ThirdAcceptedPlayerClosesTheMatchAndAFourthIsRefused) {
    auto a = Join("psess-a");
    auto b = Join("psess-b");
    // Two accepted players leave the match open; the check sits between the joins to pin the
    // change to the third one.
    EXPECT_FALSE(server.session->refuseIncomingConnections());
    auto c = Join("psess-c");
    EXPECT_TRUE(server.session->refuseIncomingConnections());
    // Indices are handed out from zero in the order of acceptance.
    EXPECT_EQ(server.session->GetPlayerInfo(a->id())->playerIndex(), 0);
    EXPECT_EQ(server.session->GetPlayerInfo(b->id())->playerIndex(), 1);
    EXPECT_EQ(server.session->GetPlayerInfo(c->id())->playerIndex(), 2);

    // Join waits for an outcome of either kind, so it returns for a refused client as well.
    auto d = Join("psess-d");
    EXPECT_EQ(d->outcomes.calls, (std::vector<Outcome>{{false, "Not Set"}}));
    EXPECT_EQ(server.session->playerCount(), 3);
    // The fourth client was turned away without asking the hosting side, which is why the error is
    // still "Not Set".
    EXPECT_EQ(glue.acceptRequests.size(), 3u);
    EXPECT_EQ(glue.logLines.back(), "Player Refused: Ann, SessionId: psess-d, Error: Not Set");
}

TEST_F(SessionOverLoopback, RefusalCarriesTheHostingErrorOrNotSet) {
    // The answer must be in place before the join, because the host asks for it while handling the
    // request.
    glue.answer = platform::HostingOutcome::Error("Player session expired");
    auto a = Join("psess-a");
    EXPECT_EQ(a->outcomes.calls, (std::vector<Outcome>{{false, "Player session expired"}}));
    EXPECT_EQ(glue.logLines, std::vector<std::string>{
                                 "Player Refused: Ann, SessionId: psess-a, Error: Player session expired"});

    // With no hosting glue at all the host refuses too, and has no error text to pass on. The
    // refused clients leave no record behind, hence the count of zero.
    server.session->SetHostingGlue(nullptr);
    auto b = Join("psess-b");
    EXPECT_EQ(b->outcomes.calls, (std::vector<Outcome>{{false, "Not Set"}}));
    EXPECT_EQ(server.session->playerCount(), 0);
}

TEST_F(SessionOverLoopback, LaterClientsLearnEarlierPlayersFromTheAcceptedRecords) {
    auto a = Join("psess-a");
    auto b = Join("psess-b");
    // Join stops as soon as the joining client has its outcome; frames to the other clients may
    // still be in flight.
    Settle();
    // A's own request, relayed back to it by the host, changed nothing there.
    EXPECT_EQ(a->session->playerCount(), 2);
    ASSERT_NE(a->session->GetPlayerInfo(b->id()), nullptr);
    EXPECT_EQ(a->session->GetPlayerInfo(b->id())->playerIndex(), 1);
    // B joined after A's acceptance went out and knows only itself.
    EXPECT_EQ(b->session->playerCount(), 1);
}

TEST_F(SessionOverLoopback, RequestRecordTakesTheSendersId) {
    auto a = MakeClientSession("psess-a");
    a->session->OnSessionConnected().Clear();
    // The connected handlers were just cleared, so the wait watches the host's player count and
    // not the client's outcome.
    ASSERT_TRUE(StepUntil([&] { return server.session->playerCount() == 1; }, 200));
    Settle();
    NetworkPlayerInfo forged("Z", "Mallory", BoardType{}, CharacterType::Ruv);
    // A request is the kind byte followed directly by the full record, without the id and flags
    // that an update carries in front.
    Bytes request{1};
    forged.SerializeTo(Flags::All103, request);
    // A second request from the same client is ignored too.
    SendRaw(*a, request, a->id());
    Settle();
    EXPECT_EQ(server.session->playerCount(), 1);
    // A record under "Z" would mean that the host had trusted the id inside the payload over the
    // sender of the frame.
    EXPECT_EQ(server.session->GetPlayerInfo("Z"), nullptr);
    EXPECT_NE(server.session->GetPlayerInfo(a->id()), nullptr);
}

TEST_F(SessionOverLoopback, StatusUpdateReachesTheOtherClientsAsTheHostsUpdate) {
    // Clients learn of the players accepted after them, so A and C both know B.
    auto a = Join("psess-a");
    auto c = Join("psess-c");
    auto b = Join("psess-b");
    Settle();
    ASSERT_NE(a->session->GetPlayerInfo(b->id()), nullptr);
    ASSERT_NE(c->session->GetPlayerInfo(b->id()), nullptr);
    std::vector<std::string> updated;
    // Registered after all joins, so only the status update below can add to the list.
    c->session->OnPlayerSessionInfoUpdatedEvent().Add(
        [&](const MultiplayerSession::PlayerInfo& record) { updated.push_back(record->id()); });
    // The recorded frames of the joins are dropped; otherwise their kinds would appear in the
    // sequence checked at the end.
    b->peer->entity.received.clear();
    c->peer->entity.received.clear();

    // This is a reference to B's own record, so B holds the new status at once and the message
    // only has to carry the status field.
    NetworkPlayerInfo& own = *b->session->localPlayerInfo();
    own.SetStatus(NetworkPlayerStatus::ReadyToPlay);
    b->session->SendPlayerInfo(own, true, Flags::Status, "broadcast");
    Settle();

    EXPECT_EQ(server.session->GetPlayerInfo(b->id())->status(), NetworkPlayerStatus::ReadyToPlay);
    EXPECT_EQ(c->session->GetPlayerInfo(b->id())->status(), NetworkPlayerStatus::ReadyToPlay);
    EXPECT_EQ(a->session->GetPlayerInfo(b->id())->status(), NetworkPlayerStatus::ReadyToPlay);
    // Two frames about B reach C, yet the event fires once.
    EXPECT_EQ(updated, std::vector<std::string>{b->id()});
    // C got the host's kind 4 and B's raw kind 3 relayed after it; only the first counted.
    std::vector<std::uint8_t> kinds;
    // The entity takes the frames of every message id, so those of other features are left out
    // before the kind byte is read.
    for (const auto& frame : c->peer->entity.received) {
        if (frame.messageId == "MultiplayerSession") kinds.push_back(frame.payload.at(0));
    }
    EXPECT_EQ(kinds, (std::vector<std::uint8_t>{4, 3}));
}

TEST_F(SessionOverLoopback, ForgedUpdateForAnotherPlayerChangesNothing) {
    auto c = Join("psess-c");
    auto b = Join("psess-b");
    Settle();
    ASSERT_NE(c->session->GetPlayerInfo(b->id()), nullptr);
    // A copy of the host's record for C, so the two changes stay out of the real one.
    NetworkPlayerInfo forged = *server.session->GetPlayerInfo(c->id());
    forged.SetStatus(NetworkPlayerStatus::GameOver);
    forged.SetPlayerName("Renamed");
    // The message names C but is sent by B. The host must compare the two, or any client could
    // change another's status and name.
    SendRaw(*b, UpdateMessage(3, c->id(), forged, Flags::Status | Flags::PlayerName));
    Settle();
    EXPECT_EQ(server.session->GetPlayerInfo(c->id())->status(), NetworkPlayerStatus::Connecting);
    EXPECT_EQ(server.session->GetPlayerInfo(c->id())->playerName(), "Ann");
    EXPECT_EQ(c->session->GetPlayerInfo(c->id())->status(), NetworkPlayerStatus::Connecting);
    // B's own records were not touched either.
    EXPECT_EQ(b->session->GetPlayerInfo(b->id())->status(), NetworkPlayerStatus::Connecting);
}

TEST_F(SessionOverLoopback, ClientUpdateCannotSetTheHostsFieldsNorRenameItsRecord) {
    auto b = Join("psess-b");
    Settle();
    NetworkPlayerInfo update = *b->session->localPlayerInfo();
    // The header will name B correctly, so the message passes as B's own update. The test is about
    // single fields: of the id, index, position and status sent, only the status may be taken
    // over.
    update.SetId("Q");
    update.SetPlayerIndex(2);
    update.SetPlayerPosition(1);
    update.SetStatus(NetworkPlayerStatus::LoadedGameScene);
    const Flags flags = Flags::ID | Flags::PlayerIndex | Flags::Status | Flags::PlayerPosition;
    SendRaw(*b, UpdateMessage(3, b->id(), update, flags));
    Settle();
    // Finding the record under B's real id already shows that it was not refiled under "Q". The
    // index stays 0, as given to the first player, and not the 2 that was sent.
    const auto record = server.session->GetPlayerInfo(b->id());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id(), b->id());
    EXPECT_EQ(record->playerIndex(), 0);
    EXPECT_EQ(record->playerPosition(), 0);
    EXPECT_EQ(record->status(), NetworkPlayerStatus::LoadedGameScene);
}

TEST_F(SessionOverLoopback, ClientAddsAnUnknownPlayerOnlyFromAFullUpdate) {
    auto a = Join("psess-a");
    Settle();
    test::LogCapture log;
    std::vector<std::string> connected;
    a->session->OnPlayerConnectedEvent().Add(
        [&](const MultiplayerSession::PlayerInfo& record) { connected.push_back(record->id()); });
    // No peer has this id, so the client can learn of the player only from the updates sent below.
    NetworkPlayerInfo stranger("bot7", "Rosa", BoardType{2}, CharacterType::Dori);
    stranger.SetClientSessionId("bot");
    stranger.SetStatus(NetworkPlayerStatus::Initialized);

    // A status alone is not enough to build a record from: the client logs the id, adds nothing
    // and raises no event.
    server.session->SendPlayerInfo(stranger, true, Flags::Status, "broadcast");
    Settle();
    EXPECT_EQ(a->session->GetPlayerInfo("bot7"), nullptr);
    EXPECT_TRUE(log.Contains("Player Cannot be Added without Full Data!!: bot7"));
    EXPECT_TRUE(connected.empty());

    // The full-data flags make the record complete. Status is added separately because the test
    // also checks that it arrives.
    server.session->SendPlayerInfo(stranger, true, MultiplayerSession::kFullPlayerData | Flags::Status, "broadcast");
    Settle();
    ASSERT_NE(a->session->GetPlayerInfo("bot7"), nullptr);
    EXPECT_EQ(a->session->GetPlayerInfo("bot7")->playerName(), "Rosa");
    EXPECT_EQ(a->session->GetPlayerInfo("bot7")->status(), NetworkPlayerStatus::Initialized);
    EXPECT_TRUE(log.Contains("Player Added and Delayed Connect: bot7"));
    EXPECT_EQ(connected, std::vector<std::string>{"bot7"});

    // Now that the player is known, the same status-only update that was turned away at first is
    // accepted.
    server.session->SendPlayerInfo(stranger, false, Flags::Status, "broadcast");
    Settle();
    EXPECT_TRUE(log.Contains("Player Info Update: bot7"));
}

TEST_F(SessionOverLoopback, GameRecordReachesTheClients) {
    auto a = Join("psess-a");
    std::vector<NetworkGameState> states;
    // Listening on the client's side shows that the received record itself raises the state event,
    // once for the single change.
    a->session->networkGameInfo().OnNetworkGameStateChanged().Add(
        [&](const NetworkGameState state) { states.push_back(state); });
    server.session->networkGameInfo().SetState(NetworkGameState::StartingGame);
    server.session->networkGameInfo().SetMapName("City");
    server.session->SendGameInfo(true, "broadcast");
    Settle();
    EXPECT_EQ(a->session->networkGameInfo().mapName(), "City");
    EXPECT_EQ(states, std::vector<NetworkGameState>{NetworkGameState::StartingGame});
}

TEST_F(SessionOverLoopback, HostMessagesFromAClientAreIgnored) {
    auto a = Join("psess-a");
    auto b = Join("psess-b");
    Settle();
    test::LogCapture log;
    NetworkPlayerInfo fake("F", "Fake", BoardType{}, CharacterType::Ruv);
    // The acceptance is broadcast and the refusal goes to B alone, so the checks cover the host
    // and another client as receivers.
    Bytes accepted{2};
    fake.SerializeTo(Flags::All103, accepted);
    SendRaw(*a, accepted);
    Bytes refused{5};
    KxMultiplayer::BinaryWriter(refused).WriteString("You are out");
    SendRaw(*a, refused, b->id());
    Settle();
    EXPECT_EQ(server.session->GetPlayerInfo("F"), nullptr);
    EXPECT_EQ(b->session->GetPlayerInfo("F"), nullptr);
    // B still has only the outcome of its own join; an accepted refusal would have added a failure
    // with "You are out".
    EXPECT_EQ(b->outcomes.calls, (std::vector<Outcome>{{true, "None"}}));
    EXPECT_TRUE(log.Contains("Discarded a host's session message sent by a client"));
}

TEST_F(SessionOverLoopback, MalformedMessagesAreDroppedAndLoggedOnce) {
    auto a = Join("psess-a");
    Settle();
    test::LogCapture log;
    // An empty payload has no kind byte and gets a log line of its own.
    SendRaw(*a, Bytes{}, "host");
    // This and the next payload start as updates but end after one more byte, long before the
    // flags and the record.
    SendRaw(*a, Bytes{3, 1}, "host");
    SendRaw(*a, Bytes{3, 5}, "host");
    Settle();
    EXPECT_EQ(server.session->playerCount(), 1);
    int malformed = 0;
    // The comparison yields 0 or 1, so this counts exact matches. Two broken updates were sent and
    // one line is expected, which shows that repeats are dropped silently.
    for (const auto& line : log.lines()) malformed += line.text == "Discarded a malformed session message";
    EXPECT_EQ(malformed, 1);
    EXPECT_TRUE(log.Contains("Discarded a session message without a kind"));
}

TEST_F(SessionOverLoopback, MessagesUpdateTheSendersLastHeardTime) {
    auto a = Join("psess-a");
    Settle();
    // The pointer leads to the host's live record, so it shows later changes without a new lookup,
    // whereas the time below is kept as a plain copy.
    const auto record = server.session->GetPlayerInfo(a->id());
    const double before = record->lastHeardFromTime();
    // Moves time on by half a second before the message is sent, so the new time has to be larger
    // than the old one.
    world.Step(0.5);
    a->session->SendPlayerInfo(*a->session->localPlayerInfo(), true, Flags::Status, "broadcast");
    Settle();
    EXPECT_GT(record->lastHeardFromTime(), before);
    EXPECT_GT(record->lastHeardFromDeltaTime(), 0.0);
}

// The host's game state when a client leaves, and whether the freed place should be open to new
// players.
struct DepartureCase {
    NetworkGameState state;
    bool reopens;
};

class SessionDeparture : public SessionOverLoopback, public ::testing::WithParamInterface<DepartureCase> {};

TEST_P(SessionDeparture, RemovesTheRecordEverywhereAndReopensOnlyWhileWaiting) {
    auto a = Join("psess-a");
    auto b = Join("psess-b");
    auto c = Join("psess-c");
    Settle();
    // Three players have closed the match. Without this the last check could pass for a match that
    // had never been closed.
    ASSERT_TRUE(server.session->refuseIncomingConnections());
    server.session->networkGameInfo().SetState(GetParam().state);
    std::vector<std::string> departed;
    a->session->OnPlayerDisconnectedEvent().Add(
        [&](const MultiplayerSession::PlayerInfo& record) { departed.push_back(record->id()); });
    // The id is copied first, so the checks do not depend on what a disconnected network reports.
    const std::string leaving = c->id();

    c->peer->network->Disconnect();
    Settle();
    EXPECT_EQ(server.session->GetPlayerInfo(leaving), nullptr);
    EXPECT_EQ(a->session->GetPlayerInfo(leaving), nullptr);
    EXPECT_EQ(b->session->GetPlayerInfo(leaving), nullptr);
    EXPECT_EQ(departed, std::vector<std::string>{leaving});
    // In WaitingPlayers, for example, reopens is true and the host must no longer refuse; in
    // InGame it must go on refusing although a place is free.
    EXPECT_EQ(server.session->refuseIncomingConnections(), !GetParam().reopens);
}

INSTANTIATE_TEST_SUITE_P(States, SessionDeparture,
                         ::testing::Values(DepartureCase{NetworkGameState::Initializing, true},
                                           DepartureCase{NetworkGameState::WaitingPlayers, true},
                                           DepartureCase{NetworkGameState::StartingGame, false},
                                           DepartureCase{NetworkGameState::InGame, false}));

TEST_F(SessionOverLoopback, TimedOutWaitRefusesTheLaggardOnEveryPollAndEndsWhenItLeaves) {
    auto a = Join("psess-a");
    auto b = Join("psess-b");
    Settle();
    // The wait runs on the host and looks at the host's records, so setting the status there is
    // enough. B stays at Connecting and becomes the laggard.
    server.session->GetPlayerInfo(a->id())->SetStatus(NetworkPlayerStatus::ReadyToPlay);
    // The component is there to own and run the coroutine.
    auto* const owner = world.CreateGameObject("Rules")->AddComponent<test::HookRecorder>();
    // The 1.0 is the time-out and the 0.5 the interval between polls, both in seconds.
    const engine::Coroutine wait = owner->StartCoroutine(
        server.session->WaitForAllPlayerStatus(NetworkPlayerStatus::ReadyToPlay, 1.0, false, 0.5));

    world.StepFrames(50);  // polls at 0.5 s, before the time-out
    EXPECT_EQ(b->outcomes.calls.size(), 1u);
    world.StepFrames(75);  // polls at 1.0, 1.5 and 2.0 s
    // Shorter than the default 30 frames: long enough for the last refusal to land, but over
    // before the poll at 2.5 s, which would add a fourth.
    Settle(10);
    const Outcome refused{false, "Wait time exceeded"};
    // B's list holds its successful join and then one refusal for each of the polls at 1.0, 1.5
    // and 2.0 s. A was ready and is told nothing.
    EXPECT_EQ(b->outcomes.calls, (std::vector<Outcome>{{true, "None"}, refused, refused, refused}));
    EXPECT_EQ(a->outcomes.calls, (std::vector<Outcome>{{true, "None"}}));
    // A refusal by itself does not end the wait, since B is still connected and still not ready.
    EXPECT_TRUE(wait.IsRunning());

    b->peer->network->Disconnect();
    // Once B's record is gone, the one player left is ready and the wait can finish.
    ASSERT_TRUE(StepUntil([&] { return !wait.IsRunning(); }, 100));
    EXPECT_EQ(server.session->playerCount(), 1);
}

TEST_F(SessionOverLoopback, DestroyedSessionLeavesTheTransport) {
    // The two listeners are the peer's recording entity and the session. The session has to take
    // itself off the list when destroyed, because the network lives on and would otherwise call
    // into freed memory.
    EXPECT_EQ(server.peer->network->listeners().size(), 2u);
    server.session.reset();
    EXPECT_EQ(server.peer->network->listeners().size(), 1u);
}

}  // namespace
