/*
 * Sends race rules, runner contact and invincibility messages between a dedicated host and two
 * clients, each in its own world, and checks who applies them. A test sends from one peer, then
 * Settle steps the worlds so that the message has time to arrive. The recording entities keep raw
 * frames, which separates a message that never came from one that came and was ignored; whether it
 * was applied shows in the game over count, the log or the objects left.
 */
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
#include "engine/physics/box_collider.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/runner/invincibility_handler.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "screens/register_types.h"

namespace {

using test::Bytes;

constexpr std::string_view kRules = "MultiplayerGameRules";

// A dedicated host and two clients, each world with its race rules started.
class RulesMessages : public test::WorldsRace {
protected:
    // The types are registered before the base class sets up the worlds, whose rules are added as
    // components. The listener comes last, after the first step, so that nothing raised during
    // start-up is counted.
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
    // A client's broadcast goes by way of the host, so it has further to travel than a message
    // from the host itself; ten frames leave room for both.
    void Settle() {
        for (int frame = 0; frame < 10; ++frame) StepAll();
    }

    int gameOvers = 0;
    const Callback<> counter = Callback<>::Bind(&gameOvers, [this] { ++gameOvers; });
};

// A game state body is type 1, the event id in four bytes with the lowest first, and a closing
// zero. Event id 258 would give 1, 2, 1, 0, 0, 0.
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
    // The frame did arrive at the other client, so the count of 0 below means it was refused
    // there, not lost on the way.
    ASSERT_EQ(RulesFrames(*clients[0]).size(), 1u) << "the host relays it";
    EXPECT_EQ(RulesFrames(*clients[0])[0].sender, clients[1]->id());
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(RulesMessages, BadRulesBodiesAreIgnored) {
    test::LogCapture log;
    // This event's listener takes a character, which the relayed game state does not carry, so the
    // sixth body has a real listener it must not reach. Bind is given gameOvers merely as its
    // object; the lambda leaves the count alone.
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
    // Type 2 is a multiplier. Its body is built in full so that the unknown id is the reason it
    // fails: two texts, each after its length byte, then 13 zero bytes for three floats of 4 and a
    // one-byte flag, then the text "host" after its length and four more zero bytes.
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

// A runner-contact trigger of client id `id` in a world.
MultiplayerCharacterCollisionHandler* ContactTrigger(engine::World& owner, const std::string& id) {
    // Object and message name both come from the id, mpColliderAA for AA, so a trigger made with
    // the same id in another world shares its message name.
    engine::GameObject* const object = owner.CreateGameObject("mpCollider" + id);
    object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* const handler = object->AddComponent<MultiplayerCharacterCollisionHandler>();
    handler->SetClientId(id);
    handler->SetSharedMessageId("mpCollider" + id);
    return handler;
}

int CountLines(const test::LogCapture& log, const std::string_view fragment) {
    int count = 0;
    for (const auto& line : log.lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(RulesMessages, TheHostsGateDropsAHitWithinHalfASecondAfterTheMessageHasGoneOut) {
    MultiplayerCharacterCollisionHandler* const self = ContactTrigger(world, "AA");
    MultiplayerCharacterCollisionHandler* const other = ContactTrigger(world, "BB");
    StepAll();
    test::LogCapture log;
    // Side by side and level: the one behind (neither is ahead here) is slowed.
    engine::Collider& otherTrigger = *other->gameObject().GetComponent<engine::Collider>();
    // The handler is called directly, so the second hit gets in although the first has switched
    // sending off. It is still decided and sent, but comes within the half second and is not
    // applied. No runner has the id AA, so applying a hit leaves a log line, which makes one line
    // the proof of one application.
    self->OnTriggerEnter(otherTrigger);
    EXPECT_FALSE(self->sendCollisionMessages()) << "the trigger is off after an accepted hit";
    self->OnTriggerEnter(otherTrigger);
    Settle();
    std::vector<Bytes> sent;
    for (const auto& frame : clients[0]->entity.received) {
        if (frame.messageId == "mpColliderAA") sent.push_back(frame.payload);
    }
    EXPECT_EQ(sent, (std::vector<Bytes>{{1, 0}, {1, 0}})) << "both outcomes reach the clients";
    EXPECT_EQ(CountLines(log, "velChange CASE B"), 2);
    EXPECT_EQ(CountLines(log, "no runner for client id \"AA\""), 1) << "the host applied the first only";
}

TEST_F(RulesMessages, AContactMessageFromAClientIsIgnored) {
    ContactTrigger(clientWorlds[0], "AA");
    StepAll();
    test::LogCapture log;
    {
        const engine::World::Scope scope(clientWorlds[1]);
        clients[1]->network->Send("mpColliderAA", Bytes{0, 0}, true, "broadcast");
    }
    Settle();
    // With no runner for AA, applying the message would log this line; its absence shows that
    // client 0's trigger turned down a message from another client.
    EXPECT_FALSE(log.Contains("no runner for client id"));
}

TEST_F(RulesMessages, InvincibilityEndsOnTheHostAndTheClientsLoseItsObjectOneMessageLater) {
    const auto place = [](engine::World& owner) {
        engine::GameObject* const object = owner.CreateGameObject("Invincible");
        object->AddComponent<InvincibilityHandler>()->SetClientId("AA");
        return engine::Ref<engine::GameObject>(object);
    };
    const engine::Ref<engine::GameObject> onHost = place(world);
    const engine::Ref<engine::GameObject> onClient = place(clientWorlds[0]);
    StepAll();
    // Just the host's world is stepped here: 38 steps of 0.25 s make 9.5 s, and the four further
    // on bring it to 10.5 s, past the 10 s limit. The client gets no chance to handle the message
    // until Settle steps it.
    for (int frame = 0; frame < 38; ++frame) world.Step(0.25);
    ASSERT_TRUE(onHost);
    EXPECT_NE(onHost->GetComponent<InvincibilityHandler>(), nullptr) << "9.5 s of its 10";
    for (int frame = 0; frame < 4; ++frame) world.Step(0.25);
    EXPECT_EQ(onHost->GetComponent<InvincibilityHandler>(), nullptr) << "the host removes the component only";
    EXPECT_TRUE(onClient);
    Settle();
    EXPECT_FALSE(onClient) << "the client destroys the object on the message";
}

}  // namespace
