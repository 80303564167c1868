/*
 * Sends power-up and race events to the two overlays of the run camera and checks when each is
 * visible. The events go through the global Messenger, and the rules object in the world names the
 * current runner, which is how a boost of the rival is told from one that counts. The speed
 * overlay also starts a shake on the rig's shake manager, so the tests watch that manager's list
 * too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "character/effects/camera_shake_manager.h"
#include "character/effects/camera_speed_effect.h"
#include "character/effects/camera_wet_effect.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

namespace {

// Rules that only name the run's runner.
class OverlayRules : public GameRules {
    ENGINE_COMPONENT_NAMED(OverlayRules, "test.OverlayRules")
public:
    engine::Ref<ZorvikCharacter> runner;
    ZorvikCharacter* character() const override { return runner.Get(); }
};

// The run camera rig with the two overlays its template places under its camera, a race of two
// runners and rules naming the first.
class CameraOverlaysTest : public ::testing::Test {
protected:
    // The component types are registered before the rig's template is loaded and copied, because
    // the template is made of those components.
    CameraOverlaysTest() {
        RegisterCharacterTypes();
        RegisterRunTypes();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
        EXPECT_NE(source, nullptr);
        shaker = world.Instantiate(*source)->GetComponentInChildren<CameraShakeManager>(true);
        EXPECT_NE(shaker, nullptr);
        // The argument true takes in inactive objects. The overlays are hidden from the moment
        // they are made, so a search of active objects alone would miss them.
        speed = shaker->gameObject().GetComponentInChildren<CameraSpeedEffect>(true);
        wet = shaker->gameObject().GetComponentInChildren<CameraWetEffect>(true);
        runner = world.CreateGameObject("Runner")->AddComponent<ZorvikCharacter>();
        rival = world.CreateGameObject("Rival")->AddComponent<ZorvikCharacter>();
        // Makes runner the current one; rival exists in the same world but is named by no rules.
        world.CreateGameObject("Rules")->AddComponent<OverlayRules>()->runner = runner;
    }
    // A fatal ASSERT can't be used in a constructor. Here it also keeps the test body from running
    // with null overlays.
    void SetUp() override {
        ASSERT_NE(speed, nullptr);
        ASSERT_NE(wet, nullptr);
    }

    // Power-up events carry no argument, while the race events carry the character they are about,
    // so a listener can tell whose boost it is.
    static void Send(const std::uint32_t id) { Messenger::Broadcast(id); }
    static void Boost(const std::uint32_t id, ZorvikCharacter* who) { Messenger::Broadcast<ZorvikCharacter*>(id, who); }
    // Reads the overlay object's own flag, so the state of its parents has no influence.
    bool SpeedShown() const { return speed->gameObject().activeSelf(); }
    bool WetShown() const { return wet->gameObject().activeSelf(); }

    engine::World world;
    CameraShakeManager* shaker = nullptr;
    CameraSpeedEffect* speed = nullptr;
    CameraWetEffect* wet = nullptr;
    ZorvikCharacter* runner = nullptr;
    ZorvikCharacter* rival = nullptr;
};

// A jetpack shows the lines without a shake, and a boost of the current runner shows them with
// one. Start and end events of the rival are ignored alike: its end must not hide the lines while
// the runner's own boost lasts.
TEST_F(CameraOverlaysTest, SpeedLinesFollowTheJetpackAndTheCurrentRunnersBoost) {
    using PowerUps = TovoEvent::PowerUpEvents;
    using Race = MultiplayerEvents::CharacterEvents;
    EXPECT_FALSE(SpeedShown()) << "hidden when made";
    Send(PowerUps::JetpackEquipped);
    EXPECT_TRUE(SpeedShown());
    EXPECT_TRUE(shaker->activeShakes().empty()) << "a jetpack does not shake";
    Send(PowerUps::JetpackOver);
    EXPECT_FALSE(SpeedShown());

    Boost(Race::SpeedBoostStart, rival);
    EXPECT_FALSE(SpeedShown()) << "another runner's boost";
    EXPECT_TRUE(shaker->activeShakes().empty());
    Boost(Race::SpeedBoostStart, runner);
    EXPECT_TRUE(SpeedShown());
    ASSERT_NE(speed->speedShake(), nullptr);
    EXPECT_EQ(speed->speedShake()->gameObject().name(), "CameraShakeSpeed(Clone)") << "shake 1";
    // A second start during a boost must not add a shake, or the end event would leave one of them
    // running.
    Boost(Race::SpeedBoostStart, runner);
    EXPECT_EQ(shaker->activeShakes().size(), 1u) << "one shake while one runs";
    Boost(Race::SpeedBoostEnd, rival);
    EXPECT_TRUE(SpeedShown());
    Boost(Race::SpeedBoostEnd, runner);
    EXPECT_FALSE(SpeedShown());
    // The overlay lets go of its shake during the event itself, while the manager's list is
    // checked after the next step.
    EXPECT_EQ(speed->speedShake(), nullptr);
    world.Step();
    EXPECT_TRUE(shaker->activeShakes().empty()) << "stopped at once";
}

// The lens is shown while the super board is on and no jetpack is running. The jetpack only covers
// the board's state: after JetpackOver the lens returns if the board is still on, and stays hidden
// if BoardOver came in between.
TEST_F(CameraOverlaysTest, TheWetLensShowsWithTheSuperBoardAndHidesDuringAJetpack) {
    using PowerUps = TovoEvent::PowerUpEvents;
    struct Step {
        std::uint32_t event;
        bool shown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"super board on and off", {{PowerUps::SuperBoardEquipped, true}, {PowerUps::BoardOver, false}}},
        {"jetpack during the super board",
         {{PowerUps::SuperBoardEquipped, true}, {PowerUps::JetpackEquipped, false}, {PowerUps::JetpackOver, true}}},
        {"jetpack without one", {{PowerUps::JetpackEquipped, false}, {PowerUps::JetpackOver, false}}},
        {"board over during the jetpack",
         {{PowerUps::SuperBoardEquipped, true}, {PowerUps::JetpackEquipped, false}, {PowerUps::BoardOver, false},
          {PowerUps::JetpackOver, false}}},
    };
    for (const Case& c : cases) {
        // The rows share one fixture, so the board of the row before is cleared first. This is
        // enough because no row ends with a jetpack still running.
        Send(PowerUps::BoardOver);
        ASSERT_FALSE(WetShown());
        for (const Step& step : c.steps) {
            Send(step.event);
            EXPECT_EQ(WetShown(), step.shown) << c.name;
        }
    }
}

}  // namespace
