// Ordinary endless runs of the real game scene, a returning player (both tutorials done): the power-up spots of the
// authored modules place the registry's pickups, and a runner that steers into every pickup it
// sees ahead collects each kind over a few seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/power_up_type.h"
#include "run/pickups/collectable.h"
#include "run/pickups/power_up.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/revive_type.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"

namespace test {
namespace {

using Collectables = TovoEvent::CollectableEvents;

// One event for each of the seven kinds in everyKind below. A kind left out here could not enter
// the journal, and the test would fail on it.
constexpr std::uint32_t kPickupEvents[] = {Collectables::Magnet,         Collectables::Boots,
                                           Collectables::Jetpack,        Collectables::CoinMultiplier,
                                           Collectables::DistanceMultiplier, Collectables::SuperBoard,
                                           Collectables::PowerPunch};

// The kinds of the power-ups the runner touched, by the pickup events they sent.
class PickupJournal {
public:
    PickupJournal() {
        for (const std::uint32_t id : kPickupEvents) Messenger::AddListener(id, Handler());
    }
    ~PickupJournal() {
        for (const std::uint32_t id : kPickupEvents) Messenger::RemoveListener(id, Handler());
    }
    PickupJournal(const PickupJournal&) = delete;
    PickupJournal& operator=(const PickupJournal&) = delete;

    std::set<PowerUpType> kinds;

private:
    // Builds a new callback for adding and another for removing, so the removal depends on the two
    // being equal through their shared key, this. A null pickup, or one without a PowerUp, is
    // passed over; the kind comes from the component, not from the event.
    Callback<Collectable*> Handler() {
        return Callback<Collectable*>::Bind(this, [this](Collectable* pickup) {
            if (const PowerUp* powerUp = pickup ? pickup->GetComponent<PowerUp>() : nullptr) {
                kinds.insert(powerUp->powerUpType());
            }
        });
    }
};

// Steers toward the lane of the nearest power-up ahead, one lane change at a time; a lost run
// is revived, as the revive screen would.
class SteeringRunner {
public:
    SteeringRunner(engine::World& world, ZorvikCharacter& runner) : m_world(world), m_runner(runner) {}

    // Runs once before each world step. The order counts: a dead runner is only revived, then Held
    // updates its count, even during a cooldown, and only after that is a pickup looked for.
    void Step() {
        if (m_runner.isDead()) {
            Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::Coins);
            return;
        }
        if (Held()) {
            // Stopped against something that raised no crash (a vehicle parked in the lane): a
            // player steers round it.
            if (m_runner.transform().position().x < 0.5f) {
                // From the left or middle lane the way round is to the right; from the right lane,
                // at x = 3, it is to the left, so the step does not leave the three lanes.
                m_runner.MoveRight();
            } else {
                m_runner.MoveLeft();
            }
            m_cooldown = 15;
            return;
        }
        // A cooldown of 15 skips the next 14 calls; on the 15th it reaches 0 and steering goes on
        // in the same call, a quarter of a second after the move.
        if (m_cooldown > 0 && --m_cooldown > 0) return;
        const engine::GameObject* target = NearestAhead();
        if (!target) return;
        // With lanes 3 wide, x = -2.6 gives -0.87 and rounds to lane -1. A pickup at x = 6 would
        // give 2 and is held at 1, the outermost lane steered for.
        const float lane = std::clamp(std::round(target->transform().position().x / kLaneWidth), -1.0f, 1.0f);
        const float current = std::round(m_runner.transform().position().x / kLaneWidth);
        // One lane per call: going from -1 to 1 takes two moves with a cooldown between them.
        if (lane < current) m_runner.MoveLeft();
        if (lane > current) m_runner.MoveRight();
        if (lane != current) m_cooldown = 15;
    }

private:
    static constexpr float kLaneWidth = 3.0f;
    static constexpr float kLookAhead = 45.0f;

    // True once the runner has run on the spot for half a second.
    bool Held() {
        const float z = m_runner.transform().position().z;
        // The speed tells a runner held back by something from one that is not running at all.
        const bool pushing = m_runner.velocity().z > 1.0f;
        m_stillFrames = pushing && std::abs(z - m_lastZ) < 1e-3f ? m_stillFrames + 1 : 0;
        m_lastZ = z;
        // 30 calls at 60 steps a second make the half second. The count then restarts, so a runner
        // that is still stuck moves again after another half second.
        if (m_stillFrames < 30) return false;
        m_stillFrames = 0;
        return true;
    }

    const engine::GameObject* NearestAhead() {
        m_powerUps.clear();
        m_world.FindObjectsOfType(m_powerUps);
        const float z = m_runner.transform().position().z;
        const engine::GameObject* nearest = nullptr;
        float best = kLookAhead;
        for (const PowerUp* powerUp : m_powerUps) {
            const engine::GameObject& object = powerUp->gameObject();
            const float ahead = object.transform().position().z - z;
            // best starts at the look-ahead of 45 and shrinks to the nearest one found. Pickups
            // behind the runner, or less than half a unit ahead, are dropped because they are too
            // close to change lanes for.
            if (!object.activeInHierarchy() || ahead < 0.5f || ahead > best) continue;
            best = ahead;
            nearest = &object;
        }
        return nearest;
    }

    engine::World& m_world;
    ZorvikCharacter& m_runner;
    std::vector<PowerUp*> m_powerUps;
    int m_cooldown = 0;
    int m_stillFrames = 0;
    float m_lastZ = 0.0f;
};

TEST(PowerUpsEndToEnd, ASteeringRunnerPicksUpEveryKindOfPowerUpOverFewSeeds) {
    const std::set<PowerUpType> everyKind = {PowerUpType::Magnet,         PowerUpType::Boots,
                                             PowerUpType::Jetpack,        PowerUpType::CoinMultiplier,
                                             PowerUpType::DistanceMultiplier, PowerUpType::PowerPunch,
                                             PowerUpType::SuperBoard};
    RegisterGameplayTypes();
    RegisterTestingTypes();
    std::set<PowerUpType> seen;
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        engine::World world;
        const engine::World::Scope scope{world};
        // The seed and the saved tutorial progress have to be in place before LoadScene, so that
        // the run starts from them.
        world.random().InitState(seed);
        const RunServices services{world};
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Configuration::SaveValues();
        const PickupJournal journal;
        world.LoadScene("Endless");
        for (int i = 0; i < 3; ++i) world.Step(1.0 / 60.0);
        const ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
        ASSERT_NE(rules, nullptr);
        ZorvikCharacter* runner = rules->character();
        ASSERT_NE(runner, nullptr);
        SteeringRunner steering(world, *runner);
        // At most 18000 frames, 300 seconds of play for a seed, and fewer once all seven kinds are
        // in.
        for (int frame = 0; frame < 60 * 300 && journal.kinds.size() < everyKind.size(); ++frame) {
            steering.Step();
            world.Step(1.0 / 60.0);
        }
        // Kinds add up over the seeds, so a seed may miss some of them, but each seed played must
        // give at least one.
        EXPECT_FALSE(journal.kinds.empty()) << "seed " << seed;
        seen.insert(journal.kinds.begin(), journal.kinds.end());
        if (seen == everyKind) break;
    }
    EXPECT_EQ(seen, everyKind);
}

}  // namespace
}  // namespace test
