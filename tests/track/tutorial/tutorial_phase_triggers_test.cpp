/*
 * Covers two triggers that turn a player's entry into a tutorial broadcast. The fixture listens to
 * the started and the completed event and records the phases of each apart, so a test sees both
 * what was sent and on which event. The entry handlers are called directly with a player collider
 * or an untagged one. The message trigger speaks once and is then destroyed, while the board
 * trigger speaks at every entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/register_physics_types.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/register_types.h"
#include "track/tutorial/board_tutorial_trigger.h"
#include "track/tutorial/tutorial_message_on_trigger.h"

namespace {

using Tutorial = TovoEvent::TutorialEvents;

// Records the phases of both basic tutorial events and the board events heard by triggers.
class TutorialTriggers : public ::testing::Test {
protected:
    TutorialTriggers() {
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        Messenger::AddListener(Tutorial::BasicPhaseStarted, OnStarted());
        Messenger::AddListener(Tutorial::BasicPhaseCompleted, OnCompleted());
        player = Collider("runner", "Player");
        other = Collider("other", "Untagged");
    }
    // Takes both listeners off before the vectors they write to are destroyed; the messenger
    // itself outlives a single test.
    ~TutorialTriggers() override {
        Messenger::RemoveListener(Tutorial::BasicPhaseStarted, OnStarted());
        Messenger::RemoveListener(Tutorial::BasicPhaseCompleted, OnCompleted());
    }

    // The tag is what separates the two colliders, as both are plain boxes. The method shares its
    // name with the engine's type, which is why the type is written with its namespace here.
    engine::Collider* Collider(const char* name, const char* tag) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetTag(tag);
        return object->AddComponent<engine::BoxCollider>();
    }

    Callback<TutorialPhase> OnStarted() {
        return Callback<TutorialPhase>::Bind(&started, [this](TutorialPhase phase) { started.push_back(phase); });
    }
    // Bound to &completed where the other callback is bound to &started, so each has an owner of
    // its own.
    Callback<TutorialPhase> OnCompleted() {
        return Callback<TutorialPhase>::Bind(&completed, [this](TutorialPhase phase) { completed.push_back(phase); });
    }

    engine::World world;
    engine::Collider* player = nullptr;
    engine::Collider* other = nullptr;
    std::vector<TutorialPhase> started;
    std::vector<TutorialPhase> completed;
};

TEST_F(TutorialTriggers, APhaseMessageSpeaksOnceToThePlayerAndRemovesItself) {
    auto* trigger = world.CreateGameObject("Message")->AddComponent<TutorialMessageOnTrigger>();
    trigger->SetEventId(Tutorial::BasicPhaseCompleted);
    trigger->SetTutorialPhase(TutorialPhase::Jump);
    // The reference can still be asked whether its object is gone after the step, when the plain
    // pointer may no longer be used.
    const engine::Ref<TutorialMessageOnTrigger> ref = trigger;
    trigger->OnTriggerEnter(*other);
    EXPECT_TRUE(completed.empty());
    trigger->OnTriggerEnter(*player);
    // The second entry comes before the world steps, while the trigger object still exists. A
    // single broadcast therefore shows that the trigger itself holds back the repeat.
    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(completed, (std::vector<TutorialPhase>{TutorialPhase::Jump}));
    EXPECT_TRUE(started.empty());
    world.Step();
    EXPECT_TRUE(ref.IsDestroyed());
}

TEST_F(TutorialTriggers, AnEventOfAnotherPayloadFailsOnceAndTheTriggerStillGoes) {
    auto* trigger = world.CreateGameObject("Message")->AddComponent<TutorialMessageOnTrigger>();
    // This event is listened to with a float, whereas the trigger sends a TutorialPhase, so the
    // two payloads cannot match.
    trigger->SetEventId(TovoEvent::CharacterEvents::DistanceUpdated);
    const auto distance = Callback<float>::Bind(&started, [](float) {});
    Messenger::AddListener(TovoEvent::CharacterEvents::DistanceUpdated, distance);
    const engine::Ref<TutorialMessageOnTrigger> ref = trigger;
    // The exception reaches the caller, yet the trigger is gone after the step below: its removal
    // must not depend on the broadcast succeeding.
    EXPECT_THROW(trigger->OnTriggerEnter(*player), Messenger::BroadcastException);
    // The same callback object is used to add and to remove, and it goes before the test ends so
    // that no later test finds it.
    Messenger::RemoveListener(TovoEvent::CharacterEvents::DistanceUpdated, distance);
    world.Step();
    EXPECT_TRUE(ref.IsDestroyed());
}

TEST_F(TutorialTriggers, TheBoardTriggerAnnouncesTheBoardPhaseAtEachPlayerEntry) {
    auto* trigger = world.CreateGameObject("Board")->AddComponent<BoardTutorialTrigger>();
    trigger->OnTriggerEnter(*other);
    EXPECT_TRUE(started.empty());
    trigger->OnTriggerEnter(*player);
    trigger->OnTriggerExit(*player);
    trigger->OnTriggerEnter(*player);
    // Two entries give two announcements, with no world step between them. The untagged collider
    // and the exit add none.
    EXPECT_EQ(started, (std::vector<TutorialPhase>{TutorialPhase::Board, TutorialPhase::Board}));
}

}  // namespace
