// GCC 12 warns falsely inside std::regex at -O2 with sanitizers.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "net/session/bot_profile.h"
#include "net/session/multiplayer_session.h"
#include "session_fixture.h"
#include "support/hook_recorder.h"
#include "support/log_capture.h"

namespace {

using Outcome = std::pair<bool, std::string>;
using Status = NetworkPlayerStatus;

// A local host's session, with nothing on the wire.
class LocalHostSession : public ::testing::Test {
protected:
    // Fixes the random seed and the local nickname before the session exists; later tests count on
    // the name Ann and on repeatable bot draws.
    LocalHostSession() {
        engine::Random::InitState(5);
        Configuration::LoadValues();
        Configuration::SetNicknameUser("Ann");
        network = world.CreateGameObject("Network")->AddComponent<UNetwork>();
        test::SetRole(*network, test::Role::LocalHost);
        session = std::make_unique<MultiplayerSession>(*network, outcomes.Callback(), "");
        owner = world.CreateGameObject("Rules")->AddComponent<test::HookRecorder>();
    }
    // Hands the session a record and returns the same shared pointer, so a test can change the
    // status later and the session sees it. The tests of the waits depend on this.
    MultiplayerSession::PlayerInfo AddPlayer(const std::string& id, const Status status) {
        auto record = std::make_shared<NetworkPlayerInfo>(id, id, BoardType{}, CharacterType::Ruv);
        record->SetStatus(status);
        session->OnPlayerConnected(record);
        return record;
    }

    // The order matters: `served` is initialised from the environment and the world and must come
    // after them, and the session is destroyed before the world that holds its network.
    test::SessionEnvironment environment;
    engine::World world;
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(world);
    UNetwork* network = nullptr;
    test::Outcomes outcomes;
    std::unique_ptr<MultiplayerSession> session;
    test::HookRecorder* owner = nullptr;
};

TEST_F(LocalHostSession, LocalPlayerIsAcceptedAtOnce) {
    environment.local.deviceCountry = "ar";
    session->CreatePlayerLocal();
    // One entry is not enough: by now the callback that the fixture passed to the session has been
    // called twice, both times with success.
    EXPECT_EQ(outcomes.calls, (std::vector<Outcome>{{true, "None"}, {true, "None"}}));
    const auto record = session->localPlayerInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id(), "playerLocal");
    EXPECT_EQ(record->clientSessionId(), "playerLocal");
    EXPECT_EQ(record->playerName(), "Ann");
    EXPECT_EQ(record->boardType(), BoardType{4});
    EXPECT_EQ(record->characterType(), CharacterType::Verir);
    EXPECT_EQ(record->equippedPickups(), environment.local.pickups);
    EXPECT_EQ(record->playerCustomizationSettings(), "H008C012L013B014");
    EXPECT_EQ(record->status(), Status::Initialized);
    EXPECT_EQ(record->gameVersion(), 103);
    EXPECT_EQ(record->country(), "ar");
    EXPECT_EQ(record->playerIndex(), 0);
    EXPECT_FALSE(record->isBot());
}

TEST_F(LocalHostSession, BotsAreMadeFromTheirTables) {
    const std::regex id("bot(0|[1-9][0-9]{0,2})");
    for (int bot = 0; bot < 60; ++bot) session->CreateIA();
    // Ids are redrawn until unused: 60 draws among 1,000 numbers clash with high probability.
    EXPECT_EQ(session->playerCount(), 60);
    std::set<std::string> ids;
    std::set<std::string> names;
    for (const auto& record : session->playerList()) {
        ids.insert(record->id());
        names.insert(record->playerName());
        EXPECT_TRUE(std::regex_match(record->id(), id)) << record->id();
        EXPECT_TRUE(record->isBot());
        EXPECT_EQ(record->clientSessionId(), "bot");
        EXPECT_EQ(record->status(), Status::Initialized);
        EXPECT_EQ(record->gameVersion(), 103);
        EXPECT_LT(static_cast<int>(record->boardType()), 13);
        for (const MultiplayerConsumableType pickup : record->equippedPickups()) {
            EXPECT_GE(pickup, MultiplayerConsumableType::Mine);
            EXPECT_LE(pickup, MultiplayerConsumableType::UltimateOrb);
        }
        const auto& countries = BotProfile::kCountries;
        EXPECT_NE(std::find(countries.begin(), countries.end(), record->country()), countries.end());
        const auto& characters = BotProfile::kCharacters;
        EXPECT_NE(std::find(characters.begin(), characters.end(), record->characterType()), characters.end());
        EXPECT_FALSE(record->playerName().empty());
        EXPECT_NE(record->playerName(), record->id()) << "a nickname from the table";
    }
    // Sixty draws form 1,770 pairs, so with evenly spread numbers two would clash in more than 80
    // % of runs if ids were not redrawn.
    EXPECT_EQ(ids.size(), 60u);
    // Nicknames may repeat, unlike ids, as long as more than 40 of the 60 differ.
    EXPECT_GT(names.size(), 40u);
}

// Three players take slots 0, 1 and 2. After the middle one leaves, the next bot gets the free 1,
// and the bot after it finds no free slot and gets 0, which the first player still holds.
TEST_F(LocalHostSession, IndexIsTheLowestFreeSlotAndZeroWhenAllAreTaken) {
    session->CreatePlayerLocal();
    session->CreateIA();
    session->CreateIA();
    std::vector<int> indexes;
    for (const auto& record : session->playerList()) indexes.push_back(record->playerIndex());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(session->refuseIncomingConnections());

    const std::string middle = session->playerList()[1]->id();
    session->OnPlayerDisconnected(middle);
    EXPECT_FALSE(session->refuseIncomingConnections());
    session->CreateIA();
    // New records go to the end of the list, so list order is the order of joining and not the
    // order of index.
    EXPECT_EQ(session->playerList().back()->playerIndex(), 1);
    session->CreateIA();
    EXPECT_EQ(session->playerList().back()->playerIndex(), 0);
}

TEST_F(LocalHostSession, AcceptedRecordForAKnownIdAddsNoSecondRecord) {
    session->CreatePlayerLocal();
    int connected = 0;
    // Subscribed only after the first player is in, so the counter sees just the repeated
    // creation, which must raise no event.
    session->OnPlayerConnectedEvent().Add([&](const MultiplayerSession::PlayerInfo&) { ++connected; });
    session->CreatePlayerLocal();
    EXPECT_EQ(session->playerCount(), 1);
    EXPECT_EQ(connected, 0);
}

// The session goes by the role at the time of the call: with the same glue attached, the local
// host writes nothing, and after the switch to the host role each call writes a line and a policy.
TEST_F(LocalHostSession, PolicyIsWrittenOnlyOnADedicatedServer) {
    test::RecordingGlue glue;
    session->SetHostingGlue(&glue);
    session->SetRefuseIncomingConnections(true);
    EXPECT_TRUE(glue.logLines.empty());

    test::SetRole(*network, test::Role::Host);
    session->SetRefuseIncomingConnections(true);
    session->SetRefuseIncomingConnections(false);
    EXPECT_EQ(glue.logLines, (std::vector<std::string>{"UpdatePlayerSessionCreationPolicy DENY_ALL",
                                                        "UpdatePlayerSessionCreationPolicy ACCEPT_ALL"}));
    EXPECT_EQ(glue.policies, (std::vector<platform::PlayerSessionCreationPolicy>{
                                 platform::PlayerSessionCreationPolicy::DENY_ALL,
                                 platform::PlayerSessionCreationPolicy::ACCEPT_ALL}));
    // A dedicated server has no local player.
    AddPlayer("", Status::Connected);
    EXPECT_EQ(session->localPlayerInfo(), nullptr);
}

TEST_F(LocalHostSession, CheckAllPlayerStatusTestsExactOrAtLeast) {
    // An empty table passes, since no record contradicts the asked status.
    EXPECT_TRUE(session->CheckAllPlayerStatus(Status::Playing, true));
    AddPlayer("a", Status::ReadyToPlay);
    AddPlayer("b", Status::Initialized);
    // At least means further on in the order of statuses: Initialized comes after ReadyToPlay, so
    // a and b both pass here. The exact form fails on b, and at least Initialized fails on a.
    EXPECT_TRUE(session->CheckAllPlayerStatus(Status::ReadyToPlay, false));
    EXPECT_FALSE(session->CheckAllPlayerStatus(Status::ReadyToPlay, true));
    EXPECT_FALSE(session->CheckAllPlayerStatus(Status::Initialized, false));
}

TEST_F(LocalHostSession, WaitOnAnEmptyTableEndsBeforeItsFirstPause) {
    test::LogCapture log;
    const engine::Coroutine wait =
        owner->StartCoroutine(session->WaitForAllPlayerStatus(Status::ReadyToPlay, 30.0, false, 0.5));
    // No frame has been stepped: StartCoroutine runs the body up to its first pause, and the
    // condition already holds there.
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(log.Contains("Waiting for all players to be ReadyToPlay..."));
    EXPECT_TRUE(log.Contains("WaitStatus ReadyToPlay finished."));
}

TEST_F(LocalHostSession, WaitForPlayerStatusPollsUntilTheRecordReachesIt) {
    const auto record = AddPlayer("a", Status::Connected);
    test::LogCapture log;
    const engine::Coroutine wait =
        owner->StartCoroutine(session->WaitForPlayerStatus("a", Status::LoadedGameScene, false, 0.5));
    EXPECT_TRUE(log.Contains("Waiting for a to be LoadedGameScene..."));
    world.StepFrames(60);
    EXPECT_TRUE(wait.IsRunning());
    // LoadedGameMap is a later status than LoadedGameScene and satisfies the wait. The 31 frames
    // give the 0.5 pause between polls time to run out once more.
    record->SetStatus(Status::LoadedGameMap);
    world.StepFrames(31);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(log.Contains("WaitStatus LoadedGameScene finished."));
}

// Playing is not accepted for Initialized, however long it lasts; with true as the third argument
// only the equal status ends the wait.
TEST_F(LocalHostSession, ExactWaitNeedsTheVeryStatus) {
    const auto record = AddPlayer("a", Status::Playing);
    const engine::Coroutine wait =
        owner->StartCoroutine(session->WaitForPlayerStatus("a", Status::Initialized, true, 0.5));
    world.StepFrames(60);
    EXPECT_TRUE(wait.IsRunning());
    record->SetStatus(Status::Initialized);
    world.StepFrames(31);
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(LocalHostSession, WaitForGameStatePollsTheGameRecord) {
    test::LogCapture log;
    const engine::Coroutine wait =
        owner->StartCoroutine(session->WaitForGameState(NetworkGameState::StartingGame, false, 0.5));
    EXPECT_TRUE(log.Contains("Waiting for game state to be StartingGame..."));
    world.StepFrames(40);
    EXPECT_TRUE(wait.IsRunning());
    session->networkGameInfo().SetState(NetworkGameState::InGame);
    world.StepFrames(31);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(log.Contains("WaitStatus StartingGame finished."));
}

TEST_F(LocalHostSession, WaitsPollOnGameTime) {
    AddPlayer("a", Status::Connected);
    const engine::Coroutine wait =
        owner->StartCoroutine(session->WaitForPlayerStatus("a", Status::Playing, false, 0.5));
    // With time stopped the pause between polls never ends, so the 120 frames pass without a look
    // at the new status. Restoring the scale lets the next poll happen.
    world.time().timeScale = 0.0;
    session->GetPlayerInfo("a")->SetStatus(Status::Playing);
    world.StepFrames(120);
    EXPECT_TRUE(wait.IsRunning());
    world.time().timeScale = 1.0;
    world.StepFrames(31);
    EXPECT_FALSE(wait.IsRunning());
}

// The coroutine runs on `owner`, which outlives the session, so the wait itself has to end once
// the session is gone. The player never reaches Playing, so its status cannot be what ends the
// wait.
TEST_F(LocalHostSession, WaitEndsWithItsSession) {
    AddPlayer("a", Status::Connected);
    const engine::Coroutine wait =
        owner->StartCoroutine(session->WaitForAllPlayerStatus(Status::Playing, 1.0, false, 0.5));
    session.reset();
    world.StepFrames(40);
    EXPECT_FALSE(wait.IsRunning());
}

}  // namespace
