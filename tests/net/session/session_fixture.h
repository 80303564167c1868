#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/loopback_fixture.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "net/session/i_hosting_glue.h"
#include "net/session/i_local_player_data.h"
#include "net/session/multiplayer_session.h"
#include "support/temp_folder.h"

namespace test {

// Local-player data set by the test.
class StubLocalPlayerData final : public ILocalPlayerData {
public:
    BoardType board{4};
    CharacterType character = CharacterType::Verir;
    NetworkPlayerInfo::Pickups pickups{MultiplayerConsumableType::Bubble, MultiplayerConsumableType::None,
                                       MultiplayerConsumableType::Bazooka};
    std::string templateCustomization = "H007C007L007B007";
    std::string current = "H008C012L013B014";
    std::optional<std::string> deviceCountry;

    BoardType selectedBoard() const override { return board; }
    CharacterType selectedCharacter() const override { return character; }
    NetworkPlayerInfo::Pickups equippedPickups() const override { return pickups; }
    std::string customizationTemplate(CharacterType) const override { return templateCustomization; }
    std::string currentCustomization(CharacterType) const override { return current; }
    std::string country(std::string_view fallback) const override {
        return deviceCountry.value_or(std::string(fallback));
    }
};

// Answers player sessions as told and records what the session asked of it.
class RecordingGlue final : public IHostingGlue {
public:
    platform::HostingOutcome answer = platform::HostingOutcome::Ok();
    std::vector<std::string> acceptRequests;
    std::vector<platform::PlayerSessionCreationPolicy> policies;
    std::vector<std::string> logLines;

    platform::HostingOutcome AcceptPlayerSession(std::string_view playerSessionId) override {
        acceptRequests.emplace_back(playerSessionId);
        return answer;
    }
    void UpdatePlayerSessionCreationPolicy(platform::PlayerSessionCreationPolicy policy) override {
        policies.push_back(policy);
    }
    void WriteLog(std::string_view message) override { logLines.emplace_back(message); }
};

// The outcomes a session reported to its creator.
struct Outcomes {
    std::vector<std::pair<bool, std::string>> calls;

    MultiplayerSession::SessionConnected Callback() {
        return [this](const bool success, const std::string_view message) { calls.emplace_back(success, message); };
    }
};

// A peer of the loopback network with its session.
struct SessionPeer {
    std::unique_ptr<Peer> peer;
    Outcomes outcomes;
    std::unique_ptr<MultiplayerSession> session;

    std::string id() const { return peer->id(); }
};

// A private data folder of its own, a stub local player for the worlds it serves and a clean
// save store.
class SessionEnvironment {
public:
    SessionEnvironment() {
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
    }
    ~SessionEnvironment() {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }
    SessionEnvironment(const SessionEnvironment&) = delete;
    SessionEnvironment& operator=(const SessionEnvironment&) = delete;

    // The stub answers for the world until the scope ends (before the world does).
    [[nodiscard]] engine::ServiceRegistry::Scope<ILocalPlayerData> Serve(engine::World& world) {
        return world.services().Install<ILocalPlayerData>(local);
    }

    StubLocalPlayerData local;

private:
    TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
};

// Sessions on a dedicated host and its clients over the in-process loopback network.
class SessionLoopbackTest : public LoopbackNetTest {
protected:
    void MakeHostSession() {
        server.peer = MakeHost(Role::Host);
        server.session = std::make_unique<MultiplayerSession>(*server.peer->network, server.outcomes.Callback(), "");
        server.session->SetHostingGlue(&glue);
    }
    std::unique_ptr<SessionPeer> MakeClientSession(const std::string& clientSessionId) {
        auto client = std::make_unique<SessionPeer>();
        client->peer = MakeClient();
        client->session = std::make_unique<MultiplayerSession>(*client->peer->network, client->outcomes.Callback(),
                                                               clientSessionId);
        return client;
    }
    // A client whose connection was accepted.
    std::unique_ptr<SessionPeer> Join(const std::string& clientSessionId) {
        auto client = MakeClientSession(clientSessionId);
        const SessionPeer* const joining = client.get();
        EXPECT_TRUE(StepUntil([joining] { return !joining->outcomes.calls.empty(); }, 200));
        return client;
    }
    // Steps until every frame in flight has landed.
    void Settle(const int frames = 30) {
        for (int frame = 0; frame < frames; ++frame) world.Step();
    }

    SessionEnvironment environment;
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(world);
    RecordingGlue glue;
    SessionPeer server;
};

}  // namespace test
