// Headless runs of the real endless and mission scenes played by a steering runner: the authored
// streets bring springs, balance sections, the bonus spring into the skate park, moving vehicles
// and the special obstacles, and every mission level of the first city can be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/coin.h"
#include "run/pickups/distance_multiplier.h"
#include "run/pickups/distance_multiplier_handler.h"
#include "run/pickups/collectable.h"
#include "run/pickups/spring.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/runner/distance_counter.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/rules/revive_type.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/event_log.h"
#include "run/support/run_services.h"
#include "run/support/steering_runner.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/obstacles/bola_controller.h"
#include "track/obstacles/carnivorous_plant_controller.h"
#include "track/obstacles/coco_controller.h"
#include "track/obstacles/cruiser_vehicle_controller.h"
#include "track/obstacles/custom_jump_obstacle.h"
#include "track/obstacles/skate_ramp_jump.h"
#include "track/obstacles/stone_fall_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/obstacles/tovo_controller_path.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;

// The runner passed it: seen ahead of the runner, later behind it with the runner alive. A
// vehicle is where its moving body is, anything else where it was placed.
class Passings {
public:
    template <class T>
    void Track(const engine::World& world, const ZorvikCharacter& runner, const char* kind) {
        std::vector<T*> found;
        world.FindObjectsOfType(found);
        const float z = runner.transform().position().z;
        const bool vehicle = std::string_view(kind) == "vehicle";
        for (const T* thing : found) {
            const engine::GameObject& object = thing->gameObject();
            const engine::Collider* body = vehicle ? object.template GetComponentInChildren<engine::Collider>() : nullptr;
            const float at = (body ? body->bounds().center : thing->transform().position()).z;
            bool& ahead = m_ahead[thing];
            if (at > z + 1.0f) ahead = true;
            if (ahead && at < z - 1.0f && !runner.isDead()) {
                m_passed.insert(kind);
                ahead = false;
            }
        }
    }
    const std::set<std::string>& passed() const { return m_passed; }

private:
    std::map<const void*, bool> m_ahead;
    std::set<std::string> m_passed;
};

void SpringPositions(const engine::World& world, const int springType, std::vector<glm::vec3>& out) {
    std::vector<Spring*> springs;
    world.FindObjectsOfType(springs);
    for (const Spring* spring : springs) {
        if (!spring->used() && (springType < 0 || static_cast<int>(spring->springType) == springType)) {
            out.push_back(spring->transform().position());
        }
    }
}

// Where the moving vehicles' bodies are.
void VehiclePositions(const engine::World& world, std::vector<glm::vec3>& out) {
    std::vector<TovoController*> vehicles;
    world.FindObjectsOfType(vehicles);
    for (const TovoController* vehicle : vehicles) {
        const engine::Collider* body = vehicle->gameObject().GetComponentInChildren<engine::Collider>();
        if (vehicle->speed() > 0.0f && body) out.push_back(body->bounds().center);
    }
}

// Where the obstacles low enough to jump over stand on the street.
void LowObstaclePositions(const engine::World& world, std::vector<glm::vec3>& out) {
    std::vector<engine::Collider*> colliders;
    world.FindObjectsOfType(colliders);
    const int obstacleLayer = engine::Layers::NameToLayer("Obstacle");
    for (const engine::Collider* collider : colliders) {
        const engine::GameObject& object = collider->gameObject();
        if (collider->isTrigger() || object.layer() != obstacleLayer || !object.activeInHierarchy()) continue;
        const engine::Bounds bounds = collider->bounds();
        if (bounds.min().y < 0.3f && bounds.max().y < 1.3f) out.push_back(bounds.center);
    }
}

void CoinPositions(const engine::World& world, std::vector<glm::vec3>& out) {
    std::vector<Coin*> coins;
    world.FindObjectsOfType(coins);
    for (const Coin* coin : coins) {
        if (coin->gameObject().activeInHierarchy()) out.push_back(coin->transform().position());
    }
}

// A returning player's save (the basic and the skate-park tutorials done: the tutorial park is
// ridden by the park's own tests) and a steering runner on the game scenes;
// a lost run is revived at once, as the revive screen does when the player pays.
class ContentRuns : public ::testing::Test {
protected:
    ContentRuns() {
        RegisterGameplayTypes();
        RegisterTestingTypes();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Messenger::AddListener(GameState::Lose, OnLose());
        Messenger::AddListener(TovoEvent::CollectableEvents::Spring, OnSpring());
        for (const auto& [id, label] : kWatched) events.Watch(id, label);
    }
    ~ContentRuns() override {
        Messenger::RemoveListener(GameState::Lose, OnLose());
        Messenger::RemoveListener(TovoEvent::CollectableEvents::Spring, OnSpring());
        engine::Time::SetTimeScale(1.0f);
    }

    void Play(const char* scene, const int seed) {
        Configuration::SaveValues();
        world.random().InitState(seed);
        world.LoadScene(scene);
        Steps(3);
    }
    void Steps(const int count) {
        for (int i = 0; i < count; ++i) {
            if (m_pilot) m_pilot->Frame(Runner());
            world.Step(1.0 / 60.0);
            if (reviving && m_revivePending > 0 && --m_revivePending == 0) {
                Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
            }
        }
    }
    ZorvikCharacter* Runner() const {
        const GameRules* rules = GameRules::current();
        return rules ? rules->character() : nullptr;
    }
    void Steer(SteeringRunner::Seek seek) { m_pilot.emplace(world, std::move(seek)); }
    void Steer() { m_pilot.emplace(world); }
    // The module goes on the street `ahead` units before the runner; every other module goes.
    engine::GameObject* PlaceAhead(const char* modulePath, const float ahead) {
        std::vector<ObstacleModule*> modules;
        world.FindObjectsOfType(modules);
        for (ObstacleModule* placed : modules) world.DestroyImmediate(&placed->gameObject());
        StreetController* street = PathController::Instance()->GetStreetAt(Runner()->currentDistance() + ahead);
        const engine::GameObject* source = world.resources().LoadTemplate(modulePath);
        if (!street || !source) return nullptr;
        street->SpawnObstacles(source->GetComponent<ObstacleModule>());
        ObstacleModule* placed = street->gameObject().GetComponentInChildren<ObstacleModule>();
        return placed ? &placed->gameObject() : nullptr;
    }
    int Count(const std::string& label) const {
        int count = 0;
        for (const std::string& heard : events.heard()) count += heard == label ? 1 : 0;
        return count;
    }

    engine::World world;
    engine::World::Scope scope{world};
    RunServices services{world};
    EventLog events;
    int loses = 0;
    int ordinarySprings = 0;
    // A lost run is revived.
    bool reviving = true;

private:
    static constexpr std::pair<std::uint32_t, const char*> kWatched[] = {
        {TovoEvent::BalanceSectionEvents::BalanceStart, "BalanceStart"},
        {TovoEvent::BalanceSectionEvents::BalanceEnd, "BalanceEnd"},
        {TovoEvent::BonusEvents::EnterBonus, "EnterBonus"},
        {TovoEvent::BonusEvents::ExitBonus, "ExitBonus"},
        {GameState::GameOver, "GameOver"}};

    Callback<> OnLose() {
        return Callback<>::Bind(this, [this] {
            ++loses;
            m_revivePending = 30;
        });
    }
    Callback<Collectable*> OnSpring() {
        return Callback<Collectable*>::Bind(this, [this](Collectable* pickup) {
            const Spring* spring = pickup ? pickup->gameObject().GetComponent<Spring>() : nullptr;
            if (spring && spring->springType == Spring::SpringType::normal) ++ordinarySprings;
        });
    }

    std::optional<SteeringRunner> m_pilot;
    int m_revivePending = 0;
};

// Running into the plant that stands in the middle lane: it bites and the run is lost.
TEST_F(ContentRuns, ARunnerRunningIntoThePlantLosesTheRunToItsBite) {
    Play("Endless", 1);
    engine::GameObject* module = PlaceAhead("Prefabs/Track/Modules/ModuleCityPlant", 40.0f);
    ASSERT_NE(module, nullptr);
    const auto* plant = module->GetComponentInChildren<CarnivorousPlantController>();
    ASSERT_NE(plant, nullptr);
    reviving = false;
    for (int frame = 0; frame < 60 * 20 && loses == 0; ++frame) Steps(1);
    ASSERT_EQ(loses, 1);
    Steps(2);
    const engine::Animator* animator = plant->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Impact") || state.IsName("Eat")) << state.name;
    EXPECT_TRUE(Runner()->isDead());
}

// Changing into the lane of the oncoming eating vehicle: it swallows the runner and the run is lost.
TEST_F(ContentRuns, ARunnerChangingIntoTheEatingVehiclesLaneIsSwallowed) {
    Play("Endless", 1);
    engine::GameObject* module = PlaceAhead("Prefabs/Track/Modules/ModuleBeachCoco", 80.0f);
    ASSERT_NE(module, nullptr);
    const auto* coco = module->GetComponentInChildren<CocoController>();
    ASSERT_NE(coco, nullptr);
    reviving = false;
    ZorvikCharacter* runner = Runner();
    for (int frame = 0; frame < 60 * 20 && loses == 0; ++frame) {
        const float lane = coco->transform().position().x / 3.0f;
        if (lane > runner->currentLane() + 0.5f) runner->MoveRight();
        if (lane < runner->currentLane() - 0.5f) runner->MoveLeft();
        Steps(1);
    }
    ASSERT_EQ(loses, 1);
    Steps(2);
    const engine::Animator* animator = coco->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("impacto"));
    EXPECT_TRUE(runner->isDead());
    EXPECT_NEAR(runner->transform().position().z, coco->transform().position().z, 0.5f) << "moved into the vehicle";
}

// A runner pressed against the back of the path truck when the truck reaches its last point and
// stops has run into a standing obstacle: the run is lost instead of the runner being held on
// the spot. Its contact began while it could not crash (dead), so only the truck's stop can
// raise the collision.
TEST_F(ContentRuns, ARunnerTouchingThePathTruckWhenItStopsLosesTheRun) {
    Play("Endless", 1);
    engine::GameObject* module = PlaceAhead("Prefabs/Track/Modules/ModuleCityPathTruck", 30.0f);
    ASSERT_NE(module, nullptr);
    // Kept when its street goes behind the runner put forward below.
    module->transform().SetParent(nullptr, true);
    const engine::Ref<TovoControllerPath> truck(module->GetComponentInChildren<TovoControllerPath>());
    ASSERT_TRUE(truck);
    const engine::Collider* body = truck->tovoRb()->gameObject().GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    reviving = false;
    ZorvikCharacter* runner = Runner();
    const float end = truck->pointDistances().back();
    for (int frame = 0; frame < 60 * 30 && truck->travelDistance() < end - 3.0f; ++frame) Steps(1);
    ASSERT_FALSE(truck->isStop()) << "the truck never came near its last point";
    ASSERT_NEAR(PathController::Instance()->GetDirection(runner->currentDistance()).z, 1.0f, 1e-3f) << "a straight street";

    // Put the runner against the truck's back in its lane while it cannot crash.
    runner->SetIsDead(true);
    const engine::Bounds bounds = body->bounds();
    const glm::vec3 from = runner->transform().position();
    const glm::vec3 to(bounds.center.x, from.y, bounds.min().z - 0.38f);
    runner->SetCurrentLane(std::round(bounds.center.x / 3.0f));
    runner->SetCurrentDistance(runner->currentDistance() + (to.z - from.z));
    runner->transform().SetPosition(to);
    Steps(2);
    runner->SetIsDead(false);
    ASSERT_FALSE(truck->isStop());
    ASSERT_EQ(loses, 0);

    for (int frame = 0; frame < 60 * 3 && loses == 0; ++frame) Steps(1);
    EXPECT_TRUE(truck->isStop());
    EXPECT_EQ(loses, 1) << "held at z " << runner->transform().position().z << " behind the truck's back at "
                        << body->bounds().min().z;
    EXPECT_TRUE(runner->isDead());
}

// The runner's template carries the distance multiplier: a pickup run into doubles the distance
// counted for its period, then the counter counts as before.
TEST_F(ContentRuns, TheDistanceMultiplierPickupDoublesTheCountedDistanceForItsPeriod) {
    Play("Endless", 1);
    std::vector<ObstacleModule*> modules;
    world.FindObjectsOfType(modules);
    for (ObstacleModule* placed : modules) world.DestroyImmediate(&placed->gameObject());
    ZorvikCharacter* runner = Runner();
    const auto* handler = runner->gameObject().GetComponent<DistanceMultiplierHandler>();
    ASSERT_NE(handler, nullptr);
    const DistanceCounter* counter = handler->distanceCounter();
    ASSERT_NE(counter, nullptr) << "the handler took the counter the rules added";
    const float before = counter->distanceRatio();
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Pickups/DistanceMultiplierPickup");
    ASSERT_NE(source, nullptr);
    const engine::Ref<engine::GameObject> pickup(
        world.Instantiate(*source, runner->transform().position() + glm::vec3(0, 0, 6), glm::quat(1, 0, 0, 0)));
    for (int frame = 0; frame < 120 && pickup; ++frame) Steps(1);
    EXPECT_FALSE(pickup) << "picked up";
    EXPECT_FLOAT_EQ(counter->distanceRatio(), source->GetComponent<DistanceMultiplier>()->multiplierValue());
    Steps(60 * 11);
    EXPECT_FLOAT_EQ(counter->distanceRatio(), before);
}

// A save that has not ridden the park yet: the bonus spring leads into the tutorial park, whose
// frozen steps the runner's swipes end one by one until the park gives the controls back.
TEST_F(ContentRuns, TheFirstSkateParkPlaysItsTutorialToTheEnd) {
    Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Step0));
    Steer({[this](std::vector<glm::vec3>& out) { SpringPositions(world, -1, out); }, 0.0f});
    Play("Endless", 1);
    for (int frame = 0; frame < 60 * 60 * 6 && Count("ExitBonus") == 0; ++frame) Steps(1);
    ASSERT_GT(Count("EnterBonus"), 0);
    const ZorvikCharacter* runner = Runner();
    EXPECT_EQ(Configuration::lastCompletedSkateParkTutorialPhase(), static_cast<int>(SkateParkTutorialPhase::Completed))
        << "stuck with the swipe mask " << static_cast<int>(ReadControls::InputCheck()) << ", the runner at height "
        << runner->transform().position().y << " and tread " << runner->motor()->treadWeight();
    EXPECT_GT(Count("ExitBonus"), 0) << "the park was left for the street";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

class OuterLaneRuns : public ContentRuns, public ::testing::WithParamInterface<int> {};

// A runner kept on an outer lane through a balance section and the city streets after it
// stays on the street: its ground ray finds the floor under the lane's edge as under its middle.
TEST_P(OuterLaneRuns, TheRunnerNeverDropsThroughTheStreet) {
    const int lane = GetParam();
    Play("Endless", 1);
    ASSERT_NE(PlaceAhead("Prefabs/Track/Modules/ModuleCityBalance", 30.0f), nullptr);
    ZorvikCharacter* runner = Runner();
    float lowest = runner->transform().position().y;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        if (static_cast<float>(lane) > runner->currentLane() + 0.5f) runner->MoveRight();
        if (static_cast<float>(lane) < runner->currentLane() - 0.5f) runner->MoveLeft();
        Steps(1);
        lowest = std::min(lowest, runner->transform().position().y);
    }
    EXPECT_GT(Count("BalanceStart"), 0) << "the balance section was entered";
    EXPECT_GT(lowest, -1.0f) << "the runner fell through the street after " << loses << " losses";
    EXPECT_GT(runner->currentDistance(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Lanes, OuterLaneRuns, ::testing::Values(-1, 1),
                         [](const auto& info) { return info.param < 0 ? std::string("Left") : std::string("Right"); });

// A revive, or a board's hit, against a parked truck or a moving vehicle puts the runner on the
// respawn line beside it: on the street in the lane next to the vehicle, whichever side the
// module was mirrored to (a runner left where it stood stays held against the vehicle).
TEST_F(ContentRuns, ARevivedRunnerIsPutBesideTheVehicleOnTheStreet) {
    Play("Endless", 1);
    const PathController* path = PathController::Instance();
    for (const char* modulePath : {"Prefabs/Track/Modules/ModuleCityTruck", "Prefabs/Track/Modules/ModuleCityTovo",
                                   "Prefabs/Track/Modules/ModuleBeachCoco", "Prefabs/Track/Modules/ModuleCityPathTruck"}) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(std::string(modulePath) + (mirrored ? " mirrored" : ""));
            world.resources().LoadTemplate(modulePath)->GetComponent<ObstacleModule>()->SetFlipChance(mirrored ? 1.0f : -1.0f);
            engine::GameObject* module = PlaceAhead(modulePath, 20.0f);
            ASSERT_NE(module, nullptr);
            Steps(2);
            std::vector<ObstacleController*> obstacles;
            module->GetComponentsInChildren(obstacles);
            const auto vehicle = std::find_if(obstacles.begin(), obstacles.end(),
                                              [](const ObstacleController* o) { return o->indestructible(); });
            ASSERT_NE(vehicle, obstacles.end());
            const engine::Collider* body = (*vehicle)->gameObject().GetComponentInChildren<engine::Collider>();
            const glm::vec3 against = body->bounds().center - glm::vec3(0, 0, body->bounds().extents.z + 0.5f);
            const glm::vec3 respawn = (*vehicle)->GetRespawnPosition(against);
            const float distance = Runner()->currentDistance() + (respawn.z - Runner()->transform().position().z);
            const glm::vec3 axis = glm::normalize(glm::cross(glm::vec3(0, 1, 0), path->GetDirection(distance)));
            const float lateral = glm::dot(respawn - path->GetPosition(distance, 0.0f, true, false), axis);
            const float vehicleLateral = glm::dot(body->bounds().center - path->GetPosition(distance, 0.0f, true, false), axis);
            EXPECT_LE(std::abs(lateral), 3.01f) << "off the street at " << lateral << ", the vehicle at " << vehicleLateral;
            EXPECT_NEAR(std::abs(lateral - vehicleLateral), 3.0f, 0.01f) << "in the next lane";
        }
    }
}

class OuterEdgeRuns : public ContentRuns, public ::testing::WithParamInterface<std::pair<int, int>> {};

// A runner that swipes outward on every frame of a long run (springs, balance sections, bends,
// street joins, revives after its crashes) stays on the street's outer lane: it never stands
// beyond the outer lane nor drops below the street.
TEST_P(OuterEdgeRuns, ARunnerPushingOutwardStaysOnTheOuterLane) {
    const auto [seed, side] = GetParam();
    Play("Endless", seed);
    ZorvikCharacter* runner = Runner();
    ASSERT_NE(runner, nullptr);
    const PathController* path = PathController::Instance();
    float widest = 0.0f;
    std::string where;
    for (int frame = 0; frame < 60 * 60 * 3; ++frame) {
        if (side < 0) runner->MoveLeft();
        if (side > 0) runner->MoveRight();
        Steps(1);
        const float distance = runner->currentDistance();
        const StreetController* street = path->GetStreetAt(distance);
        if (!street || runner->isDead()) continue;
        const glm::vec3 axis = glm::normalize(glm::cross(glm::vec3(0, 1, 0), path->GetDirection(distance)));
        const glm::vec3 offset = runner->transform().position() - path->GetPosition(distance, 0.0f, true, false);
        const float lateral = std::abs(glm::dot(offset, axis));
        if (lateral > widest || offset.y < -1.0f) {
            widest = std::max(widest, lateral);
            where = street->streetId() + " at " + std::to_string(distance) + ", " + std::to_string(lateral) +
                    " beside the middle, height " + std::to_string(offset.y);
        }
        ASSERT_GT(offset.y, -1.0f) << "dropped below the street: " << where;
    }
    EXPECT_LT(widest, 3.5f) << "beyond the outer lane: " << where;
    EXPECT_GT(runner->currentDistance(), 1000.0f);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndSides, OuterEdgeRuns,
                         ::testing::Values(std::pair{1, -1}, std::pair{1, 1}, std::pair{2, -1}, std::pair{2, 1},
                                           std::pair{3, -1}, std::pair{3, 1}),
                         [](const auto& info) {
                             return "Seed" + std::to_string(info.param.first) + (info.param.second < 0 ? "Left" : "Right");
                         });

class EndlessContent : public ContentRuns, public ::testing::WithParamInterface<int> {};

// What an ordinary endless run meets when the runner steers into every spring.
TEST_P(EndlessContent, TheRunMeetsSpringsBalanceTheSkateParkVehiclesAndSpecialObstacles) {
    Steer({[this](std::vector<glm::vec3>& out) { SpringPositions(world, -1, out); }, 0.0f});
    Play("Endless", GetParam());
    const ZorvikCharacter* runner = Runner();
    ASSERT_NE(runner, nullptr);
    Passings passings;
    const auto done = [&] {
        return ordinarySprings > 0 && Count("BalanceEnd") > 0 && Count("ExitBonus") > 0 &&
               passings.passed().count("vehicle") > 0 && passings.passed().count("special") > 0;
    };
    for (int frame = 0; frame < 60 * 60 * 6 && !done(); ++frame) {
        Steps(1);
        passings.Track<TovoController>(world, *runner, "vehicle");
        passings.Track<CruiserVehicleController>(world, *runner, "vehicle");
        passings.Track<TovoControllerPath>(world, *runner, "vehicle");
        passings.Track<CarnivorousPlantController>(world, *runner, "special");
        passings.Track<BolaController>(world, *runner, "special");
        passings.Track<StoneFallController>(world, *runner, "special");
        passings.Track<CustomJumpObstacle>(world, *runner, "special");
        passings.Track<SkateRampJump>(world, *runner, "special");
    }
    EXPECT_GT(ordinarySprings, 0);
    EXPECT_GT(Count("BalanceStart"), 0);
    EXPECT_EQ(Count("BalanceEnd"), Count("BalanceStart")) << "every balance section was left";
    EXPECT_GT(Count("EnterBonus"), 0);
    EXPECT_GT(Count("ExitBonus"), 0) << "the skate park was left for the street";
    EXPECT_EQ(passings.passed(), (std::set<std::string>{"special", "vehicle"}));
    EXPECT_GT(ZK::EndlessGameRules::current()->distanceValue(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EndlessContent, ::testing::Values(1, 2, 3));

// One mission level of the first city, what the runner steers into and how long it may take.
// Three stars complete a level.
struct MissionCase {
    enum class Seek { Nothing, Coins, Springs, Vehicles, LowObstacles };
    const char* level;
    Seek seek;
    int minutes;
};

class MissionContent : public ContentRuns, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(MissionContent, TheSteeringRunnerWinsTheLevel) {
    const MissionCase& c = GetParam();
    if (c.seek == MissionCase::Seek::Coins) Steer({[this](std::vector<glm::vec3>& out) { CoinPositions(world, out); }, 0.0f});
    if (c.seek == MissionCase::Seek::Springs) {
        Steer({[this](std::vector<glm::vec3>& out) {
                   SpringPositions(world, static_cast<int>(Spring::SpringType::normal), out);
               },
               0.0f});
    }
    // Inside the skate park no objective counts: a mission player keeps out of the bonus spring's lane.
    const auto bonusSprings = [this](std::vector<glm::vec3>& out) {
        SpringPositions(world, static_cast<int>(Spring::SpringType::bonus), out);
    };
    // Into an oncoming vehicle's lane, out of it at the last moment.
    if (c.seek == MissionCase::Seek::Vehicles) {
        Steer({[this](std::vector<glm::vec3>& out) { VehiclePositions(world, out); }, 32.0f, bonusSprings});
    }
    if (c.seek == MissionCase::Seek::LowObstacles) {
        Steer({[this](std::vector<glm::vec3>& out) { LowObstaclePositions(world, out); }, 8.0f, bonusSprings});
    }
    if (c.seek == MissionCase::Seek::Nothing) Steer();
    Configuration::SetLastSelectedMissionLevelId(c.level);
    Play("Mission", 1);
    const ZK::MissionGameRules* rules = ZK::MissionGameRules::current();
    ASSERT_NE(rules, nullptr);
    const Level* level = rules->currentLevel();
    ASSERT_NE(level, nullptr);
    for (int frame = 0; frame < 60 * 60 * c.minutes && level->progress() < 3.0f; ++frame) Steps(1);
    EXPECT_GE(level->progress(), 3.0f) << c.level << " counted " << level->progressQuantity() << " after " << loses
                                       << " losses, the runner at height " << Runner()->transform().position().y;
    Steps(2);
    EXPECT_EQ(Count("GameOver"), 1) << "a completed level ends the run";
}

INSTANTIATE_TEST_SUITE_P(City1, MissionContent,
                         ::testing::Values(MissionCase{"City1/Level1", MissionCase::Seek::Nothing, 5},
                                           MissionCase{"City1/Level2", MissionCase::Seek::Coins, 6},
                                           MissionCase{"City1/Level3", MissionCase::Seek::LowObstacles, 15},
                                           MissionCase{"City1/Level4", MissionCase::Seek::Vehicles, 15},
                                           MissionCase{"City1/Level5", MissionCase::Seek::Nothing, 15},
                                           MissionCase{"City1/Level6", MissionCase::Seek::Springs, 15},
                                           MissionCase{"City1/Level7", MissionCase::Seek::Nothing, 15},
                                           MissionCase{"City1/Level8", MissionCase::Seek::Nothing, 20},
                                           MissionCase{"City1/Level9", MissionCase::Seek::Nothing, 15}),
                         [](const auto& info) { return std::string(info.param.level).substr(6); });

}  // namespace
}  // namespace test
