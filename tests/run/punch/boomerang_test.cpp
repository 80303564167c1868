/*
 * Checks the punch power-up from the choice of lanes to the smashed obstacles. ChooseLanes is
 * tested alone first, with many draws from a seeded generator. The fixture then sets an upgrade
 * level, initialises the handler with it and touches a pickup; the handler has its line positions
 * at once, and the projectiles are looked up after a step. From there the projectiles act by
 * themselves: they fly down the lanes, smash obstacles up to a quota, leave coin groups in the
 * module and go after a fixed time.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_upgrade_product.h"
#include "economy/register_types.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "run/punch/boomerang_action_lines.h"
#include "run/punch/boomerang_handler.h"
#include "run/punch/boomerang_movement.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "../pickups/pickups_fixture.h"

namespace {

using Lanes = std::vector<int>;

// Rules that know their runner, as every game mode's rules do.
class RunnerRules : public GameRules {
    ENGINE_COMPONENT(RunnerRules)
public:
    ZorvikCharacter* runner = nullptr;
    ZorvikCharacter* character() const override { return runner; }
};

TEST(BoomerangActionLines, LanesFollowTheNumberOfLinesTheStreetAndTheRunnersLane) {
    struct Case {
        int lines, minLane, maxLane, charLane;
        std::set<Lanes> outcomes;  // every order the random choices allow
    };
    // Three or more lines on three lanes give -1, 0, 1. Otherwise, from an inner lane, the
    // runner's own lane comes first and chance only orders lanes equally far off: two lines from
    // lane 0 give 0, 1 or 0, -1. From an edge lane the order is fixed and ends with the runner's
    // lane: two lines from lane 1 give 0, 1.
    const Case cases[] = {
        {0, -1, 1, 0, {{}}},
        {1, -1, 1, 0, {{0}}},
        {2, -1, 1, 0, {{0, 1}, {0, -1}}},
        {3, -1, 1, 0, {{-1, 0, 1}}},
        {4, -1, 1, 1, {{-1, 0, 1}}},
        {2, -1, 1, -1, {{0, -1}}},
        {2, -1, 1, 1, {{0, 1}}},
        {3, -2, 2, -2, {{0, -1, -2}}},
        {4, -2, 2, 0, {{0, 1, -1, 2}, {0, 1, -1, -2}, {0, -1, 1, 2}, {0, -1, 1, -2}}},
        {4, -2, 2, -1, {{-1, 0, -2, 1}, {-1, -2, 0, 1}}},
        {4, -2, 2, 1, {{1, 2, 0, -1}, {1, 0, 2, -1}}},
    };
    engine::RandomGenerator random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines on " << c.minLane << ".." << c.maxLane << " from lane "
                                        << c.charLane);
        BoomerangActionLines chooser(nullptr, 0.0f, c.lines);
        std::set<Lanes> seen;
        // The draws are collected in a set, so the comparison fails on an allowed order that did
        // not come up as well as on one that is not allowed.
        for (int draw = 0; draw < 64; ++draw) seen.insert(chooser.ChooseLanes(c.minLane, c.maxLane, c.charLane, random));
        EXPECT_EQ(seen, c.outcomes);
    }
}

TEST(BoomerangActionLines, EachNeighbourComesFirstAboutHalfTheTime) {
    engine::RandomGenerator random(1);
    BoomerangActionLines chooser(nullptr, 0.0f, 2);
    std::map<int, int> second;
    // Index 0 is the runner's lane, so index 1 is the neighbour chosen first. For a fair choice
    // the standard deviation over 1000 draws is about 16, and 60 leaves nearly four times that.
    for (int draw = 0; draw < 1000; ++draw) ++second[chooser.ChooseLanes(-1, 1, 0, random)[1]];
    EXPECT_NEAR(second[1], 500, 60);
    EXPECT_NEAR(second[-1], 500, 60);
    EXPECT_EQ(chooser.lanes().current, 0);
    // The far lanes are two off the current one, even though this street ends at -1 and 1.
    EXPECT_EQ(chooser.lanes().farLeft, -2);
    EXPECT_EQ(chooser.lanes().farRight, 2);
}

class BoomerangTest : public test::PickupsTest {
protected:
    static constexpr float kProjectileTime = 3.0f;
    static constexpr float kRunSpeed = 10.0f;

    // The economy types have to be registered before the inventory template is instantiated, and
    // the upgrade comes from that inventory. The handler is not initialised here: each test does
    // it, through Level or directly.
    BoomerangTest() {
        engine::RegisterComponent<RunnerRules>();
        RegisterEconomyTypes();
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        auto* own = world.CreateGameObject("RunnerRules")->AddComponent<RunnerRules>();
        own->runner = runner;
        own->Initialize();
        Steps(1);
        upgrade = ZK::Store::TovoInventory::Instance()->GetUpgradeProduct(PowerUpUpgradeType::PunchTime);
        handler = Add<BoomerangHandler>();
        runner->SetCurrentSpeed(kRunSpeed);
        module = world.CreateGameObject("Module")->AddComponent<ObstacleModule>();
    }
    void Level(int level) {
        // The stock goes first, so that Initialize finds the new level in the upgrade.
        upgrade->SetStock(static_cast<float>(level));
        handler->Initialize(upgrade, kProjectileTime);
    }
    void Punch() {
        engine::GameObject* pickup = Place("Prefabs/Pickups/PowerPunchPickup", Position() + engine::Vector3(0, 0, 1));
        Touch(*pickup);
    }
    std::vector<BoomerangMovement*> Projectiles() {
        std::vector<BoomerangMovement*> found;
        world.FindObjectsOfType(found);
        return found;
    }
    // A destructible obstacle in the module, tall enough for the projectiles' height.
    engine::Ref<ObstacleController> Obstacle(float x, float z, bool indestructible = false, const char* layer = "Obstacle") {
        engine::GameObject* root = world.CreateGameObject("obstacle");
        root->transform().SetParent(&module->transform(), false);
        root->transform().SetPosition({x, 0, z});
        ObstacleController* obstacle = root->AddComponent<ObstacleController>();
        if (indestructible) {
            // The flag is reached by its field name, so renaming the field breaks this at run time
            // and not when compiling.
            const auto* field = engine::TypeRegistry::Instance().Get<ObstacleController>()->FindField("m_indestructible");
            field->set(*obstacle, std::any(true));
        }
        // 4 tall and centred at 2, the body reaches from the floor to 4 and so crosses the flying
        // height of 3.
        Box("body", {0, 2, 0}, {2, 4, 1}, layer, &root->transform());
        return obstacle;
    }
    std::vector<engine::GameObject*> CoinGroups() const {
        std::vector<engine::GameObject*> groups;
        for (engine::Transform* child : module->transform().children()) {
            if (child->gameObject().name().starts_with("CoinGroupBoomerang")) groups.push_back(&child->gameObject());
        }
        return groups;
    }

    ZK::Store::TovoUpgradeProduct* upgrade = nullptr;
    BoomerangHandler* handler = nullptr;
    ObstacleModule* module = nullptr;
};

TEST_F(BoomerangTest, TheUpgradeLevelGivesTheSmashesAndProjectilesOfAPunch) {
    struct Case {
        int level, obstacles, lines;
    };
    // Levels outside the table keep what the last level in it set.
    const Case cases[] = {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 3, 2}, {4, 3, 3}, {5, 3, 4}, {6, 3, 4}, {1, 2, 1}, {-1, 2, 1}};
    // The order of the rows matters: 6 follows 5 and keeps its 3 and 4, and -1 follows 1 and keeps
    // 2 and 1, where a level clamped to 0 would give 1 and 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        EXPECT_EQ(BoomerangHandler::projectileObstacles(world), c.obstacles);
        EXPECT_EQ(handler->lines(), c.lines);
    }
    EXPECT_EQ(handler->time(), kProjectileTime);
    EXPECT_FALSE(handler->isActive());
    EXPECT_EQ(handler->powerUpType(), CollectableType::PowerPunch);
}

TEST_F(BoomerangTest, WithoutALevelAPunchThrowsNothingButUsesThePickup) {
    handler->Initialize(nullptr, kProjectileTime);
    engine::GameObject* pickup = Place("Prefabs/Pickups/PowerPunchPickup", Position() + engine::Vector3(0, 0, 1));
    // Taken before the touch, so that it can tell afterwards that the pickup is gone.
    const engine::Ref<engine::GameObject> used = pickup;
    Touch(*pickup);
    Steps(1);
    EXPECT_TRUE(Projectiles().empty());
    EXPECT_FALSE(used);
}

TEST_F(BoomerangTest, LevelFourOnAThreeLaneStreetThrowsOneProjectileDownEachLane) {
    Level(4);
    Punch();
    ASSERT_EQ(handler->linesPos().size(), 3u);
    const float xs[] = {-3.0f, 0.0f, 3.0f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(handler->linesPos()[i].x, xs[i], 1e-4f) << i;
    Steps(1);
    const auto projectiles = Projectiles();
    ASSERT_EQ(projectiles.size(), 3u);
    for (const BoomerangMovement* projectile : projectiles) {
        EXPECT_FLOAT_EQ(projectile->transform().position().y, 3.0f);
        const engine::Rigidbody* body = projectile->GetComponent<engine::Rigidbody>();
        // 10 * 1.6 = 16 units a second, so the projectile draws ahead of the runner.
        EXPECT_NEAR(body->velocity().z, kRunSpeed * 1.6f, 1e-3f);
        EXPECT_EQ(projectile->duration(), kProjectileTime);
    }
}

TEST_F(BoomerangTest, AProjectileSmashesUpToItsQuotaAndLeavesACoinGroupInEachSmashedLane) {
    Level(1);
    const float z = Position().z;
    const auto first = Obstacle(0.5f, z + 10);
    const auto wall = Obstacle(0, z + 15, true);
    const auto scenery = Obstacle(0, z + 18, false, "Default");
    const auto second = Obstacle(-0.5f, z + 22);
    const auto third = Obstacle(0, z + 30);
    // With a quota of 2 the projectile smashes at 10, passes the wall at 15 and the scenery at 18,
    // and ends at 22. At 16 units a second its 3 seconds would carry it about 48 units, so the
    // obstacle at 30 is spared by the quota and not by the lifetime.
    Punch();
    Steps(1);
    const engine::Ref<BoomerangMovement> projectile = Projectiles().at(0);
    EXPECT_EQ(projectile->destroyLimit(), 2);
    StepsUntil([&] { return !projectile; }, 200);
    EXPECT_FALSE(projectile) << "gone at its second smash";
    Steps(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(wall) << "indestructible";
    EXPECT_TRUE(scenery) << "not on the obstacle layer";
    EXPECT_TRUE(third) << "beyond the quota";
    const auto groups = CoinGroups();
    ASSERT_EQ(groups.size(), 2u);
    for (const engine::GameObject* group : groups) {
        // The smashed obstacles stood at 0.5 and -0.5, yet both groups lie on the centre of the
        // lane.
        EXPECT_NEAR(group->transform().position().x, 0.0f, 1e-3f) << "in the smashed obstacle's lane";
        EXPECT_NEAR(group->transform().position().y, 0.0f, 1e-3f);
        EXPECT_EQ(group->GetComponent<ObstacleController>()->modulePosition(), group->transform().localPosition());
    }
}

TEST_F(BoomerangTest, AProjectileGoesAfterItsLifetime) {
    Level(0);
    Punch();
    Steps(1);
    const engine::Ref<BoomerangMovement> projectile = Projectiles().at(0);
    const int frames = StepsUntil([&] { return !projectile; }, 400);
    EXPECT_NEAR(frames * kStep, kProjectileTime, 2.5f * kStep);
}

TEST_F(BoomerangTest, AProjectileFollowsOnlyFloorChangesOfMoreThanOne) {
    struct Case {
        float step;
        float height;
    };
    for (const Case c : {Case{0.8f, 3.0f}, Case{2.0f, 2.0f + 3.0f + 0.5f}}) {
        SCOPED_TRACE(c.step);
        const float z = Position().z;
        // The top of the box lies at c.step and it runs from z + 15 to z + 25, so at z + 18 the
        // projectile is over it. A step of 0.8 leaves the height at 3; a step of 2 gives 2 + 3 +
        // 0.5 = 5.5.
        engine::GameObject* raised = Box("raised", {0, c.step / 2.0f, z + 20}, {9, c.step, 10}, "Floor");
        Level(0);
        Punch();
        Steps(1);
        const engine::Ref<BoomerangMovement> projectile = Projectiles().at(0);
        StepsUntil([&] { return projectile->transform().position().z > z + 18; }, 200);
        EXPECT_NEAR(projectile->transform().position().y, c.height, 1e-3f);
        // Both go before the next pass, where Projectiles().at(0) must find the new projectile and
        // the floor must have only the new step.
        world.Destroy(&projectile->gameObject());
        world.Destroy(raised);
        Steps(1);
    }
}

}  // namespace
