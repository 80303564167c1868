#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_upgrade_product.h"
#include "economy/register_types.h"
#include "engine/core/type_registry.h"
#include "engine/register_engine_types.h"
#include "foundation/config/configuration.h"
#include "foundation/data/character_data_base.h"
#include "foundation/events/tovo_event.h"
#include "foundation/register_types.h"
#include "run/rules/offline_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/spawner.h"
#include "../runner/runner_fixture.h"
#include "../support/event_log.h"
#include "../support/run_services.h"
#include "support/log_capture.h"

namespace test {

// Single-player rules that note which collision handler each broadcast reached, then judge as
// the game does.
class JournalOfflineRules : public ZK::OfflineGameRules {
    ENGINE_COMPONENT(JournalOfflineRules)
public:
    std::vector<std::string> handled;

    void OnCharacterFrontCollision(const engine::Collision& collision) override {
        handled.emplace_back("Front");
        OfflineGameRules::OnCharacterFrontCollision(collision);
    }
    void OnCharacterFrontCollisionTutorial(const engine::Collision& collision) override {
        handled.emplace_back("FrontTutorial");
        OfflineGameRules::OnCharacterFrontCollisionTutorial(collision);
    }
    void OnCharacterSideCollision(const engine::Collision& collision) override {
        handled.emplace_back("Side");
        OfflineGameRules::OnCharacterSideCollision(collision);
    }
    void OnCharacterSideCollisionTutorial(const engine::Collision& collision) override {
        handled.emplace_back("SideTutorial");
        OfflineGameRules::OnCharacterSideCollisionTutorial(collision);
    }
    void OnCharacterGrounded(engine::GameObject* floor) override {
        handled.emplace_back("Grounded");
        OfflineGameRules::OnCharacterGrounded(floor);
    }
};

// A spawner that notes what the rules ask of it and clears obstacles as the game's spawners do:
// every destructible obstacle whose collider lies within the radius of the runner, at once.
class TestSpawner : public Spawner {
    ENGINE_COMPONENT(TestSpawner)
public:
    static void Describe(engine::TypeBuilder<TestSpawner>& type) {
        type.Base<Spawner>().Field("street", &TestSpawner::street);
    }

    std::vector<std::string> calls;
    std::vector<float> deleteRadii;
    // The street it reports as placed last.
    engine::Ref<StreetController> street;

    void Initialize(PrefabManager* prefabManager, ZorvikCharacter* runner) override {
        Spawner::Initialize(prefabManager, runner);
        SetLastStreet(street.Get());
        calls.emplace_back(runner ? "Initialize(runner)" : "Initialize(none)");
    }
    void Pause() override {
        Spawner::Pause();
        calls.emplace_back("Pause");
    }
    void Continue() override {
        Spawner::Continue();
        calls.emplace_back("Continue");
    }
    void DeleteObstacles(float radius) override {
        deleteRadii.push_back(radius);
        const engine::Transform* centre = checkTransform();
        if (!centre) return;
        std::vector<ObstacleController*> obstacles;
        gameObject().world().FindObjectsOfType(obstacles);
        for (ObstacleController* obstacle : obstacles) {
            if (obstacle->indestructible()) continue;
            if (glm::distance(obstacle->transform().position(), centre->position()) <= radius) {
                gameObject().world().DestroyImmediate(&obstacle->gameObject());
            }
        }
    }
};

// A run on a long straight street with the game's inventory and track registry, single-player
// rules on "Rules" whose spawner template is a TestSpawner, and the set manager, whose character
// database names the runner template: there it is the one with the recording rig. Tutorial
// completed unless a test says otherwise.
class OfflineRulesTest : public RunnerTest {
protected:
    static constexpr float kStreetLength = 600.0f;

    OfflineRulesTest() : services(world) {
        engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterEconomyTypes();
        engine::RegisterComponent<TestSpawner>();
        SetTutorialPhase(TutorialPhase::MovementTutorial);
        street = Street(kStreetLength);
        Box("Apron", {0.0f, -0.1f, -10.0f}, {9.0f, 0.2f, 20.0f}, "Floor");
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        registry = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Track/TrackRegistry"))->GetComponent<PrefabManager>();
        world.resources().AddTemplate(kRunnerTemplate, *RecordingRunnerTemplate());
        world.CreateGameObject("SetManager")->AddComponent<ZK::SetManager>();
        Steps(1);
        inventory = ZK::Store::TovoInventory::Instance();
        spawnerTemplate = world.CreateGameObject("SpawnerTemplate")->AddComponent<TestSpawner>();
        spawnerTemplate->street = street;
        for (const auto& [id, name] :
             {std::pair{TovoEvent::GameStateEvents::Lose, "Lose"}, {TovoEvent::GameStateEvents::InGame, "InGame"},
              {TovoEvent::BonusEvents::PrepareEnter, "PrepareEnter"}, {TovoEvent::BonusEvents::PrepareExit, "PrepareExit"}}) {
            events.Watch(id, name);
        }
    }

    // The rules built and initialised, and with startRun a GameStart and an InGame.
    JournalOfflineRules& MakeRules(bool startRun = true) {
        rules = world.CreateGameObject("Rules")->AddComponent<JournalOfflineRules>();
        rules->SetPrefabList(registry);
        rules->SetSpawnerPrefab(spawnerTemplate);
        rules->SetCharacterSpeedCurve(engine::AnimationCurve::Constant(0.0f, 10000.0f, 10.0f));
        rules->Initialize();
        if (startRun) {
            Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
            Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
            AdoptRunner(rules->character());
        }
        return *rules;
    }
    static void SetTutorialPhase(TutorialPhase phase) {
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(phase));
    }
    TestSpawner* spawner() const { return dynamic_cast<TestSpawner*>(rules->spawnerInstance()); }

    // The handlers that hear a harmless front, side and landing broadcast, in order.
    std::vector<std::string> HandlersPresent() {
        rules->handled.clear();
        Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, engine::Collision{});
        Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, engine::Collision{});
        Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, nullptr);
        std::vector<std::string> heard = rules->handled;
        rules->handled.clear();
        return heard;
    }

    // An obstacle whose collider is a child of the object holding its record.
    ObstacleController* Obstacle(const std::string& name, const engine::Vector3& at, bool indestructible = false) {
        engine::GameObject* root = world.CreateGameObject(name);
        root->transform().SetPosition(at);
        ObstacleController* obstacle = root->AddComponent<ObstacleController>();
        if (indestructible) SetField(*obstacle, "m_indestructible", true);
        Box(name + "Body", {0, 0.5f, 0}, {2, 3, 1}, "Obstacle", &root->transform());
        return obstacle;
    }
    // A straight respawn line from a to b (world points) for the obstacle.
    void RespawnLine(ObstacleController& obstacle, const engine::Vector3& a, const engine::Vector3& b) {
        auto* line = world.CreateGameObject("respawn")->AddComponent<engine::BezierSplineComponent>();
        line->SetSpline(*engine::BezierSpline::Create({a, a + (b - a) / 3.0f, a + 2.0f * (b - a) / 3.0f, b}));
        SetField(obstacle, "m_respawnPath", engine::Ref<engine::BezierSplineComponent>(line));
    }
    template <class Value>
    static void SetField(ObstacleController& obstacle, const char* name, Value value) {
        engine::TypeRegistry::Instance().Get<ObstacleController>()->FindField(name)->set(obstacle, std::any(value));
    }
    // The runner's contact with the obstacle's body, moving along x at relativeX.
    static engine::Collision HitOn(const engine::GameObject& object, float relativeX = 0.0f) {
        engine::Collision hit;
        hit.collider = object.GetComponentInChildren<engine::Collider>();
        hit.gameObject = hit.collider ? &hit.collider->gameObject() : nullptr;
        hit.relativeVelocity = {relativeX, 0.0f, 0.0f};
        return hit;
    }
    void Front(const engine::GameObject& object) {
        Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Front, HitOn(object));
    }
    void Side(const engine::GameObject& object, float relativeX = 0.0f) {
        Messenger::Broadcast<engine::Collision>(TovoEvent::CollisionEvents::Side, HitOn(object, relativeX));
    }
    // Frames of `seconds` of game time.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }

    RunServices services;
    StreetController* street = nullptr;
    PrefabManager* registry = nullptr;
    ZK::Store::TovoInventory* inventory = nullptr;
    TestSpawner* spawnerTemplate = nullptr;
    JournalOfflineRules* rules = nullptr;
    EventLog events;
    LogCapture log;
};

}  // namespace test
