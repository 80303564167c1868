/*
 * Drives GlobalPool, which keeps one pool per template and hands out instances of it. The fixture
 * builds two templates with a PoolObject each, and the tests ask for elements, move them between
 * pools and destroy the pools. They read the results through each pool's count, the scene
 * hierarchy and the debug text.
 */
#include "foundation/util/global_pool.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "foundation/util/pool_object.h"
#include "util_world.h"

namespace {

class GlobalPools : public util_test::UtilWorld {
protected:
    GlobalPools() {
        coin = world.CreateTemplateObject("Coin");
        coin->AddComponent<PoolObject>();
        gem = world.CreateTemplateObject("Gem");
        gem->AddComponent<PoolObject>();
    }

    GlobalPool* MakeGlobalPool(bool debugMode) {
        engine::GameObject* object = world.CreateGameObject("Pools");
        // The object stays off while the component is added, so debugMode is set before it first
        // becomes active. Otherwise the creation message could be missed.
        object->SetActive(false);
        auto* pools = object->AddComponent<GlobalPool>();
        pools->debugMode = debugMode;
        object->SetActive(true);
        return pools;
    }

    engine::GameObject* coin = nullptr;
    engine::GameObject* gem = nullptr;
};

TEST_F(GlobalPools, InstanceFindsTheScenePoolsAndFindsAgainWhenTheyAreGone) {
    EXPECT_EQ(GlobalPool::instance(), nullptr);
    GlobalPool* first = MakeGlobalPool(false);
    EXPECT_EQ(GlobalPool::instance(), first);
    // The instance found earlier dies here, so the next call has to search the scene again instead
    // of returning the old pointer.
    world.DestroyImmediate(&first->gameObject());
    GlobalPool* second = MakeGlobalPool(false);
    EXPECT_EQ(GlobalPool::instance(), second);
}

TEST_F(GlobalPools, OnePoolPerTemplateWithItsHolder) {
    GlobalPool& pools = *MakeGlobalPool(false);
    engine::Transform* street = &world.CreateGameObject("Street")->transform();
    engine::GameObject* taken = pools.GetElement(coin, {0.0f, 0.0f, 4.0f}, engine::Quat::identity, street, false);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->transform().parent(), street);
    // The holder exists although the only coin so far was placed under Street.
    EXPECT_NE(world.Find("Coin Pool"), nullptr);
    pools.GetElement(gem, false);
    pools.GetElement(coin, false);

    ASSERT_NE(pools.FindPool(coin), nullptr);
    // The count includes elements that are handed out: both coins are in use here.
    EXPECT_EQ(pools.FindPool(coin)->Count(), 2);
    EXPECT_EQ(pools.FindPool(gem)->Count(), 1);
    EXPECT_EQ(pools.GetElement(nullptr, false), nullptr);
}

TEST_F(GlobalPools, OnlyPooledGivesNoneWhenNothingIsFree) {
    GlobalPool& pools = *MakeGlobalPool(false);
    EXPECT_EQ(pools.GetElement(coin, true), nullptr);
    pools.Preinstantiate(coin, 1);
    EXPECT_NE(pools.GetElement(coin, true), nullptr);
    // The one prepared coin is already taken. With the last argument true the pool returns null
    // rather than growing, so its count stays 1.
    EXPECT_EQ(pools.GetElement(coin, true), nullptr);
    EXPECT_EQ(pools.FindPool(coin)->Count(), 1);
}

TEST_F(GlobalPools, AddElementToPoolListJoinsOnceAndMovesBetweenPools) {
    GlobalPool& pools = *MakeGlobalPool(false);
    auto* loose = world.CreateGameObject("Loose")->AddComponent<PoolObject>();
    pools.AddElementToPoolList(coin, *loose);
    // Adding the same object again must not list it twice.
    pools.AddElementToPoolList(coin, *loose);
    EXPECT_NE(world.Find("Coin Pool"), nullptr);
    EXPECT_EQ(loose->pool(), pools.FindPool(coin));
    EXPECT_EQ(pools.FindPool(coin)->Count(), 1);

    // An object belongs to one pool at a time, so joining the gem pool takes it off the coin
    // pool's list.
    pools.AddElementToPoolList(gem, *loose);
    EXPECT_EQ(pools.FindPool(coin)->Count(), 0);
    EXPECT_EQ(loose->pool(), pools.FindPool(gem));
}

TEST_F(GlobalPools, DebugTextSummarisesThePoolsAndTheLastAction) {
    GlobalPool& pools = *MakeGlobalPool(true);
    EXPECT_EQ(pools.debugText, "GlobalPool created\n");
    pools.GetElement(coin, false);
    // Pools come first with their counts, then the totals, then what the last request did. The
    // first request for a template also reports the new pool.
    EXPECT_EQ(pools.debugText,
              "Coin Pool: 1\nTotal Pools: 1\nTotal Objects: 1\nCreated new Pool!\nGot Element: Coin(Clone)\n");
    pools.Preinstantiate(gem, 2);
    pools.GetElement(gem, false);
    // The gem is one of the two prepared ones, so its pool stays at 2 and the total is 1 + 2 = 3.
    // Its pool already existed by this request, so no new pool is reported.
    EXPECT_EQ(pools.debugText,
              "Coin Pool: 1\nGem Pool: 2\nTotal Pools: 2\nTotal Objects: 3\nGot Element: Gem(Clone)\n");
    // The only coin is still out, so this request gets null, and the line holds just this last
    // action.
    pools.GetElement(coin, true);
    EXPECT_EQ(pools.debugLine, "Got Element: null\n");
}

TEST_F(GlobalPools, WithoutDebugModeNoTextIsKept) {
    GlobalPool& pools = *MakeGlobalPool(false);
    pools.GetElement(coin, false);
    // Even a direct call leaves the text empty when debugMode is off.
    pools.UpdateDebugText();
    EXPECT_TRUE(pools.debugText.empty());
    EXPECT_TRUE(pools.debugLine.empty());
}

TEST_F(GlobalPools, InstancesSurviveTheirPoolsWithoutOne) {
    GlobalPool* pools = MakeGlobalPool(false);
    // Parented here, the coin is outside the pool's hierarchy and is not destroyed along with it.
    engine::Transform* keep = &world.CreateGameObject("Keep")->transform();
    PoolObject* taken = pools->GetElement(coin, engine::Vec3::zero, engine::Quat::identity, keep, false)->GetComponent<PoolObject>();
    world.DestroyImmediate(&pools->gameObject());
    ASSERT_TRUE(taken->IsAlive());
    EXPECT_EQ(taken->pool(), nullptr);
    // With no pool to return to, a coin that is switched off is not kept: after 960 frames it can
    // no longer be found under Keep.
    taken->SetIsActive(false);
    world.StepFrames(60 * 16);
    EXPECT_EQ(world.Find("Keep/Coin(Clone)"), nullptr);
}

}  // namespace
