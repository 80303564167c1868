/*
 * Follows a picked-up coin from contact to the run totals. A prefab is placed and touched, its
 * event reaches the CoinHandler, and the result is read from the rules, the effects on the chest
 * and the coin's pool state. The fixture steps the world once between creating the spawner manager
 * and initializing the handler, because the manager is not current before it has started. The
 * premium case goes on into the inventory, while the last test runs a manager in a bare world.
 */
#include <gtest/gtest.h>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/rendering/particle_system.h"
#include "foundation/util/pool_object.h"
#include "pickups_fixture.h"
#include "run/pickups/chest_bone.h"
#include "run/pickups/coin.h"
#include "run/pickups/coin_handler.h"
#include "track/coins/coin_spawner_manager.h"

namespace {

class CoinHandlerTest : public test::PickupsTest {
protected:
    CoinHandlerTest() {
        manager = world.CreateGameObject("Coins")->AddComponent<CoinSpawnerManager>();
        Steps(1);
        handler = Add<CoinHandler>();
        handler->Initialize();
    }
    engine::GameObject* CoinAt(float z, const char* path = "Prefabs/Pickups/Coin") { return Place(path, {0, 0, z}); }

    CoinSpawnerManager* manager = nullptr;
    CoinHandler* handler = nullptr;
};

TEST_F(CoinHandlerTest, InitializeServesCoinsAndPutsTheThreeEffectsOnTheChestStopped) {
    EXPECT_EQ(handler->collectableEventId(), static_cast<std::int32_t>(TovoEvent::CollectableEvents::Coin));
    EXPECT_EQ(handler->spawnerManager(), manager);
    const engine::Transform& chest = ChestBone(*runner);
    EXPECT_EQ(chest.gameObject().name(), "Chest");
    for (const engine::ParticleSystem* effect :
         {handler->coinGrabGlow(), handler->coinGrabSparkles(), handler->premiumCoinGrabGlow()}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform().parent(), &chest);
        EXPECT_EQ(effect->transform().localPosition(), engine::Vector3(0.0f));
        EXPECT_FALSE(effect->isPlaying());
    }
}

TEST_F(CoinHandlerTest, AnOrdinaryCoinAddsItsValueTimesTheMultiplierAndGoesBackToItsPool) {
    const struct {
        int value;
        float multiplier;
        float coins;
    } cases[] = {{1, 1.0f, 1.0f}, {1, 2.0f, 2.0f}, {5, 3.0f, 15.0f}, {1, 1.5f, 1.0f}};
    // The rules keep their sum from row to row, so the expected total runs 1, 3, 18, 19.
    float total = 0.0f;
    for (const auto& c : cases) {
        engine::GameObject* coin = CoinAt(10.0f);
        coin->GetComponent<Coin>()->SetValue(c.value);
        handler->SetValueMultiplier(c.multiplier);
        Touch(*coin);
        total += c.coins;
        EXPECT_EQ(rules->coinValue(), total) << c.value << " x " << c.multiplier;
        EXPECT_FALSE(coin->GetComponent<PoolObject>()->IsActive());
    }
    // Four coins were taken: the glow emits one particle for each, the sparkles two, hence 4 and
    // 8.
    EXPECT_EQ(handler->coinGrabGlow()->emittedCount(), 4);
    EXPECT_EQ(handler->coinGrabSparkles()->emittedCount(), 8);
    EXPECT_FALSE(handler->premiumCoinGrabGlow()->isPlaying());
    EXPECT_EQ(rules->premiumCoin(), 0.0f);
}

TEST_F(CoinHandlerTest, APremiumCoinCountsOneWhateverTheMultiplierAndReachesTheInventory) {
    RegisterEconomyTypes();
    world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
    Steps(1);
    ZK::Store::TovoInventory* inventory = ZK::Store::TovoInventory::Instance();
    ASSERT_NE(inventory, nullptr);
    // Read before the pickup, so the later check is on a gain of one and holds for whatever stock
    // the template starts with.
    const float stock = inventory->GetCurrencyStock(CurrencyType::premiumCoin);

    // With a multiplier of 2, a premium coin that was scaled by mistake would count 2 instead of
    // 1.
    handler->SetValueMultiplier(2.0f);
    engine::GameObject* coin = CoinAt(10.0f, "Prefabs/Pickups/PremiumCoin");
    Touch(*coin);
    EXPECT_EQ(rules->premiumCoin(), 1.0f);
    EXPECT_EQ(rules->coinValue(), 0.0f);
    EXPECT_EQ(manager->premiumCoinValue(), 1.0f);
    EXPECT_EQ(inventory->GetCurrencyStock(CurrencyType::premiumCoin), stock + 1.0f);
    EXPECT_TRUE(handler->premiumCoinGrabGlow()->isPlaying());
    EXPECT_EQ(handler->coinGrabGlow()->emittedCount(), 0);
    // Both kinds of coin share the sparkles, two for each pickup, but each kind has its own glow.
    EXPECT_EQ(handler->coinGrabSparkles()->emittedCount(), 2);
    EXPECT_FALSE(coin->GetComponent<PoolObject>()->IsActive());
}

TEST_F(CoinHandlerTest, ACoinLineRunThroughIsCountedCoinByCoin) {
    // The coins stand at z = 6, 8, 10, 12 and 14, and the runner's own movement makes the contacts
    // here instead of Touch.
    for (int i = 0; i < 5; ++i) CoinAt(6.0f + 2.0f * static_cast<float>(i));
    runner->StartMovement();
    runner->SetCurrentSpeed(10.0f);
    Steps(120);
    EXPECT_EQ(rules->coinValue(), 5.0f);
    EXPECT_EQ(handler->coinGrabSparkles()->emittedCount(), 10);
}

TEST_F(CoinHandlerTest, AHandlerMovesItsSubscriptionWithItsIdAndRefusesOtherIds) {
    handler->SetCollectableEventId(TovoEvent::CollectableEvents::Ticket);
    engine::GameObject* coin = CoinAt(10.0f);
    Touch(*coin);
    EXPECT_EQ(rules->coinValue(), 0.0f) << "no longer subscribed to coins";
    // The coin itself still raises the coin event, so the ticket event is sent by hand with the
    // same coin as its payload.
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Ticket, coin->GetComponent<Collectable>());
    EXPECT_EQ(rules->coinValue(), 1.0f);

    // A refused id is logged and leaves the handler on the id it had, here Ticket.
    handler->SetCollectableEventId(TovoEvent::GameStateEvents::Lose);
    EXPECT_TRUE(log.Contains("TovoEvent.GameStateEvents.Lose is not a Collectable Event!!"));
    EXPECT_EQ(handler->collectableEventId(), static_cast<std::int32_t>(TovoEvent::CollectableEvents::Ticket));
}

TEST(CoinSpawnerManager, WithoutAnInventoryThePremiumCoinIsCountedForTheRunAndLogged) {
    engine::World world;
    test::LogCapture log;
    auto* manager = world.CreateGameObject("Coins")->AddComponent<CoinSpawnerManager>();
    EXPECT_EQ(CoinSpawnerManager::Instance(), nullptr) << "current once started";
    world.Step();
    EXPECT_EQ(CoinSpawnerManager::Instance(), manager);
    manager->pickPremiumCoin();
    EXPECT_EQ(manager->premiumCoinValue(), 1.0f);
    EXPECT_TRUE(log.Contains("no inventory"));
    // Destroying the manager clears the current instance at once, without another step.
    world.DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(CoinSpawnerManager::Instance(), nullptr);
}

}  // namespace
