/*
 * Checks that pooled objects parented to a scene object outlive it. The fixture takes three coins
 * from a GlobalPool and hangs them on a street and on its child; the tests then destroy the
 * street, destroy its parent, or just switch it off. Destruction must return the coins to their
 * pool, while switching off must leave them in use.
 */
#include "foundation/util/unparent_pool_object_on_destroy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "foundation/util/global_pool.h"
#include "foundation/util/i_pooleable.h"
#include "foundation/util/pool_object.h"
#include "util_world.h"

namespace {

// Counts deactivation callbacks, so a coin handed back twice shows up as 2.
class CoinProbe : public engine::Component, public IPooleable {
    ENGINE_COMPONENT_NAMED(CoinProbe, "UnparentCoinProbe")
public:
    int deactivations = 0;
    void OnPoolActivate() override {}
    void OnPoolDeactivate() override { ++deactivations; }
};

class StreetRescue : public util_test::UtilWorld {
protected:
    StreetRescue() {
        engine::RegisterComponent<CoinProbe>();
        coin = world.CreateTemplateObject("Coin");
        coin->AddComponent<PoolObject>();
        coin->AddComponent<CoinProbe>();
        pools = world.CreateGameObject("Pools")->AddComponent<GlobalPool>();
        street = world.CreateGameObject("Street");
        street->AddComponent<UnparentPoolObjectOnDestroy>();
        hidden = world.CreateGameObject("Hidden");
        hidden->transform().SetParent(&street->transform());
        for (engine::Transform* carrier : {&street->transform(), &street->transform(), &hidden->transform()}) {
            coins.emplace_back(pools->GetElement(coin, engine::Vec3::zero, engine::Quat::identity, carrier, false));
        }
        // Switched off after its coin is attached, so the rescue also has to find coins in an
        // inactive subtree.
        hidden->SetActive(false);
    }

    engine::GameObject* coin = nullptr;
    GlobalPool* pools = nullptr;
    engine::GameObject* street = nullptr;
    engine::GameObject* hidden = nullptr;
    // A Ref tests false once its object is gone, which lets the tests ask about survival without
    // touching a dangling pointer.
    std::vector<engine::Ref<engine::GameObject>> coins;
};

TEST_F(StreetRescue, DestroyingAStreetHandsItsCoinsBackUnderTheirHolder) {
    const engine::Ref<engine::GameObject> streetRef(street);
    // Cleared so that the count below covers the destruction alone.
    for (const auto& carried : coins) carried->GetComponent<CoinProbe>()->deactivations = 0;
    world.Destroy(street);
    world.Step();

    EXPECT_FALSE(streetRef);
    const engine::GameObject* holder = world.Find("Coin Pool");
    ASSERT_NE(holder, nullptr);
    for (const auto& rescued : coins) {
        ASSERT_TRUE(rescued) << "a carried coin must survive its street";
        EXPECT_EQ(rescued->transform().parent(), &holder->transform());
        EXPECT_FALSE(rescued->GetComponent<PoolObject>()->IsActive());
        EXPECT_EQ(rescued->GetComponent<CoinProbe>()->deactivations, 1);
    }
    // Still the three coins of the setup: none was lost or added by the return.
    EXPECT_EQ(pools->FindPool(coin)->Count(), 3);
    EXPECT_EQ(pools->GetElement(coin, true), coins[0].Get()) << "rescued coins are free to take again";
}

// The street is not destroyed directly here; its component has to react when an ancestor takes it
// along.
TEST_F(StreetRescue, ACarrierDestroyedWithItsParentAlsoHandsBack) {
    engine::GameObject* section = world.CreateGameObject("Section");
    street->transform().SetParent(&section->transform());
    world.Destroy(section);
    world.Step();
    for (const auto& rescued : coins) EXPECT_TRUE(rescued);
}

TEST_F(StreetRescue, SwitchingTheStreetOffKeepsItsCoins) {
    street->SetActive(false);
    for (const auto& carried : coins) {
        EXPECT_TRUE(carried->GetComponent<PoolObject>()->IsActive());
        // The third coin hangs on the hidden child, so IsChildOf has to hold for deeper
        // descendants too.
        EXPECT_TRUE(carried->transform().IsChildOf(street->transform()));
    }
}

}  // namespace
