/*
 * Touches boots pickups with a runner and follows what the handler does with them: the raised
 * jump, the prop on the rig, the coin magnet, the timer and the events sent. The fixture sets up
 * one handler and notes the jump speed before any boots are worn, the value to which the jump must
 * return. A touch starts or refills the boots; running out of time, a loss or a direct
 * UnequipBoots ends them. Some effects show at once and others a frame or two later, so the steps
 * between the checks are part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "pickups_fixture.h"
#include "character/attachment/simple_attachment_prefab_provider.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/boots_handler.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/coin_magnet_boots.h"

namespace {

using Type = CollectableType;

class BootsHandlerTest : public test::PickupsTest {
protected:
    static constexpr float kBootsTime = 1.0f;
    static constexpr float kBootsForce = 20.0f;

    // The handler gets its values and its event id before its first frame. The base jump is read
    // after that frame and before any pickup, so it is the unraised speed.
    BootsHandlerTest() {
        handler = Add<BootsHandler>();
        handler->Initialize(kBootsTime, kBootsForce);
        handler->SetCollectableEventId(TovoEvent::CollectableEvents::Boots);
        Steps(1);
        baseJump = runner->jumpSpeed();
    }
    // The pickup is destroyed by the next step, so a caller that looks at it later must hold it
    // through a Ref and not through this pointer.
    engine::GameObject* PickUp() {
        engine::GameObject* pickup = Place("Prefabs/Pickups/BootsPickup", {0, 0, 50});
        Touch(*pickup);
        return pickup;
    }
    BootsHandler* handler = nullptr;
    float baseJump = 0.0f;
};

TEST_F(BootsHandlerTest, APickupPutsTheBootsOnRaisesTheJumpAndStartsTheBootsMagnet) {
    engine::GameObject* pickup = PickUp();
    EXPECT_TRUE(handler->isActive());
    // The touch uses up one frame, so the remaining time is already one frame short, while the
    // TimerSet event below still carries the full time.
    EXPECT_EQ(handler->time(), kBootsTime - static_cast<float>(world.time().deltaTime));
    EXPECT_EQ(handler->powerUpType(), Type::Boots);
    // The force replaces the jump speed and is not added to it: the result is 20 whatever the base
    // was.
    EXPECT_EQ(runner->jumpSpeed(), kBootsForce);
    ASSERT_NE(handler->bootsInstance(), nullptr);
    EXPECT_EQ(handler->bootsInstance()->armature(), runner->armature());
    EXPECT_EQ(handler->bootsInstance()->transform().parent(), &ChestBone(*runner));
    EXPECT_EQ(handler->bootsInstance()->transform().localPosition(), engine::Vector3(0.0f));
    ASSERT_NE(handler->bootsMagnet(), nullptr);
    EXPECT_EQ(handler->bootsMagnet()->coinGrabTime(), BootsHandler::kCoinGrabTime);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Boots", "BootsEquipped", "TimerSet"}));
    EXPECT_EQ(recorder.timers(), (std::vector<std::pair<Type, float>>{{Type::Boots, kBootsTime}}));
    EXPECT_EQ(handler->grabEffect()->particleSystem()->emittedCount(), 24);
    // A Ref tests false once its object is destroyed, which a raw pointer could not tell.
    const engine::Ref<engine::GameObject> used = pickup;
    Steps(1);
    EXPECT_FALSE(used) << "the pickup is used up";
}

TEST_F(BootsHandlerTest, APickupWhileWornRefillsWithoutASecondPropOrMagnet) {
    PickUp();
    const ZK::Attachment::CharacterAttachment* prop = handler->bootsInstance();
    Steps(20);
    EXPECT_LT(handler->time(), 0.7f);
    recorder.Clear();
    PickUp();
    EXPECT_EQ(handler->bootsInstance(), prop);
    // A refill sets the time back to the full second and does not add to what is left; adding
    // would give well over 1.
    EXPECT_NEAR(handler->time(), kBootsTime, 0.03f);
    EXPECT_EQ(runner->jumpSpeed(), kBootsForce);
    std::vector<CoinMagnetBoots*> magnets;
    runner->gameObject().GetComponents(magnets);
    EXPECT_EQ(magnets.size(), 1u);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Boots", "BootsEquipped", "TimerSet"}));
}

TEST_F(BootsHandlerTest, TheBootsEndWhenTheTimeRunsOutOrOneFrameAfterALoss) {
    // Both endings run on the same handler, so the second pass also shows that boots can be put on
    // again after they have ended.
    for (const bool lose : {false, true}) {
        SCOPED_TRACE(lose ? "lose" : "time out");
        PickUp();
        recorder.Clear();
        if (lose) {
            Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
            // The loss is only noted during the broadcast; the handler takes the boots off in its
            // next update.
            EXPECT_EQ(runner->jumpSpeed(), kBootsForce) << "not before the next frame";
            Steps(1);
        } else {
            const int frames = StepsUntil([&] { return !handler->isActive(); });
            // The count starts after the touch has used a frame and ends on a whole frame, hence a
            // tolerance of two and a half frames.
            EXPECT_NEAR(frames * kStep, kBootsTime, 2.5f * kStep);
        }
        EXPECT_FALSE(handler->isActive());
        EXPECT_EQ(handler->time(), 0.0f);
        EXPECT_EQ(runner->jumpSpeed(), baseJump);
        EXPECT_EQ(handler->bootsInstance(), nullptr);
        EXPECT_EQ(recorder.names(), (std::vector<std::string>{"BootsOver", "TimerSet"}));
        EXPECT_EQ(recorder.timers(), (std::vector<std::pair<Type, float>>{{Type::Boots, 0.0f}}));
        // The magnet component outlives the boots briefly, so it gets two frames before the runner
        // is searched for it.
        Steps(2);
        std::vector<CoinMagnetBoots*> magnets;
        runner->gameObject().GetComponents(magnets);
        EXPECT_TRUE(magnets.empty()) << "the boots magnet stops and goes";
    }
}

TEST_F(BootsHandlerTest, ThePropGoesOnAndOffTheRigAsAnAttachmentTheOthersHearOf) {
    WatchRig();
    PickUp();
    EXPECT_EQ(journal, (std::vector<std::string>{"Watcher OtherAttached BootsProp(Clone)"}));
    // The handler drops its pointer as soon as the boots come off, but the prop itself is
    // destroyed in the following step. The Ref lets the test see both moments.
    const engine::Ref<ZK::Attachment::CharacterAttachment> prop = handler->bootsInstance();
    handler->UnequipBoots();
    EXPECT_EQ(journal.back(), "Watcher OtherDettached BootsProp(Clone)");
    EXPECT_EQ(handler->bootsInstance(), nullptr);
    Steps(1);
    EXPECT_FALSE(prop) << "the detached prop goes";
}

TEST_F(BootsHandlerTest, APropThatCannotBeWornGoesAndTheBootsRunWithoutIt) {
    const struct {
        const char* name;
        // True also marks the case that removes the runner's rig. The rig is not restored, so that
        // case has to stay last.
        bool templateHasAttachment;
    } cases[] = {{"template without an attachment", false}, {"runner without a rig", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* source = world.CreateGameObject("OddBoots");
        if (c.templateHasAttachment) {
            source->AddComponent<ZK::Attachment::CharacterAttachment>();
            world.DestroyImmediate(runner->armature());
        }
        engine::GameObject* pickup = world.CreateGameObject("OddPickup");
        // Built by hand, since these pickups need a prop source that the ready-made prefab does
        // not offer.
        pickup->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        auto* provider = pickup->AddComponent<ZK::Attachment::SimpleAttachmentPrefabProvider>();
        provider->SetPrefab(source);
        auto* collectable = pickup->AddComponent<AttachableCollectable>();
        collectable->SetCollectableEventId(TovoEvent::CollectableEvents::Boots);
        collectable->SetAttachmentPrefabProvider(provider);
        Touch(*pickup);
        EXPECT_EQ(handler->bootsInstance(), nullptr);
        EXPECT_EQ(runner->jumpSpeed(), kBootsForce) << "the raised jump stays";
        EXPECT_NE(handler->bootsMagnet(), nullptr) << "the boots magnet stays";
        Steps(1);
        // The source object stays in the world under its plain name; the search is for the
        // instance made from it, which carries the clone suffix.
        EXPECT_EQ(world.Find("OddBoots(Clone)"), nullptr) << "the copy went";
        handler->UnequipBoots();
        EXPECT_EQ(runner->jumpSpeed(), baseJump);
    }
    EXPECT_TRUE(log.Contains("The prop 'OddBoots' has no CharacterAttachment; it is not worn"));
}

TEST_F(BootsHandlerTest, BootsWithoutAPropStillRaiseTheJumpOnceAndRestoreTheBaseJump) {
    // A pickup without a prop provider: the boots run bare. A refill must not take the raised
    // jump for the one to restore.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* bare = world.CreateGameObject("Bare");
        bare->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        bare->AddComponent<Collectable>()->SetCollectableEventId(TovoEvent::CollectableEvents::Boots);
        Touch(*bare);
        EXPECT_EQ(runner->jumpSpeed(), kBootsForce);
    }
    std::vector<CoinMagnetBoots*> magnets;
    runner->gameObject().GetComponents(magnets);
    EXPECT_EQ(magnets.size(), 1u);
    handler->UnequipBoots();
    EXPECT_EQ(runner->jumpSpeed(), baseJump);
}

}  // namespace
