/*
 * Checks the two magnets that bring coins to the runner: one catches within a radius and pulls to
 * a target on the chest, the other shapes a capsule that reaches down from the runner. A caught
 * coin leaves the normal contact path and is counted by the coin handler only after it has
 * arrived, so the tests step the world and compare the pull count with the rules' total.
 * StopMagnet is a coroutine and needs steps to finish. A working coin magnet keeps the boots
 * magnet disabled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_system.h"
#include "pickups_fixture.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_magnet.h"
#include "run/pickups/coin_magnet_boots.h"

namespace {

class CoinMagnetTest : public test::PickupsTest {
protected:
    CoinMagnetTest() {
        coins = Add<CoinHandler>();
        coins->Initialize();
        target = world.CreateGameObject("MagnetPoint");
        // Hanging on the chest bone, the pull target moves along with the runner.
        target->transform().SetParent(&ChestBone(*runner), false);
        Steps(1);
    }
    // The default radius of 8 reaches the farthest coin placed ahead, which stands at z = 7.
    CoinMagnet& StartMagnet(float radius = 8.0f) {
        CoinMagnet& magnet = *Add<CoinMagnet>();
        magnet.StartMagnet(radius, 0.25f, target);
        return magnet;
    }
    engine::GameObject* CoinAt(const engine::Vector3& position) { return Place("Prefabs/Pickups/Coin", position); }

    CoinHandler* coins = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(CoinMagnetTest, ACaughtCoinReachesTheMagnetInTheGrabTimeAndIsCountedAFrameLater) {
    CoinMagnet& magnet = StartMagnet();
    engine::GameObject* coin = CoinAt({1.5f, 0, 5});
    Steps(1);  // the physics step catches it
    ASSERT_EQ(magnet.pullCount(), 1);
    // With its collider off the coin cannot also be picked up by contact on its way, which would
    // count it twice.
    EXPECT_FALSE(coin->GetComponent<engine::Collider>()->enabled());
    const int frames = StepsUntil([&] { return rules->coinValue() > 0.0f; });
    // 0.25 s of pull, then one frame more.
    EXPECT_EQ(frames, 14);
    EXPECT_LT(engine::Distance(coin->transform().position(), target->transform().position()), 1e-4f);
    EXPECT_EQ(magnet.pullCount(), 0);
    EXPECT_EQ(recorder.Count("Coin"), 1);
}

TEST_F(CoinMagnetTest, APulledCoinSoundsItsPickupWhenItArrives) {
    StartMagnet();
    CoinAt({1.5f, 0, 5});
    engine::AudioRecorder& audio = engine::AudioSystem::Current().recorder();
    // Cleared after the coin is placed, so only sounds from here on are counted.
    audio.Clear();
    const auto pickups = [&audio] {
        std::size_t count = 0;
        // The comparison gives 0 or 1, so this counts the play events whose clip is named Coin.
        for (const engine::AudioEvent& event : audio.Find(engine::AudioEventKind::Play)) count += event.clip == "Coin";
        return count;
    };
    Steps(5);
    EXPECT_EQ(pickups(), 0U) << "on its way";
    StepsUntil([&] { return rules->coinValue() > 0.0f; });
    EXPECT_EQ(pickups(), 1U);
}

TEST_F(CoinMagnetTest, CoinsBehindTheFloorOrNotTaggedCoinAreNotPulled) {
    CoinMagnet& magnet = StartMagnet();
    Box("Below", {0, -3, 4}, {1, 1, 1}, "Default")->SetTag("Coin");  // the floor hides it
    engine::GameObject* untagged = CoinAt({0, 0, 4});
    // This is a real coin well within reach, so the missing tag alone keeps it from being pulled.
    untagged->SetTag("Untagged");
    Steps(3);
    EXPECT_EQ(magnet.pullCount(), 0);
    EXPECT_TRUE(untagged->GetComponent<engine::Collider>()->enabled());
}

TEST_F(CoinMagnetTest, StoppingFinishesThePullsUnderWayAtOnceThenGoes) {
    CoinMagnet& magnet = StartMagnet();
    for (const float z : {3.0f, 5.0f, 7.0f}) CoinAt({0, 0, z});
    Steps(1);
    ASSERT_EQ(magnet.pullCount(), 3);
    // The handles turn false once their objects are destroyed. The plain reference to the magnet
    // must not be used after the stop has finished.
    const engine::Ref<CoinMagnet> handle = &magnet;
    const engine::Ref<engine::GameObject> child = magnet.child();
    magnet.StartCoroutine(magnet.StopMagnet());
    // The stop takes two steps while pulls are under way: the first puts the three coins on the
    // target, the second counts them and removes the magnet with its child.
    Steps(1);
    EXPECT_EQ(rules->coinValue(), 0.0f) << "placed on the magnet first";
    Steps(1);
    EXPECT_EQ(rules->coinValue(), 3.0f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
}

TEST_F(CoinMagnetTest, ACoinDestroyedOnItsWayEndsItsPullAndCountsNothing) {
    CoinMagnet& magnet = StartMagnet();
    engine::GameObject* coin = CoinAt({0, 0, 5});
    Steps(2);
    ASSERT_EQ(magnet.pullCount(), 1);
    world.Destroy(coin);
    Steps(2);
    EXPECT_EQ(magnet.pullCount(), 0);
    const engine::Ref<CoinMagnet> handle = &magnet;
    magnet.StartCoroutine(magnet.StopMagnet());
    // With no pull left, one step is enough for the stop, against two when coins are still on
    // their way.
    Steps(1);
    EXPECT_FALSE(handle) << "the stop does not wait for it";
    EXPECT_EQ(rules->coinValue(), 0.0f);
    EXPECT_EQ(recorder.Count("Coin"), 0);
}

TEST_F(CoinMagnetTest, TheBootsCapsuleFillsTheSpaceDownToTheFloorUpToFiveUnits) {
    CoinMagnetBoots& boots = *Add<CoinMagnetBoots>();
    boots.StartMagnet(*runner, 0.15f);
    const float base = runnerCapsule()->radius() * 0.5f;
    EXPECT_EQ(boots.capsuleTriggerRadius(), base);
    // The capsule spans the gap below the runner, capped at 5. At height 3 its center lies at -3 /
    // 2 = -1.5 and its height is 3 - base. At height 8 the gap counts as 5, which gives -2.5 and 5
    // - base. At height 0.1 the radius drops to half the gap, 0.05. A value of -99 marks fields
    // that are not compared.
    const struct {
        float height;
        float radius;
        float centerY;
        float capsuleHeight;
    } cases[] = {
        {0.1f, 0.05f, -99.0f, -99.0f},             // on the floor: only the radius shrinks
        {3.0f, base, -1.5f, 3.0f - base},          // in a jump
        {8.0f, base, -2.5f, 5.0f - base},          // beyond the reach
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        runner->transform().SetPosition({0, c.height, 0});
        // Called directly with no step in between, so the runner is still at exactly the height
        // just set.
        boots.ShapeCapsule();
        const engine::CapsuleCollider& capsule = *boots.capsuleTrigger();
        EXPECT_NEAR(capsule.radius(), c.radius, 1e-4f);
        if (c.centerY > -99.0f) {
            EXPECT_NEAR(capsule.center().y, c.centerY, 1e-4f);
            EXPECT_NEAR(capsule.height(), c.capsuleHeight, 1e-4f);
        }
    }
}

TEST_F(CoinMagnetTest, TheBootsMagnetRestsWhileACoinMagnetWorksAndCatchesAgainAfterItsStop) {
    CoinMagnetBoots& boots = *Add<CoinMagnetBoots>();
    boots.StartMagnet(*runner, 0.15f);
    EXPECT_TRUE(boots.enabled());
    CoinMagnet& magnet = StartMagnet();
    EXPECT_FALSE(boots.enabled());
    magnet.StartCoroutine(magnet.StopMagnet());
    Steps(1);
    EXPECT_TRUE(boots.enabled());

    // Started where a coin magnet is, a boots magnet rests at once.
    world.DestroyImmediate(&boots);
    CoinMagnet& second = StartMagnet();
    CoinMagnetBoots& late = *Add<CoinMagnetBoots>();
    late.StartMagnet(*runner, 0.15f);
    EXPECT_FALSE(late.enabled());

    // A coin magnet that stops while another still catches leaves the boots magnet resting.
    CoinMagnet& third = StartMagnet();
    second.StartCoroutine(second.StopMagnet());
    Steps(1);
    EXPECT_FALSE(late.enabled());
    third.StartCoroutine(third.StopMagnet());
    Steps(1);
    EXPECT_TRUE(late.enabled());
}

TEST_F(CoinMagnetTest, TheBootsMagnetPullsTheCoinsBelowAHighJumpToTheChest) {
    CoinMagnetBoots& boots = *Add<CoinMagnetBoots>();
    boots.StartMagnet(*runner, 0.15f);
    // Without gravity the runner stays at height 4, within the reach of 5, and cannot fall onto
    // the coin and take it by contact.
    motor->SetSolveGravity(false);
    runner->transform().SetPosition({0, 4, 0});
    Steps(1);  // the capsule reaches down to the floor
    CoinAt({0, 0.2f, 0});
    // A result below the limit of 60 means that the coin was counted before the steps ran out.
    const int frames = StepsUntil([&] { return rules->coinValue() > 0.0f; }, 60);
    EXPECT_LT(frames, 60);
    EXPECT_EQ(boots.pullCount(), 0);
}

}  // namespace
