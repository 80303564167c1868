/*
 * Drives a Pool of template copies through taking, giving back, expiry and destruction in a
 * stepped world. An instance carries a PoolObject that knows its pool and whether it is in use;
 * clearing that flag makes it free for the next take and starts its time to live. PoolProbe
 * components record the notifications sent on those changes. Time passes only through StepSeconds,
 * so the expiry tests bracket a deadline with one step just short of it and one just past it.
 */
#include "foundation/util/pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "foundation/util/i_pooleable.h"
#include "foundation/util/pool_object.h"
#include "support/log_capture.h"
#include "util_world.h"

namespace {

using Journal = std::vector<std::string>;

// Notes its pool notifications, and where its object stood when it was taken.
class PoolProbe : public engine::Component, public IPooleable {
    ENGINE_COMPONENT(PoolProbe)
public:
    std::string label = "probe";
    Journal* journal = nullptr;
    engine::Transform* parentAtTake = nullptr;
    engine::Vector3 positionAtTake{0.0f};

    // Describing the label lets a value set on the template reach the clones. The journal is not
    // described, so tests set it on the instances by hand.
    static void Describe(engine::TypeBuilder<PoolProbe>& type) { type.Field("label", &PoolProbe::label); }

    void OnPoolActivate() override {
        // Captured inside the callback, so a test can tell what was already in place at that
        // moment rather than after the take.
        parentAtTake = transform().parent();
        positionAtTake = transform().position();
        if (journal) journal->push_back(label + ".activate");
    }
    void OnPoolDeactivate() override {
        if (journal) journal->push_back(label + ".deactivate");
    }
};

class Pools : public util_test::UtilWorld {
protected:
    Pools() {
        // The probe type is registered before the template receives one.
        engine::RegisterComponent<PoolProbe>();
        coin = world.CreateTemplateObject("Coin");
        coin->AddComponent<PoolObject>();
        coin->AddComponent<PoolProbe>();
        world.Step();
    }

    engine::GameObject* Take(Pool& pool, bool onlyPooled = false) {
        // The pose and parent are fixed, so tests can compare a taken instance with position
        // (1,2,3), a 90 degree turn and the street.
        return pool.GetElement({1.0f, 2.0f, 3.0f}, engine::Quat::Euler(0.0f, 90.0f, 0.0f), street, onlyPooled);
    }
    static PoolObject& Pooled(engine::GameObject* object) { return *object->GetComponent<PoolObject>(); }
    // Converts seconds to frames at 60 per second. Adding 0.5 rounds to the nearest frame: 1.9 s
    // gives 114 frames even if the product falls slightly below 114, where plain truncation would
    // lose one.
    void StepSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::GameObject* coin = nullptr;
    engine::Transform* street = &world.CreateGameObject("Street")->transform();
};

TEST_F(Pools, FirstTakeCreatesTheHolderAndOneInstanceThatComesBackWhenGivenBack) {
    Pool pool(coin);
    engine::GameObject* holder = world.Find("Coin Pool");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(pool.parentTransform(), &holder->transform());

    engine::GameObject* first = Take(pool);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(first->name(), "Coin(Clone)");
    EXPECT_EQ(first->transform().parent(), street);
    EXPECT_TRUE(Pooled(first).IsActive());
    EXPECT_EQ(Pooled(first).pool(), &pool);

    // Giving back only marks the instance as free. The object stays switched on, and the next take
    // returns the same pointer with the count still at 1.
    Pooled(first).SetIsActive(false);
    EXPECT_TRUE(first->activeSelf()) << "the pool never switches an instance off";
    EXPECT_EQ(Take(pool), first);
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(Pools, TakeParentsThenPlacesThenActivates) {
    Pool pool(coin);
    engine::GameObject* taken = Take(pool);
    const PoolProbe& probe = *taken->GetComponent<PoolProbe>();
    // Both values were noted during OnPoolActivate, so they show that parent and position were set
    // before the notification.
    EXPECT_EQ(probe.parentAtTake, street);
    EXPECT_NEAR(probe.positionAtTake.x, 1.0f, 1e-5f);
    EXPECT_NEAR(probe.positionAtTake.z, 3.0f, 1e-5f);
    EXPECT_NEAR(engine::Quat::Angle(taken->transform().rotation(), engine::Quat::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 1e-3f);

    Pooled(taken).SetIsActive(false);
    // The only instance was just given back, so a take limited to pooled instances still succeeds.
    EXPECT_EQ(pool.GetElement(true)->transform().parent(), nullptr) << "no parent puts it at the scene root";
}

TEST_F(Pools, TakingRecordsTheGameTime) {
    Pool pool(coin);
    StepSeconds(2.0);
    // No frame runs between reading the clock and taking, so the two times must agree.
    const float now = static_cast<float>(world.time().time);
    EXPECT_FLOAT_EQ(Pooled(Take(pool)).LastActivationTime(), now);
}

TEST_F(Pools, OnlyPooledWithEveryInstanceInUseGivesNoneAndCreatesNothing) {
    Pool pool(coin);
    pool.PreInstantiatePooled(2);
    ASSERT_NE(Take(pool, true), nullptr);
    ASSERT_NE(Take(pool, true), nullptr);
    // Both instances are in use and the flag forbids creating a third, so the result is null and
    // the count stays at 2.
    EXPECT_EQ(Take(pool, true), nullptr);
    EXPECT_EQ(pool.GetElementPoolObject(engine::Vec3::zero, engine::Quat::identity, true), nullptr);
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(Pools, AFreeInstanceDiesAfterItsTimeToLiveAndTheNextTakeMakesANewOne) {
    // Set on the template before the first take, because the clone gets its value from there.
    coin->GetComponent<PoolObject>()->timeToLive = 2.0f;
    Pool pool(coin);
    engine::GameObject* first = Take(pool);
    // The Ref turns false once the object is destroyed, whereas the raw pointer would dangle and
    // tell nothing.
    const engine::Ref<engine::GameObject> firstRef(first);
    Pooled(first).SetIsActive(false);

    StepSeconds(1.9);
    EXPECT_TRUE(firstRef);
    StepSeconds(0.2);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(pool.Count(), 0) << "a destroyed instance leaves its pool";

    engine::GameObject* second = Take(pool);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(Pools, TheTimeToLiveStandsStillAtTimeScaleZero) {
    Pool pool(coin);
    engine::GameObject* taken = Take(pool);
    const engine::Ref<engine::GameObject> ref(taken);
    Pooled(taken).SetIsActive(false);

    // With the default time to live, 10 s count, the 60 s at scale zero do not, and 4.9 s more
    // make 14.9. The last 0.2 s brings the total to 15.1 and the instance dies.
    StepSeconds(10.0);
    world.time().timeScale = 0.0;
    StepSeconds(60.0);
    EXPECT_TRUE(ref);
    world.time().timeScale = 1.0;
    StepSeconds(4.9);
    EXPECT_TRUE(ref);
    StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Pools, TakingCancelsThePendingDestruction) {
    Pool pool(coin);
    engine::GameObject* taken = Take(pool);
    const engine::Ref<engine::GameObject> ref(taken);
    Pooled(taken).SetIsActive(false);
    // 14 s is close to the default expiry but short of it. Had the take left the old countdown
    // running, the instance would be gone well within the next 30 s.
    StepSeconds(14.0);
    EXPECT_EQ(Take(pool), taken);
    StepSeconds(30.0);
    EXPECT_TRUE(ref);
}

TEST_F(Pools, NewInstancesThatAreNeverTakenAlsoExpire) {
    Pool pool(coin);
    // These are never activated, so they stay under the pool's holder and their countdown runs
    // from creation.
    pool.PreInstantiatePooled(3, {5.0f, 0.0f, 0.0f}, engine::Quat::identity);
    ASSERT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.poolList().front()->transform().parent(), pool.parentTransform());
    EXPECT_NEAR(pool.poolList().front()->transform().position().x, 5.0f, 1e-5f);
    EXPECT_FALSE(pool.poolList().front()->IsActive());
    StepSeconds(15.1);
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(Pools, AnInstanceThatNeverWokeStillLeavesItsPoolWhenDestroyed) {
    // Clones of a switched-off template never wake, so leaving the pool on destruction cannot
    // depend on having woken.
    coin->SetActive(false);
    Pool pool(coin);
    PoolObject* asleep = pool.InstantiatePooled(engine::Vec3::zero, engine::Quat::identity);
    ASSERT_EQ(pool.Count(), 1);
    world.DestroyImmediate(&asleep->gameObject());
    EXPECT_EQ(pool.Count(), 0);
    // A pool still holding the destroyed instance could hand out a dead pointer here.
    EXPECT_NE(Take(pool), nullptr);
}

TEST_F(Pools, BehavioursAreToldLastToFirstOncePerChange) {
    Journal journal;
    engine::GameObject* child = world.CreateTemplateObject("Sparkle");
    child->transform().SetParent(&coin->transform());
    child->AddComponent<PoolProbe>()->label = "child";
    engine::GameObject* off = world.CreateTemplateObject("Shadow");
    off->transform().SetParent(&coin->transform());
    off->AddComponent<PoolProbe>()->label = "switched off";
    off->SetActive(false);
    coin->GetComponent<PoolProbe>()->label = "root";
    Pool pool(coin);
    PoolObject* pooled = pool.InstantiatePooled(engine::Vec3::zero, engine::Quat::identity);
    pooled->GetComponent<PoolProbe>()->journal = &journal;
    // The switched-off child gets the journal too, so its absence from the entries below means it
    // was not told, not that it had nowhere to write.
    for (const engine::Transform* below : pooled->transform().children()) {
        below->gameObject().GetComponent<PoolProbe>()->journal = &journal;
    }

    Take(pool);
    // The root's probe comes first in the hierarchy and is told last.
    EXPECT_EQ(journal, (Journal{"child.activate", "root.activate"}));
    journal.clear();
    pooled->SetInactive();
    EXPECT_EQ(journal, (Journal{"child.deactivate", "root.deactivate"}));
}

TEST_F(Pools, SetInactiveInTimeGivesBackAfterThatMuchGameTime) {
    Pool pool(coin);
    PoolObject& pooled = Pooled(Take(pool));
    pooled.SetInactiveInTime(1.0f);
    // At 0.9 s the instance is still in use; at 1.1 s the requested second has passed and it is
    // free.
    StepSeconds(0.9);
    EXPECT_TRUE(pooled.IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(pooled.IsActive());
}

TEST_F(Pools, ResetParentRecreatesADestroyedHolder) {
    Pool pool(coin);
    PoolObject& pooled = Pooled(Take(pool));
    // The taken instance hangs under the street, so destroying the holder does not take it along.
    world.DestroyImmediate(world.Find("Coin Pool"));
    pooled.ResetParent();
    engine::GameObject* holder = world.Find("Coin Pool");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(pooled.transform().parent(), &holder->transform());
}

TEST_F(Pools, AnInstanceOutlivingItsPoolHasNone) {
    // Held by pointer so that the pool can end while its instance lives on. Resetting the parent
    // and destroying the instance must then both work with a null pool.
    auto pool = std::make_unique<Pool>(coin);
    PoolObject& pooled = Pooled(Take(*pool));
    pool.reset();
    EXPECT_EQ(pooled.pool(), nullptr);
    pooled.ResetParent();
    world.DestroyImmediate(&pooled.gameObject());
}

TEST_F(Pools, ATemplateWithoutPoolObjectIsRefusedOnEveryPath) {
    const test::LogCapture log;
    engine::GameObject* plain = world.CreateTemplateObject("Plain");
    Pool pool(plain);
    EXPECT_EQ(Take(pool), nullptr);
    EXPECT_EQ(pool.GetElementPoolObject(engine::Vec3::zero, engine::Quat::identity, false), nullptr);
    EXPECT_EQ(pool.InstantiatePooled(engine::Vec3::zero, engine::Quat::identity), nullptr);
    pool.PreInstantiatePooled(5);
    EXPECT_EQ(pool.Count(), 0);
    // The clone name is looked up because a count of 0 alone would not reveal an object that was
    // created and then left out of the list.
    EXPECT_EQ(world.Find("Plain(Clone)"), nullptr) << "nothing is instantiated";
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines().back().text, "New Pool object does not contain PoolObject component!");

    // This constructor checks the template itself and keeps no prefab when the PoolObject is
    // absent, so the three requested instances are not made either.
    const Pool refused(plain, 5.0f, street, 3);
    EXPECT_EQ(refused.prefab(), nullptr);
    EXPECT_EQ(refused.Count(), 0);
}

TEST_F(Pools, TheCheckingConstructorPreinstantiatesUnderTheGivenHolder) {
    const Pool pool(coin, 5.0f, street, 3);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.poolList().back()->transform().parent(), street);
    // With a holder supplied, the pool must not create one of its own.
    EXPECT_EQ(world.Find("Coin Pool"), nullptr);
}

}  // namespace
