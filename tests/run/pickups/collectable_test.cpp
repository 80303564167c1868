/*
 * Checks the contact rules that pickups share. A collider tagged "Player" makes a pickup switch
 * its own collider off, remember the collector and broadcast its event id, and the attachable
 * kinds also look for a runner. Most tests call OnTriggerEnter directly with a chosen collider, so
 * no physics step is needed, and one goes through real physics. The fixture's recorder shows which
 * events were sent, and its log shows which ids were refused.
 */
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "pickups_fixture.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/non_attachable_collectable.h"

namespace {

using test::PickupsTest;
using Events = TovoEvent::CollectableEvents;

class CollectableTest : public PickupsTest {
protected:
    // A pickup with its trigger on a child, as the templates have it.
    template <class T>
    T& MakePickup(ID id) {
        engine::GameObject* object = world.CreateGameObject("Pickup");
        engine::GameObject* child = world.CreateGameObject("Trigger");
        child->transform().SetParent(&object->transform(), false);
        child->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        T* pickup = object->AddComponent<T>();
        pickup->SetCollectableEventId(id);
        return *pickup;
    }
};

TEST_F(CollectableTest, APlayerContactDisablesTheColliderKeepsTheCollectorAndBroadcastsOnce) {
    Collectable& pickup = MakePickup<Collectable>(Events::Coin);
    auto* trigger = pickup.gameObject().GetComponentInChildren<engine::SphereCollider>();
    pickup.OnTriggerEnter(*runnerCapsule());
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(pickup.collectorObject(), &runner->gameObject());
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"Coin"}));
    EXPECT_EQ(recorder.entries()[0].collectable, &pickup);
    // A second contact of the same step finds the collider off: no second pickup.
    pickup.OnTriggerEnter(*runnerCapsule());
    EXPECT_EQ(recorder.Count("Coin"), 1);
}

TEST_F(CollectableTest, ContactsOfOtherTagsAreIgnored) {
    Collectable& pickup = MakePickup<Collectable>(Events::Coin);
    engine::GameObject* other = Box("Crate", {0, 0, 0}, {1, 1, 1});
    // The crate does not carry the "Player" tag, so the pickup must stay armed: collider on, no
    // collector and no event.
    pickup.OnTriggerEnter(*other->GetComponent<engine::Collider>());
    EXPECT_TRUE(pickup.gameObject().GetComponentInChildren<engine::SphereCollider>()->enabled());
    EXPECT_EQ(pickup.collectorObject(), nullptr);
    EXPECT_TRUE(recorder.entries().empty());
}

TEST_F(CollectableTest, AttachableAndNonAttachablePickupsKeepTheRunnerOfTheColliderOrNone) {
    auto& magnet = MakePickup<AttachableCollectable>(Events::Magnet);
    magnet.OnTriggerEnter(*runnerCapsule());
    EXPECT_EQ(magnet.character(), runner);

    // A "Player" collider outside any runner: no runner, the pickup still broadcasts.
    engine::GameObject* stranger = Box("Stranger", {0, 0, 0}, {1, 1, 1});
    stranger->SetTag("Player");
    auto& punch = MakePickup<NonAttachableCollectable>(Events::PowerPunch);
    // Set beforehand to show that a contact overwrites the character, with null when the collider
    // belongs to no runner, and does not keep an old one.
    punch.SetCharacter(runner);
    punch.OnTriggerEnter(*stranger->GetComponent<engine::Collider>());
    EXPECT_EQ(punch.character(), nullptr);
    // The collector is the object that touched the pickup, whether or not a runner was found.
    EXPECT_EQ(punch.collectorObject(), stranger);
}

TEST_F(CollectableTest, APickupNobodyServesStaysWhereItIsWithItsColliderOff) {
    // The real contact through physics: the runner's capsule (tag "Player") enters a board pickup.
    engine::GameObject* board = world.CreateGameObject("Board");
    // Raised by one unit so that the trigger overlaps the runner's capsule from the start, without
    // any movement.
    board->transform().SetPosition({0, 1, 0});
    board->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    board->AddComponent<Collectable>()->SetCollectableEventId(Events::Board);
    Steps(2);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Board"}));
    // The pickup only switches its collider off and broadcasts. Removing or hiding the object is
    // left to whoever handles the event, and nobody listens for Board here.
    EXPECT_TRUE(board->IsAlive());
    EXPECT_TRUE(board->activeInHierarchy());
    EXPECT_FALSE(board->GetComponent<engine::SphereCollider>()->enabled());
}

TEST_F(CollectableTest, OnlyCollectableEventsAreTakenAsIds) {
    Collectable& pickup = MakePickup<Collectable>(Events::Coin);
    struct Case {
        ID id;
        bool taken;
    };
    // The order matters: two ids are taken first, so each later refusal has PowerPunch to fall
    // back on. CollectableEvent lies outside the CollectableEvents group and is refused like the
    // ids of other groups.
    for (const Case& c : {Case{Events::Spring, true}, Case{Events::PowerPunch, true},
                          Case{TovoEvent::GameStateEvents::Lose, false}, Case{TovoEvent::CollectableEvent, false},
                          Case{TovoEvent::PowerUpEvents::MagnetOver, false}}) {
        // Read anew for each case, since a refused id must leave the one from the case before.
        const std::int32_t before = pickup.collectableEventId();
        pickup.SetCollectableEventId(c.id);
        EXPECT_EQ(pickup.collectableEventId(), c.taken ? static_cast<std::int32_t>(c.id) : before) << c.id.mID();
    }
    EXPECT_TRUE(log.Contains("TovoEvent.GameStateEvents.Lose is not a collectable event!"));
    EXPECT_TRUE(log.Contains("TovoEvent.PowerUpEvents.MagnetOver is not a collectable event!"));
    EXPECT_EQ(pickup.collectableEventId(), static_cast<std::int32_t>(Events::PowerPunch));
}

}  // namespace
