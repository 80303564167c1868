#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/animation_curve.h"
#include "foundation/register_types.h"
#include "foundation/util/global_pool.h"
#include "foundation/util/pool_object.h"
#include "run/rules/game_rules.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/zorvik_character.h"
#include "support/log_capture.h"
#include "support/remote_values_fixture.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "../../run/runner/runner_fixture.h"
#include "../../run/support/run_services.h"
#include "../../run/support/runner_rules.h"

namespace test {

// A world with the built-in remote defaults, a path of one long straight street, a pool and a
// started coin manager whose five templates are pooled objects named after their kind.
class CoinLineTest : public RunnerTest {
protected:
    CoinLineTest() {
        RegisterFoundationTypes();
        world.CreateGameObject("Pool")->AddComponent<GlobalPool>();
        manager = world.CreateGameObject("Coins")->AddComponent<CoinSpawnerManager>();
        for (const auto& [type, name] : {std::pair{coinTypes::Common, "Coin"}, {coinTypes::Premium, "Premium"},
                                         {coinTypes::Obstacle, "ObstacleCoin"}, {coinTypes::Jetpack, "JetpackCoin"},
                                         {coinTypes::JetpackPremium, "JetpackPremium"}}) {
            engine::GameObject* prefab = world.CreateTemplateObject(name);
            prefab->AddComponent<PoolObject>();
            manager->SetPrefab(type, prefab);
        }
        street = Street(400.0f);
        world.Step();
    }

    // The runner, named by current rules, switching lanes at laneVelocity with a speed curve
    // of constant value speed.
    ZorvikCharacter& RunnerWithSpeed(float speed, float laneVelocity) {
        SpawnRunner();
        runner->SetLaneSwitchVelocity(laneVelocity);
        runner->gameObject().AddComponent<DistanceSpeedMultiplier>()->Initialize(
            engine::AnimationCurve::Constant(0.0f, 10000.0f, speed));
        auto* rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        rules->runner = runner;
        rules->Initialize();
        return *runner;
    }

    // A module on the street at its start, holding a child with an ObstacleController at the
    // module position.
    engine::GameObject* ModuleChild(const engine::Vector3& modulePosition, const std::string& name = "Line") {
        if (!module) {
            module = world.CreateGameObject("Module")->AddComponent<ObstacleModule>();
            module->transform().SetParent(&street->transform(), false);
        }
        engine::GameObject* child = world.CreateGameObject(name);
        child->transform().SetParent(&module->transform(), false);
        child->transform().SetLocalPosition(modulePosition);
        child->AddComponent<ObstacleController>()->SetModulePosition(modulePosition);
        return child;
    }

    struct Placed {
        std::string name;
        engine::Vector3 position;
    };
    // The pooled coins under a parent, in placing order.
    static std::vector<Placed> CoinsUnder(const engine::GameObject& parent) {
        std::vector<Placed> coins;
        for (const engine::Transform* child : parent.transform().children()) {
            const PoolObject* pooled = child->gameObject().GetComponent<PoolObject>();
            if (pooled && child->gameObject().activeSelf()) {
                coins.push_back({child->gameObject().name(), child->position()});
            }
        }
        return coins;
    }

    RunServices services{world};
    ScopedRemoteValues remote{world};
    LogCapture log;
    CoinSpawnerManager* manager = nullptr;
    StreetController* street = nullptr;
    ObstacleModule* module = nullptr;
};

}  // namespace test
