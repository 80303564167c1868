// The start boost of a real endless run, as the in-run screen gives it: the jetpack pickup high
// above the runner, grabbed at once. The flight outruns the streets generated so far, so its
// coin line is laid as the path grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/coin.h"
#include "run/pickups/collectable.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/coins/coin_path_node.h"
#include "track/coins/coin_spawner_jetpack.h"
#include "track/path/path_controller.h"

namespace {

// The parameter is the random seed, set before the scene loads so that each instance runs on its
// own sequence of streets.
class StartBoostCoinLine : public ::testing::TestWithParam<int> {};

TEST_P(StartBoostCoinLine, EveryCoinOfTheFlightLiesOnThePathAheadUpToTheFlightsEnd) {
    RegisterGameplayTypes();
    RegisterTestingTypes();
    engine::World world;
    const engine::World::Scope scope{world};
    world.random().InitState(GetParam());
    const test::RunServices services{world};
    // Both tutorials are stored as finished before the scene loads, so that the run is a plain
    // endless one.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
    Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
    Configuration::SaveValues();
    world.LoadScene("Endless");
    // A third of a second of frames lets the scene set up its rules, runner and path before they
    // are looked up.
    for (int i = 0; i < 20; ++i) world.Step(1.0 / 60.0);
    const ZK::EndlessGameRules* const rules = ZK::EndlessGameRules::current();
    ASSERT_NE(rules, nullptr);
    ZorvikCharacter* const runner = rules->character();
    ASSERT_NE(runner, nullptr);
    const PathController* const path = PathController::Instance();
    ASSERT_NE(path, nullptr);

    const engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Pickups/JetpackPickup");
    ASSERT_NE(source, nullptr);
    engine::GameObject* const pickup = world.Instantiate(*source);
    // Raised straight up, the pickup keeps the runner's x and z, so the line's 100-unit offset can
    // be measured from the runner's own distance.
    pickup->transform().SetPosition(runner->transform().position() + glm::vec3(0.0f, 500.0f, 0.0f));
    const float liftOff = runner->currentDistance();
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Jetpack, pickup->GetComponent<Collectable>());
    // The pickup and its line go 0.2 s after the flight.
    const engine::Ref<CoinSpawnerJetpack> spawner(pickup->GetComponent<CoinSpawnerJetpack>());
    // The reference turns false once the spawner is destroyed, and the loop below relies on that
    // to notice the end of the flight.
    ASSERT_TRUE(spawner);

    // Each coin where it was first seen, the whole flight long.
    std::vector<const engine::Transform*> seen;
    std::vector<glm::vec3> placed;
    // Zero also means that no line has been planned yet, so the nodes are summed only once.
    float lineLength = 0.0f;
    float pathAtPlan = 0.0f;
    // At most 40 s of frames, so a spawner that never goes cannot hang the test.
    for (int frame = 0; frame < 60 * 40 && spawner; ++frame) {
        world.Step(1.0 / 60.0);
        // The step just made may have destroyed the spawner, so it is tested again before use.
        if (!spawner) break;
        if (lineLength == 0.0f) {
            for (const CoinPathNode& node : spawner->pathPositions()) lineLength += node.distance;
            // The path keeps growing during the flight, so its length has to be taken in the frame
            // where the plan first appears.
            if (lineLength > 0.0f) pathAtPlan = path->maxLength();
        }
        for (const engine::Transform* coin : spawner->transform().children()) {
            const bool known = std::find(seen.begin(), seen.end(), coin) != seen.end();
            // Objects are known by address, so one used again for a later coin is recorded only at
            // its first place. Inactive children and those without a Coin are passed over.
            if (known || !coin->gameObject().activeInHierarchy() || !coin->gameObject().GetComponent<Coin>()) continue;
            seen.push_back(coin);
            placed.push_back(coin->position());
        }
    }
    ASSERT_GT(lineLength, 0.0f) << "the flight reached its height and the line was planned";
    ASSERT_GT(placed.size(), 4u);
    // Without this the test would prove little: with lift-off at 5 and a line of 200, the line
    // ends at 305, and the path must still be shorter than that when the line is planned.
    ASSERT_LT(pathAtPlan, liftOff + 100.0f + lineLength) << "the flight outruns the streets generated so far";
    float farthest = 0.0f;
    for (const glm::vec3& at : placed) {
        const float d = path->GetDistance(at);
        // The line starts 100 units past lift-off; the check allows 10 units of slack.
        EXPECT_GT(d, liftOff + 90.0f) << "a coin at " << at.x << ", " << at.y << ", " << at.z;
        EXPECT_NEAR(at.y, rules->jetpackHeight(), 0.01f);
        farthest = std::max(farthest, d);
    }
    // Coins stand at intervals, so the last one may fall short of the line's end, here by up to 20
    // units.
    EXPECT_GT(farthest, liftOff + 100.0f + lineLength - 20.0f) << "the line goes on to the flight's end";
}

INSTANTIATE_TEST_SUITE_P(Seeds, StartBoostCoinLine, ::testing::Values(1, 3, 4));

}  // namespace
