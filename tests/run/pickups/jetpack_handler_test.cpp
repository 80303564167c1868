/*
 * Takes the jetpack power-up through its whole course: pickup, rise at half speed, level flight
 * with a countdown, and landing. The fixture gives the runner a fixed base speed and initializes
 * the handler with short times, and PickUp starts a flight through a real prefab contact. The
 * tests then step until an event is heard or the handler is inactive. JetpackEquipped marks the
 * end of the rise and JetpackOver the end of the flight, so the number of heard events tells the
 * phase. Around this they check the prop, the sounds and what is restored at landing.
 */
#include <gtest/gtest.h>

#include "character/armature/armature_parameter.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "pickups_fixture.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/destroy_on_jetpack_ends.h"
#include "run/pickups/jetpack.h"
#include "run/pickups/jetpack_handler.h"
#include "../support/event_log.h"
#include "character/support/worn_set.h"

namespace {

using Type = CollectableType;
using PowerUpEvents = TovoEvent::PowerUpEvents;

class JetpackHandlerTest : public test::PickupsTest {
protected:
    // These give a rise of 6 / 10 = 0.6 s and then 1 s of flight. The run speed becomes 10 x 1.5 =
    // 15 in flight and half of that, 7.5, while rising.
    static constexpr float kUpSpeed = 10.0f;
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kVelocityMultiplier = 1.5f;
    static constexpr float kHeight = 6.0f;
    static constexpr float kRunSpeed = 10.0f;

    JetpackHandlerTest() {
        // The run speed comes first in the chain, as the rules' link does.
        auto* speed = world.CreateGameObject("speed")->AddComponent<test::SpeedSource>();
        speed->value = kRunSpeed;
        // An overwriting entry replaces the speed worked out so far, so if it came after the
        // handler's it would wipe out the flight's multiplier.
        runner->AddSpeedGetter(speed->OverwriteEntry());
        handler = Add<JetpackHandler>();
        handler->Initialize(kUpSpeed, kFlightTime, kVelocityMultiplier, kHeight);
        events.Watch(PowerUpEvents::JetpackEquipped, "JetpackEquipped");
        events.Watch(PowerUpEvents::JetpackOver, "JetpackOver");
        Steps(2);
    }
    engine::GameObject* PickUp() {
        // Placed relative to the runner, so it also works in the middle of a flight.
        engine::GameObject* pickup = Place("Prefabs/Pickups/JetpackPickup", Position() + engine::Vector3(0, 0, 2));
        Touch(*pickup);
        return pickup;
    }
    int JetpackState() {
        engine::Animator* const animator = rig->animator();
        const auto& hashes = world.services().Get<ZK::ArmatureParameterHashes>();
        // -1 stands for a rig without an animator and differs from the states the tests expect: 0
        // on the ground, 1 rising and 2 flying.
        return animator ? animator->GetInteger(hashes[ZK::ArmatureParameter::JetpackState]) : -1;
    }
    JetpackHandler* handler = nullptr;
    test::EventLog events;
};

TEST_F(JetpackHandlerTest, LiftOffTurnsSolidContactsOffAndRisesAtHalfTheFlightSpeed) {
    const engine::Ref<engine::GameObject> pickup = PickUp();
    EXPECT_TRUE(handler->isActive());
    EXPECT_EQ(handler->time(), kFlightTime);
    EXPECT_EQ(handler->powerUpType(), Type::Jetpack);
    EXPECT_EQ(motor->gravityScale(), 0.0f);
    // As a trigger the capsule passes through solid objects but can still report contacts with
    // pickups.
    EXPECT_TRUE(runnerCapsule()->isTrigger());
    EXPECT_FALSE(motor->allowJump());
    EXPECT_FALSE(motor->allowCrouch());
    // The lane restraints are -1 and 1 for the flight and go back to 0 at landing.
    EXPECT_EQ(motor->minLaneRestraint(), -1);
    EXPECT_EQ(motor->maxLaneRestraint(), 1);
    EXPECT_EQ(JetpackState(), 1);
    EXPECT_EQ(runner->currentSpeed(), kRunSpeed * kVelocityMultiplier * 0.5f);
    ASSERT_NE(handler->prop(), nullptr);
    EXPECT_EQ(handler->prop()->transform().parent(), &ChestBone(*runner));
    EXPECT_NE(handler->prop()->GetComponent<Jetpack>(), nullptr);
    // The timer is announced at the pickup with the full flight time, although the countdown
    // starts only after the rise.
    EXPECT_EQ(recorder.timers(), (std::vector<std::pair<Type, float>>{{Type::Jetpack, kFlightTime}}));
    // Lift-off alone sends no JetpackEquipped; it comes when the height is reached.
    EXPECT_TRUE(events.heard().empty());
    Steps(5);
    EXPECT_GT(Position().y, 0.5f);
    EXPECT_LT(Position().y, kHeight);
    EXPECT_EQ(handler->time(), kFlightTime) << "no countdown while rising";
    EXPECT_TRUE(pickup) << "the pickup stays for its coin spawner";
}

TEST_F(JetpackHandlerTest, TheFlightLastsTheRisePlusTheFlightTimeAndLandsEverythingBack) {
    PickUp();
    // JetpackEquipped is the first event, so this counts the steps of the rise.
    const int rise = StepsUntil([&] { return !events.heard().empty(); });
    EXPECT_FLOAT_EQ(Position().y, kHeight) << "the last rising step lands on the height";
    // 6 / 10 = 0.6 s, with a margin of two and a half steps for where the pickup and the last
    // rising step fall.
    EXPECT_NEAR(rise * kStep, kHeight / kUpSpeed, 2.5f * kStep);
    EXPECT_EQ(JetpackState(), 2);
    EXPECT_EQ(runner->currentSpeed(), kRunSpeed * kVelocityMultiplier);
    // A handle, since the prop is destroyed at landing and a plain pointer could not be checked
    // afterwards.
    const engine::Ref<ZK::Attachment::CharacterAttachment> prop = handler->prop();

    const int flight = StepsUntil([&] { return events.heard().size() > 1; });
    EXPECT_NEAR(flight * kStep, kFlightTime, 1.5f * kStep);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"JetpackEquipped", "JetpackOver"}));
    // The second entry, with 0 seconds, is the one that clears the timer at the end of the flight.
    EXPECT_EQ(recorder.timers(), (std::vector<std::pair<Type, float>>{{Type::Jetpack, kFlightTime}, {Type::Jetpack, 0.0f}}));
    EXPECT_FALSE(handler->isActive());
    EXPECT_EQ(handler->time(), 0.0f);
    EXPECT_EQ(motor->gravityScale(), motor->defaultGravityScale());
    EXPECT_FALSE(runnerCapsule()->isTrigger());
    EXPECT_TRUE(motor->allowJump());
    EXPECT_TRUE(motor->allowCrouch());
    EXPECT_EQ(motor->minLaneRestraint(), 0);
    EXPECT_EQ(motor->maxLaneRestraint(), 0);
    EXPECT_EQ(JetpackState(), 0);
    EXPECT_EQ(runner->currentSpeed(), kRunSpeed);
    Steps(1);
    EXPECT_FALSE(prop) << "the prop goes at landing";
    // Landing gives gravity back at the flight height, so the runner still has to fall before it
    // is grounded.
    StepsUntil([&] { return motor->isGrounded(); });
    EXPECT_TRUE(motor->isGrounded());
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
}

TEST_F(JetpackHandlerTest, TheCollectableTimerIsClearedBeforeTheFlightIsOver) {
    std::vector<std::string> order;
    const auto timer = Callback<CollectableType, float>::Bind(&order, [&](CollectableType, float seconds) {
        // The call with the full flight time at lift-off is skipped; only the clearing call
        // matters for the order.
        if (seconds == 0.0f) order.push_back("TimerSet 0");
    });
    const auto over = Callback<>::Bind(&order, [&] { order.push_back("JetpackOver"); });
    Messenger::AddListener(TovoEvent::CollectableEvents::CollectableTimerSet, timer);
    Messenger::AddListener(PowerUpEvents::JetpackOver, over);
    PickUp();
    StepsUntil([&] { return !handler->isActive(); });
    // Both callbacks refer to the local list, so they have to be removed before it goes out of
    // scope.
    Messenger::RemoveListener(TovoEvent::CollectableEvents::CollectableTimerSet, timer);
    Messenger::RemoveListener(PowerUpEvents::JetpackOver, over);
    EXPECT_EQ(order, (std::vector<std::string>{"TimerSet 0", "JetpackOver"}));
}

TEST_F(JetpackHandlerTest, ARunnerAlreadyAtTheHeightFliesAtOnce) {
    const float y = Position().y;
    // With the target height equal to the current one there is no distance to rise, so the first
    // step already equips the jetpack and y must not change at all.
    handler->SetJetpackHeight(y);
    PickUp();
    Steps(1);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"JetpackEquipped"}));
    EXPECT_EQ(Position().y, y);
    EXPECT_EQ(motor->velocity().y, 0.0f);
    EXPECT_EQ(JetpackState(), 2);
}

// The second pickup's coin spawner is grabbed too: it stays through the flight and goes with its
// pickup shortly after the flight is over, as the first one does.
TEST_F(JetpackHandlerTest, ASecondPickupDuringAFlightChangesNeitherTheFlightNorTheProp) {
    PickUp();
    StepsUntil([&] { return !events.heard().empty(); });
    // Ten steps into the countdown, the time left is below the full flight time, so a restart by
    // the second pickup would show.
    Steps(10);
    const ZK::Attachment::CharacterAttachment* prop = handler->prop();
    const float left = handler->time();
    const engine::Ref<engine::GameObject> second = PickUp();
    EXPECT_EQ(handler->prop(), prop);
    EXPECT_EQ(handler->time(), left);
    std::vector<Jetpack*> props;
    runner->gameObject().GetComponentsInChildren(props);
    EXPECT_EQ(props.size(), 1u);
    const int rest = StepsUntil([&] { return !handler->isActive(); });
    // The flight ends after the time that was left before the second pickup, so that pickup added
    // nothing.
    EXPECT_NEAR(rest * kStep, left, 1.5f * kStep);
    EXPECT_TRUE(second) << "the second pickup stays for its coin spawner while flying";
    Steps(100);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"JetpackEquipped", "JetpackOver"}));
    EXPECT_FALSE(second) << "gone with its spawner after the flight";
}

TEST_F(JetpackHandlerTest, AWornSetThatHidesTheJetpackHidesThePropsChildren) {
    // A complete set that hides the jetpack.
    test::SetField(*test::WearBareSet(*runner, runner->gameObject()), "hideJetPack", true);
    PickUp();
    ASSERT_NE(handler->prop(), nullptr);
    // The set hides the children of the prop and not the prop itself, which stays attached to the
    // chest with the runner's armature.
    for (const engine::Transform* child : handler->prop()->transform().children()) {
        EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name();
    }
    EXPECT_EQ(handler->prop()->transform().parent(), &ChestBone(*runner)) << "it still attaches";
    EXPECT_EQ(handler->prop()->armature(), runner->armature());
}

TEST_F(JetpackHandlerTest, ThePropIsAnAttachmentOnTheRigFromLiftOffToLanding) {
    // The watcher has to be on the rig before the pickup, or it would miss the attachment at
    // lift-off.
    WatchRig();
    PickUp();
    EXPECT_EQ(journal, (std::vector<std::string>{"Watcher OtherAttached JetpackProp(Clone)"}));
    StepsUntil([&] { return !handler->isActive(); });
    EXPECT_EQ(journal, (std::vector<std::string>{"Watcher OtherAttached JetpackProp(Clone)",
                                                 "Watcher OtherDettached JetpackProp(Clone)"}));
}

TEST_F(JetpackHandlerTest, AnObjectMadeDuringAFlightGoesWhenTheFlightEnds) {
    PickUp();
    Steps(3);
    engine::GameObject* trail = world.CreateGameObject("trail");
    trail->AddComponent<DestroyOnJetpackEnds>();
    // The handle can still be tested after the flight has destroyed the object.
    const engine::Ref<engine::GameObject> kept = trail;
    Steps(10);
    EXPECT_TRUE(kept) << "kept while flying";
    // No extra step follows: the object is gone as soon as the handler is seen inactive.
    StepsUntil([&] { return !handler->isActive(); });
    EXPECT_FALSE(kept);
}

TEST_F(JetpackHandlerTest, APauseStopsTheLoopAndAResumeStartsItOnceTimeRuns) {
    PickUp();
    auto* loop = handler->prop()->transform().Find("Loop")->gameObject().GetComponent<engine::AudioSource>();
    auto* start = handler->prop()->transform().Find("Start")->gameObject().GetComponent<engine::AudioSource>();
    Steps(1);
    EXPECT_TRUE(start->isPlaying());
    EXPECT_FALSE(loop->isPlaying());
    // The start sound plays out first, and the loop takes over in the step after it.
    StepsUntil([&] { return !start->isPlaying(); }, 500);
    Steps(1);
    EXPECT_TRUE(loop->isPlaying());

    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GamePaused);
    EXPECT_FALSE(loop->isPlaying());
    // Time is still almost stopped when the resume arrives, so the loop has to wait instead of
    // starting with the broadcast.
    engine::Time::SetTimeScale(0.05f);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameResumed);
    Steps(3);
    EXPECT_FALSE(loop->isPlaying()) << "time scale below 0.1";
    // Exactly 0.1 is already enough to start the loop again.
    engine::Time::SetTimeScale(0.1f);
    Steps(2);
    EXPECT_TRUE(loop->isPlaying());
    // The time scale is global, so it is put back for the tests that run afterwards.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
