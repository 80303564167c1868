#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../net/support/worlds_race.h"
#include "../support/log_capture.h"
#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/register_types.h"
#include "race/register_types.h"
#include "race/rules/multiplayer_game_rules.h"
#include "screens/register_types.h"

namespace {

using test::Bytes;

constexpr std::string_view kRules = "MultiplayerGameRules";

// A dedicated host and two clients, each world with its race rules started.
class RulesMessages : public test::WorldsRace {
protected:
    void SetUp() override {
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        WorldsRace::SetUp();
        StepAll();
        Messenger::AddListener(TovoEvent::GameStateEvents::GameOver, counter);
    }
    void TearDown() override { Messenger::RemoveListener(TovoEvent::GameStateEvents::GameOver, counter); }
    GameRules* AddRules(engine::World& owner) override {
        return owner.CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
    }
    MultiplayerGameRules& HostRules() const { return *static_cast<MultiplayerGameRules*>(hostRules); }
    // The rules frames a peer's recording entity got.
    static std::vector<test::RecordingEntity::Received> RulesFrames(const test::Peer& peer) {
        std::vector<test::RecordingEntity::Received> frames;
        for (const auto& frame : peer.entity.received) {
            if (frame.messageId == kRules) frames.push_back(frame);
        }
        return frames;
    }
    void Settle() {
        for (int frame = 0; frame < 10; ++frame) StepAll();
    }

    int gameOvers = 0;
    const Callback<> counter = Callback<>::Bind(&gameOvers, [this] { ++gameOvers; });
};

Bytes GameStateBody(const std::uint32_t eventId) {
    return {1,
            static_cast<std::uint8_t>(eventId & 0xFF),
            static_cast<std::uint8_t>((eventId >> 8) & 0xFF),
            static_cast<std::uint8_t>((eventId >> 16) & 0xFF),
            static_cast<std::uint8_t>(eventId >> 24),
            0};
}

TEST_F(RulesMessages, AGameStateToOneClientReachesOnlyThatClientAndIsRelayedThere) {
    HostRules().SendGameState(TovoEvent::GameStateEvents::GameOver, clients[0]->id());
    Settle();
    const auto frames = RulesFrames(*clients[0]);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].payload, GameStateBody(TovoEvent::GameStateEvents::GameOver));
    EXPECT_EQ(frames[0].sender, "") << "the host's frames carry the empty sender id";
    EXPECT_TRUE(RulesFrames(*clients[1]).empty());
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(RulesMessages, TheLoadCommandIsTwoBytesToEveryClient) {
    HostRules().SendCommand(MultiplayerGameRules::Command::LoadGameMap);
    Settle();
    for (const auto& client : clients) {
        const auto frames = RulesFrames(*client);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].payload, (Bytes{0, 0}));
    }
}

TEST_F(RulesMessages, ARulesMessageFromAClientIsIgnoredByTheHostAndTheOtherClient) {
    {
        const engine::World::Scope scope(clientWorlds[1]);
        clients[1]->network->Send(kRules, GameStateBody(TovoEvent::GameStateEvents::GameOver), true, "broadcast");
    }
    Settle();
    ASSERT_EQ(RulesFrames(*clients[0]).size(), 1u) << "the host relays it";
    EXPECT_EQ(RulesFrames(*clients[0])[0].sender, clients[1]->id());
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(RulesMessages, BadRulesBodiesAreIgnored) {
    test::LogCapture log;
    const Callback<ZorvikCharacter*> payloadHandler = Callback<ZorvikCharacter*>::Bind(&gameOvers, [](ZorvikCharacter*) {});
    Messenger::AddListener(TovoEvent::GameStateEvents::CharacterInstanceChanged, payloadHandler);
    const std::vector<Bytes> bodies = {
        {},                                  // no type
        {7, 1},                              // unknown type
        {0},                                 // command without its byte
        {0, 9},                              // unknown command
        {1, 2, 3},                           // short game state
        GameStateBody(TovoEvent::GameStateEvents::CharacterInstanceChanged),  // needs a payload
        {2, 3, 'a', 'b'},                    // short multiplier
    };
    for (const Bytes& body : bodies) host->network->Send(kRules, body, true, "broadcast");
    Settle();
    Messenger::RemoveListener(TovoEvent::GameStateEvents::CharacterInstanceChanged, payloadHandler);
    EXPECT_EQ(RulesFrames(*clients[0]).size(), bodies.size());
    EXPECT_TRUE(log.Contains("Ignored a relayed game state"));
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(RulesMessages, AMultiplierForAnUnknownClientIdIsIgnored) {
    test::LogCapture log;
    Bytes body{2};
    for (const std::string_view text : {std::string_view("nobody"), std::string_view("smStun")}) {
        body.push_back(static_cast<std::uint8_t>(text.size()));
        body.insert(body.end(), text.begin(), text.end());
    }
    body.insert(body.end(), 13, 0);  // three floats and the flag
    body.push_back(4);
    for (const char c : std::string_view("host")) body.push_back(static_cast<std::uint8_t>(c));
    body.insert(body.end(), 4, 0);
    host->network->Send(kRules, body, true, "broadcast");
    Settle();
    EXPECT_TRUE(log.Contains("no runner for client id \"nobody\""));
}

}  // namespace
