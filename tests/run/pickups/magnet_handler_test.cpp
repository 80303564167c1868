/*
 * Drives the coin magnet with real pickups and checks what a period leaves on the runner, in the
 * recorder and in the coin count. A touched pickup reaches the handler as a Magnet event; the
 * handler puts a CoinMagnet on the runner and a prop on its chest bone, and both go when the
 * period is over. A period whose time is up while a coin is still on its way lasts until that coin
 * has arrived, and two of the tests turn on this gap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pickups_fixture.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_magnet.h"
#include "run/pickups/magnet_handler.h"
#include "character/support/worn_set.h"

namespace {

using Type = CollectableType;

class MagnetHandlerTest : public test::PickupsTest {
protected:
    static constexpr float kDuration = 0.5f;
    static constexpr float kRadius = 6.0f;

    // The CoinHandler is needed because pulled coins are counted through it, and the tests compare
    // coinValue. The closing step lets the new components run a frame before a test starts.
    MagnetHandlerTest() {
        coins = Add<CoinHandler>();
        coins->Initialize();
        handler = Add<MagnetHandler>();
        handler->Initialize(kDuration, kRadius);
        handler->SetCollectableEventId(TovoEvent::CollectableEvents::Magnet);
        Steps(1);
    }
    // The pickup lies 50 units ahead and is touched by a direct call, so the period starts within
    // this call and before any further step.
    void PickUp() { Touch(*Place("Prefabs/Pickups/MagnetPickup", {0, 0, 50})); }
    std::vector<CoinMagnet*> Magnets() const {
        std::vector<CoinMagnet*> magnets;
        runner->gameObject().GetComponents(magnets);
        return magnets;
    }
    // Counts by name on the chest bone only, so a prop worn elsewhere or left unattached gives 0.
    int Props() const {
        int count = 0;
        for (const engine::Transform* child : ChestBone(*runner).children()) {
            count += child->gameObject().name() == "MagnetProp(Clone)" ? 1 : 0;
        }
        return count;
    }

    CoinHandler* coins = nullptr;
    MagnetHandler* handler = nullptr;
};

TEST_F(MagnetHandlerTest, APickupStartsAPeriodWithItsPropAndCoinMagnet) {
    PickUp();
    EXPECT_TRUE(handler->isActive());
    EXPECT_EQ(handler->powerUpType(), Type::Magnet);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Magnet", "MagnetEquipped", "TimerSet"}));
    EXPECT_EQ(recorder.timers(), (std::vector<std::pair<Type, float>>{{Type::Magnet, kDuration}}));
    ASSERT_EQ(Magnets().size(), 1u);
    EXPECT_EQ(Props(), 1);
    const CoinMagnet& magnet = *Magnets()[0];
    EXPECT_EQ(magnet.coinGrabTime(), MagnetHandler::kCoinGrabTime);
    EXPECT_EQ(magnet.sphereTrigger()->radius(), kRadius);
    EXPECT_TRUE(magnet.sphereTrigger()->isTrigger());
    EXPECT_EQ(magnet.child()->layer(), CoinMagnetBase::kTriggerLayer);
}

TEST_F(MagnetHandlerTest, APickupWhileRunningRefillsWithoutASecondPropOrMagnet) {
    PickUp();
    Steps(10);
    // Ten steps must use up more than 0.15 of the 0.5 seconds, so that a refill to exactly 0.5 can
    // be told from a timer left alone.
    EXPECT_LT(handler->time(), kDuration - 0.15f);
    recorder.Clear();
    PickUp();
    EXPECT_EQ(handler->time(), kDuration);
    EXPECT_EQ(Magnets().size(), 1u);
    EXPECT_EQ(Props(), 1);
    // No second MagnetEquipped: a refill only sets the timer again.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Magnet", "TimerSet"}));
}

TEST_F(MagnetHandlerTest, ThePeriodEndsAfterItsPullsWithTheEndEventsOnTimeOutLoseOrStop) {
    enum class End { TimeOut, Lose, Stop };
    for (const End end : {End::TimeOut, End::Lose, End::Stop}) {
        SCOPED_TRACE(static_cast<int>(end));
        PickUp();
        Steps(2);
        // A coin caught just before the end: the prop stays until it has arrived.
        Place("Prefabs/Pickups/Coin", {0, 0, 4});
        Steps(2);
        ASSERT_EQ(Magnets().size(), 1u);
        ASSERT_EQ(Magnets()[0]->pullCount(), 1);
        // The count carries over from one ending to the next, so only the difference of one coin
        // is checked.
        const float coinsBefore = rules->coinValue();
        recorder.Clear();
        if (end == End::Lose) Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
        if (end == End::Stop) handler->StopMagnet();
        // TimeOut broadcasts nothing and waits for the half second to pass. In all three cases the
        // handler stays active until the pull is done, which is why Coin comes before MagnetOver
        // in the record.
        StepsUntil([&] { return !handler->isActive(); });
        EXPECT_EQ(rules->coinValue(), coinsBefore + 1.0f) << "the pull under way is counted first";
        EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Coin", "MagnetOver", "TimerSet"}));
        EXPECT_EQ(recorder.timers(), (std::vector<std::pair<Type, float>>{{Type::Magnet, 0.0f}}));
        EXPECT_EQ(Props(), 0);
        // The prop is off the bone at once, but the CoinMagnet component is given one more step to
        // go.
        Steps(1);
        EXPECT_TRUE(Magnets().empty());
    }
}

TEST_F(MagnetHandlerTest, ANewPeriodDuringTheLastPullsOfTheOldOneIsNotEndedByIt) {
    PickUp();
    // Fewer than three frames remain: enough to catch the coin, too few for it to arrive before
    // the time is up.
    StepsUntil([&] { return handler->time() < 3.0f * kStep; });
    Place("Prefabs/Pickups/Coin", {0, 0, 4});  // caught by the next physics step
    ASSERT_EQ(Magnets().size(), 1u);
    // The old magnet still exists when the new one is made, so comparing addresses further down
    // cannot be fooled by reused memory.
    CoinMagnet* old = Magnets()[0];
    StepsUntil([&] { return !old->active(); });
    ASSERT_FALSE(old->active());
    ASSERT_EQ(old->pullCount(), 1) << "the old period waits for its last pull";

    recorder.Clear();
    PickUp();
    // The old magnet is no longer active, so this pickup opens a period of its own with
    // MagnetEquipped instead of refilling. For a moment both props hang on the bone.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"Magnet", "MagnetEquipped", "TimerSet"}));
    EXPECT_EQ(Props(), 2);
    Steps(5);
    // The old period is over: its pull was counted, its magnet and prop are gone, and it told no end.
    EXPECT_EQ(recorder.Count("Coin"), 1);
    EXPECT_EQ(recorder.Count("MagnetOver"), 0);
    EXPECT_TRUE(handler->isActive());
    ASSERT_EQ(Magnets().size(), 1u);
    EXPECT_NE(Magnets()[0], old);
    EXPECT_TRUE(Magnets()[0]->active());
    EXPECT_EQ(Props(), 1);
    StepsUntil([&] { return !handler->isActive(); });
    EXPECT_EQ(recorder.Count("MagnetOver"), 1);
    EXPECT_EQ(recorder.timers().back(), (std::pair<Type, float>{Type::Magnet, 0.0f}));
}

TEST_F(MagnetHandlerTest, ThePropIsAnAttachmentOnTheRigForThePeriodTheOthersHearOf) {
    WatchRig();
    PickUp();
    EXPECT_EQ(journal, (std::vector<std::string>{"Watcher OtherAttached MagnetProp(Clone)"}));
    StepsUntil([&] { return !handler->isActive(); });
    EXPECT_EQ(journal, (std::vector<std::string>{"Watcher OtherAttached MagnetProp(Clone)",
                                                 "Watcher OtherDettached MagnetProp(Clone)"}));
}

TEST_F(MagnetHandlerTest, ARunnerInASetWithAMagnetPropWearsThatProp) {
    // A complete set with a magnet prop of its own.
    ZK::SetController* set = test::WearBareSet(*runner, runner->gameObject());
    engine::GameObject* own = world.CreateGameObject("SetMagnet");
    test::SetField(*set, "magnetAttachment",
                         engine::Ref<ZK::Attachment::CharacterAttachment>(own->AddComponent<ZK::Attachment::CharacterAttachment>()));
    PickUp();
    EXPECT_EQ(Props(), 0) << "not the pickup's default prop";
    // Without a bone-root provider it hangs under the armature's own object.
    const engine::Transform* worn = runner->armature()->transform().Find("SetMagnet(Clone)");
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->gameObject().GetComponent<ZK::Attachment::CharacterAttachment>()->isAttached());
}

TEST_F(MagnetHandlerTest, APropThatCannotBeAttachedStaysUnwornUntilThePeriodEnds) {
    // Without an armature there is nothing to attach to. The prop is then in the world with no
    // parent, so it is looked up by name there and not through Props.
    world.DestroyImmediate(runner->armature());
    PickUp();
    const engine::Ref<engine::GameObject> prop = world.Find("MagnetProp(Clone)");
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->transform().parent(), nullptr);
    EXPECT_FALSE(prop->GetComponent<ZK::Attachment::CharacterAttachment>()->isAttached());
    EXPECT_EQ(Magnets().size(), 1u) << "the magnet runs with it";
    StepsUntil([&] { return !handler->isActive(); });
    Steps(1);
    EXPECT_FALSE(prop) << "it goes at the end";
}

}  // namespace
