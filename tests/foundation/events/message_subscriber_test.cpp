/*
 * Checks MessageSubscriber, a component that finds a method on a target component by its name and
 * parameter type names and subscribes it to an event id. MakeSubscriber fills in the fields and
 * spawns the object, and a broadcast on the same id should then reach the Gauge, whose counters
 * and lists show what arrived. Two enum values set when the component subscribes and unsubscribes,
 * and the tests combine them with activation, destruction and explicit calls.
 */
#include "foundation/events/message_subscriber.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "foundation/events/messenger.h"
#include "foundation/events/register_event_types.h"
#include "foundation/events/subscriber_payloads.h"

namespace {

class GaugeBase : public engine::Component {
    ENGINE_COMPONENT(GaugeBase)
public:
    int inheritedCalls = 0;
    void OnInherited(float) { ++inheritedCalls; }
    // OnInherited is described for GaugeBase only. The Inherited case below relies on Gauge not
    // listing it again.
    static void Describe(engine::TypeBuilder<GaugeBase>& type) { type.Method("OnInherited", &GaugeBase::OnInherited); }
};

// Payload types of a higher library, added once each; two enumerations share a reflection name.
enum class Revive { NotSet, Coins };
enum class Lane { Left, Right };
struct Level {
    int number = 0;
};

class Gauge : public GaugeBase {
    ENGINE_COMPONENT(Gauge)
public:
    std::vector<float> distances;
    int pings = 0;
    // One entry for each delivery, in order of arrival: a tag and the value received.
    std::vector<std::string> heard;
    void OnDistance(float distance) { distances.push_back(distance); }
    void OnPing() { ++pings; }
    void OnGrounded(engine::GameObject* floor) { heard.push_back("floor " + floor->name()); }
    void OnFront(const engine::Collision& collision) { heard.push_back("front " + collision.gameObject->name()); }
    void OnRevive(Revive revive) { heard.push_back("revive " + std::to_string(static_cast<int>(revive))); }
    void OnLevel(const Level& level) { heard.push_back("level " + std::to_string(level.number)); }
    // A subscriber names its method by these strings, so they have to agree with the method names
    // that the tests pass to MakeSubscriber.
    static void Describe(engine::TypeBuilder<Gauge>& type) {
        type.Base<GaugeBase>()
            .Method("OnDistance", &Gauge::OnDistance)
            .Method("OnPing", &Gauge::OnPing)
            .Method("OnGrounded", &Gauge::OnGrounded)
            .Method("OnFront", &Gauge::OnFront)
            .Method("OnRevive", &Gauge::OnRevive)
            .Method("OnLevel", &Gauge::OnLevel);
    }
};

// Each test uses its own event id: the dispatcher's table is process-wide.
class MessageSubscriberTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEventTypes();
        engine::RegisterComponent<Gauge>();
        gauge = world.CreateGameObject("gauge")->AddComponent<Gauge>();
    }

    MessageSubscriber* MakeSubscriber(std::uint32_t eventId, std::string method, std::vector<std::string> types,
                                      MessageSubscriber::SubscribeCallback on,
                                      MessageSubscriber::UnsubscribeCallback off) {
        // Built as a template object so that the fields can be set first. With Awake or OnEnable
        // the subscription is made while Spawn runs, from the values present at that time. The
        // returned pointer stays usable as the live component.
        engine::GameObject* object = world.CreateTemplateObject("subscriber");
        auto* subscriber = object->AddComponent<MessageSubscriber>();
        subscriber->m_targetComponent = gauge;
        subscriber->m_methodToCallName = std::move(method);
        subscriber->m_paramTypes = std::move(types);
        subscriber->m_subscribeOn = on;
        subscriber->m_unsubscribeOn = off;
        subscriber->m_eventId = eventId;
        world.Spawn(*object, nullptr);
        return subscriber;
    }

    engine::World world;
    // Belongs to world. MakeSubscriber reads it when called, so a test may point it at another
    // Gauge between two subscribers.
    Gauge* gauge = nullptr;
};

using Sub = MessageSubscriber::SubscribeCallback;
using Unsub = MessageSubscriber::UnsubscribeCallback;

TEST_F(MessageSubscriberTest, FloatMethodNamedBySystemSingleReceivesTheBroadcast) {
    constexpr std::uint32_t kEvent = 0x7E000001;
    MakeSubscriber(kEvent, "OnDistance", {"System.Single"}, Sub::Awake, Unsub::OnDestroy);
    Messenger::Broadcast<float>(kEvent, 2.5f);
    EXPECT_EQ(gauge->distances, (std::vector<float>{2.5f}));
}

// One way in which a method name or a parameter list fails to match. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct Mismatch {
    const char* name;
    const char* method;
    std::vector<std::string> types;
};

class MessageSubscriberMismatch : public MessageSubscriberTest, public ::testing::WithParamInterface<Mismatch> {};

TEST_P(MessageSubscriberMismatch, SubscribesNothing) {
    const std::uint32_t eventId = 0x7E000100 + static_cast<std::uint32_t>(
        ::testing::UnitTest::GetInstance()->current_test_info()->value_param()[0]);
    MessageSubscriber* subscriber = MakeSubscriber(eventId, GetParam().method, GetParam().types, Sub::Awake, Unsub::OnDestroy);
    // A failed match leaves the reference empty instead of raising an error, so the component
    // exists but is bound to nothing.
    EXPECT_FALSE(subscriber->callbackReference().has_value());
    subscriber->UnsubscribeToEvent();  // nothing to remove: no effect, no error
    Messenger::Broadcast<float>(eventId, 1.0f);
    EXPECT_TRUE(gauge->distances.empty());
    EXPECT_EQ(gauge->inheritedCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageSubscriberMismatch,
                         ::testing::Values(Mismatch{"WrongName", "OnDistanc", {"System.Single"}},
                                           Mismatch{"WrongCount", "OnDistance", {}},
                                           Mismatch{"WrongType", "OnDistance", {"System.Int32"}},
                                           Mismatch{"Inherited", "OnInherited", {"System.Single"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageSubscriberTest, EnginePayloadsAndTypesAddedByAHigherLibraryReachTheirMethods) {
    // The registered name may differ from the C++ name: Revive goes in as Game.ReviveType, and its
    // subscriber below uses that string. Lane has no subscriber; being registered first, it shows
    // that another enumeration does not catch the payload meant for Revive.
    SubscriberPayloads::Register<Lane>("Game.Lane");
    SubscriberPayloads::Register<Revive>("Game.ReviveType");
    SubscriberPayloads::Register<Level>("Game.Level");
    constexpr std::uint32_t kGrounded = 0x7E000201;
    constexpr std::uint32_t kFront = 0x7E000202;
    constexpr std::uint32_t kRevive = 0x7E000203;
    constexpr std::uint32_t kLevel = 0x7E000204;
    MakeSubscriber(kGrounded, "OnGrounded", {"engine.GameObject"}, Sub::Awake, Unsub::OnDestroy);
    MakeSubscriber(kFront, "OnFront", {"engine.Collision"}, Sub::Awake, Unsub::OnDestroy);
    MakeSubscriber(kRevive, "OnRevive", {"Game.ReviveType"}, Sub::Awake, Unsub::OnDestroy);
    MakeSubscriber(kLevel, "OnLevel", {"Game.Level"}, Sub::Awake, Unsub::OnDestroy);

    engine::GameObject* floor = world.CreateGameObject("Floor");
    Messenger::Broadcast<engine::GameObject*>(kGrounded, floor);
    engine::Collision collision;
    collision.gameObject = world.CreateGameObject("Wall");
    Messenger::Broadcast<engine::Collision>(kFront, collision);
    Messenger::Broadcast<Revive>(kRevive, Revive::Coins);
    Messenger::Broadcast<Level>(kLevel, Level{7});
    EXPECT_EQ(gauge->heard, (std::vector<std::string>{"floor Floor", "front Wall", "revive 1", "level 7"}));
}

TEST_F(MessageSubscriberTest, EnableSubscriptionsStackUntilDestroyRemovesOne) {
    constexpr std::uint32_t kEvent = 0x7E000002;
    MessageSubscriber* subscriber = MakeSubscriber(kEvent, "OnPing", {}, Sub::OnEnable, Unsub::OnDestroy);
    // Spawning has already made the first subscription. Switching off removes nothing, because
    // only destruction unsubscribes here, and switching on again adds the second.
    subscriber->gameObject().SetActive(false);
    subscriber->gameObject().SetActive(true);
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(gauge->pings, 2);
    world.DestroyImmediate(&subscriber->gameObject());
    // Two pings so far and one more from the subscription that is left make 3.
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(gauge->pings, 3) << "destruction removes only one of the two subscriptions";
}

TEST_F(MessageSubscriberTest, EnableAndDisableKeepOneSubscription) {
    constexpr std::uint32_t kEvent = 0x7E000003;
    MessageSubscriber* subscriber = MakeSubscriber(kEvent, "OnPing", {}, Sub::OnEnable, Unsub::OnDisable);
    // Here switching off does remove the subscription, so the count goes from one to none and back
    // to one.
    subscriber->gameObject().SetActive(false);
    subscriber->gameObject().SetActive(true);
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(gauge->pings, 1);
    subscriber->gameObject().SetActive(false);
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(gauge->pings, 1);
}

TEST_F(MessageSubscriberTest, WaitForCallSubscribesOnlyWhenAsked) {
    constexpr std::uint32_t kEvent = 0x7E000004;
    MessageSubscriber* subscriber = MakeSubscriber(kEvent, "OnPing", {}, Sub::WaitForCall, Unsub::WaitForCall);
    // Gives the component a chance to subscribe by itself, which it must not do in this mode.
    world.Step();
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(gauge->pings, 0);
    subscriber->SubscribeToEvent();
    Messenger::Broadcast(kEvent);
    subscriber->UnsubscribeToEvent();
    Messenger::Broadcast(kEvent);
    EXPECT_EQ(gauge->pings, 1);
}

TEST_F(MessageSubscriberTest, DestroyedTargetIsSkipped) {
    constexpr std::uint32_t kEvent = 0x7E000005;
    // With WaitForCall nothing unsubscribes by itself, so the binding to the first gauge is still
    // registered when the event is sent.
    MakeSubscriber(kEvent, "OnDistance", {"System.Single"}, Sub::Awake, Unsub::WaitForCall);
    world.DestroyImmediate(&gauge->gameObject());
    gauge = world.CreateGameObject("live gauge")->AddComponent<Gauge>();
    // Subscribed after the dead target on the same event, this one shows that the broadcast
    // carries on past it: the new gauge receives exactly one value.
    MakeSubscriber(kEvent, "OnDistance", {"System.Single"}, Sub::Awake, Unsub::WaitForCall);
    Messenger::Broadcast<float>(kEvent, 1.0f);  // must not touch the dead target
    EXPECT_EQ(gauge->distances, (std::vector<float>{1.0f}));
}

}  // namespace
