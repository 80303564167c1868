// The run effects and the scenery as the real endless scene places them: the crash burst, the
// runner's landing dust, the camera overlays, the sewer street's splash triggers and stream, the
// sky lighting, the curved world and the state behaviours of the runner's animator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/behaviours/animator_object_instancing.h"
#include "character/effects/camera_shake_manager.h"
#include "character/effects/camera_speed_effect.h"
#include "character/effects/camera_wet_effect.h"
#include "character/effects/crash_effect.h"
#include "character/effects/curvy_variation_over_time.h"
#include "character/effects/land_dust.h"
#include "character/effects/sewer_splash.h"
#include "character/effects/skybox_lighting_controller.h"
#include "character/ik/character_ik_head_look.h"
#include "character/particles/particle_path_flow.h"
#include "character/trail/local_trail_renderer.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_render_system.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/shader_globals.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "support/log_capture.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/coins/coin_spawner_jetpack.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

namespace {

// The collider of the nearest obstacle ahead of the runner on the generated track.
const engine::Collider* NearestObstacleAhead(const engine::World& world, const ZorvikCharacter& runner) {
    std::vector<ObstacleController*> obstacles;
    world.FindObjectsOfType(obstacles);
    // Anything less than 5 units ahead is left out, along with what is already behind the runner.
    const float from = runner.transform().position().z + 5.0f;
    const engine::Collider* nearest = nullptr;
    for (const ObstacleController* obstacle : obstacles) {
        const engine::Collider* collider = obstacle->gameObject().GetComponentInChildren<engine::Collider>();
        // An obstacle is judged by the first collider found in its children and is skipped when it
        // has none or is inactive. If nothing qualifies the result is null, and callers must check
        // it.
        if (!collider || !obstacle->gameObject().activeInHierarchy() || collider->transform().position().z < from) continue;
        if (!nearest || collider->transform().position().z < nearest->transform().position().z) nearest = collider;
    }
    return nearest;
}

// The endless scene after the menus, for a player whose basic and skate-park tutorials are done.
class RunEffectsInGame : public ::testing::Test {
protected:
    // The order matters: types must be known before the scene that uses them is loaded, and the
    // tutorial progress must be saved before the rules read it. The steps let the scene start
    // before the current rules are asked for. If the rules are missing, runner stays null, and
    // tests assert it before use.
    RunEffectsInGame() {
        RegisterGameplayTypes();
        RegisterTestingTypes();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        // The bonus spring leads into the skate park early: its tutorial would stop the run.
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Configuration::SaveValues();
        world.LoadScene("Endless");
        Steps(3);
        rules = ZK::EndlessGameRules::current();
        runner = rules ? rules->character() : nullptr;
    }
    // The time scale is shared by the whole process, so a run that slowed or stopped time would
    // otherwise affect the next test.
    ~RunEffectsInGame() override { engine::Time::SetTimeScale(1.0f); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
    }
    bool StepUntil(const std::function<bool()>& done, int limit) {
        // The condition is checked before every step and once more at the end, so no step is taken
        // if it already holds, and a condition met on the last allowed step still counts. It is
        // called repeatedly and should have no side effects.
        for (int i = 0; i < limit && !done(); ++i) Steps(1);
        return done();
    }
    // Runs on with the obstacles ahead cleared, so nothing ends the run.
    bool RunClearUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            // Clears at the start and then every 30 steps, which is half a second of game time.
            // The reach of 80 units also removes what would otherwise be met before the next
            // clearing.
            if (i % 30 == 0) rules->spawnerInstance()->DeleteObstacles(80.0f);
            Steps(1);
        }
        return done();
    }
    engine::GameObject* UnderCamera(std::string_view name) const {
        // Returns null both when there is no main camera and when it has no such child. Inactive
        // children are found too, which the hidden overlays depend on.
        engine::Camera* camera = engine::Camera::main();
        engine::Transform* found = camera ? camera->transform().Find(name) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    engine::GameObject* Drop(const char* templatePath, float ahead) {
        const engine::GameObject* source = world.resources().LoadTemplate(templatePath);
        if (!source) return nullptr;
        // Placed straight ahead along z at the runner's own height and lane, so the runner meets
        // it simply by running on.
        const glm::vec3 at = runner->transform().position() + glm::vec3(0.0f, 0.0f, ahead);
        return world.Instantiate(*source, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Every object under the runner named `name`, inactive ones too.
    int CountUnderRunner(std::string_view name) const {
        int count = 0;
        std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& at) {
            for (const engine::Transform* child : at.children()) {
                // Counts descendants at any depth but not the runner itself. Inactive objects are
                // included because the walk goes over transforms and never asks whether they are
                // active.
                count += child->gameObject().name() == name ? 1 : 0;
                walk(*child);
            }
        };
        walk(runner->transform());
        return count;
    }
    engine::Animator* RunnerAnimator() const {
        return runner->armature() ? runner->armature()->gameObject().GetComponent<engine::Animator>() : nullptr;
    }

    // Declared before the world so that it already listens when the scene loads and is destroyed
    // last. The scope and the services take the world by reference, so they come after it and are
    // gone before it.
    test::LogCapture log;
    engine::World world;
    engine::World::Scope scope{world};
    test::RunServices services{world};
    ZK::EndlessGameRules* rules = nullptr;
    ZorvikCharacter* runner = nullptr;
};

TEST_F(RunEffectsInGame, TheSceneLoadsItsEffectsWithoutALoadError) {
    ASSERT_NE(runner, nullptr);
    // Covers everything logged from the loading of the scene through the first steps. Warnings are
    // let through; only the error level fails.
    for (const test::LogCapture::Line& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    CrashEffect* crash = CrashEffect::instance();
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->gameObject().name(), "CrashEffect");
    // The true argument includes inactive objects, so the dust is found whether or not it is
    // showing.
    EXPECT_NE(runner->gameObject().GetComponentInChildren<LandDust>(true), nullptr);
    EXPECT_NE(world.FindObjectOfType<SkyboxLightingController>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<ZK::Effects::CurvyVariationOverTime>(), nullptr);
    // The overlays sit under the run camera, beside its shake manager, hidden until needed.
    for (const char* overlay : {"CameraSpeedLines", "CameraWetLens"}) {
        engine::GameObject* object = UnderCamera(overlay);
        ASSERT_NE(object, nullptr) << overlay;
        EXPECT_FALSE(object->activeSelf()) << overlay;
        EXPECT_NE(object->GetComponentInParent<CameraShakeManager>(), nullptr);
    }
}

TEST_F(RunEffectsInGame, TheSceneCrashBurstSpreadsOverAnObstacleOfTheTrack) {
    ASSERT_NE(runner, nullptr);
    CrashEffect* crash = CrashEffect::instance();
    ASSERT_NE(crash, nullptr);
    std::vector<engine::ParticleSystem*> systems;
    // Inactive systems are included, so the count of 3 is about how the effect is built and not
    // about what is playing.
    crash->gameObject().GetComponentsInChildren(systems, true);
    ASSERT_EQ(systems.size(), 3u);
    const engine::Collider* obstacle = NearestObstacleAhead(world, *runner);
    ASSERT_NE(obstacle, nullptr);
    crash->Play(*obstacle);
    const engine::Bounds bounds = obstacle->bounds();
    const glm::vec3 size = bounds.size();
    for (const engine::ParticleSystem* system : systems) {
        // Each system emits as many particles as the obstacle's width, height and depth add up to,
        // with the fraction cut off. A box of 2.5 by 1.2 by 0.8 adds up to 4.5 and gives 4. Larger
        // obstacles therefore burst into more pieces.
        EXPECT_EQ(system->emittedCount(), static_cast<int>(size.x + size.y + size.z)) << system->gameObject().name();
        EXPECT_GT(system->particleCount(), 0) << system->gameObject().name();
    }
    // Play moves the whole effect to the middle of the collider's bounds, which need not be where
    // the obstacle's transform is.
    EXPECT_EQ(crash->transform().position(), bounds.center);
}

TEST_F(RunEffectsInGame, ALandingRaisesDustAndRunningDrawsAHandTrail) {
    ASSERT_NE(runner, nullptr);
    LandDust* dust = runner->gameObject().GetComponentInChildren<LandDust>(true);
    ASSERT_NE(dust, nullptr);
    engine::ParticleSystem* particles = dust->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    ASSERT_TRUE(RunClearUntil([&] { return runner->motor()->isGrounded(); }, 60));
    // Gives the running state time to begin and the hand time to swing, since the trail gathers
    // its points as the hand moves.
    Steps(20);
    // The running state puts a trail on the swinging hand.
    const LocalTrailRenderer* trail = runner->gameObject().GetComponentInChildren<LocalTrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_GT(trail->pointCnt, 2) << "the swing lays points";
    ASSERT_NE(trail->renderer(), nullptr);
    EXPECT_TRUE(trail->renderer()->enabled());

    ASSERT_TRUE(runner->Jump(true));
    Steps(3);
    // Searched without inactive objects, so the trail counts as gone whether it was removed or
    // just switched off.
    EXPECT_EQ(runner->gameObject().GetComponentInChildren<LocalTrailRenderer>(), nullptr) << "a jump leaves the run state";
    // Sewer floors splash instead: jump until a landing on an ordinary street.
    std::int64_t before = particles->emittedCount();
    bool dusted = false;
    // The first pass uses the jump made above, and later passes jump again. A landing on a sewer
    // floor leaves the count unchanged and leads to another try, up to ten in all.
    for (int jump = 0; jump < 10 && !dusted; ++jump) {
        if (jump > 0) {
            ASSERT_TRUE(RunClearUntil([&] { return runner->motor()->isGrounded(); }, 120));
            // Read again on the ground before each new jump, so that the comparison covers this
            // jump and landing alone.
            before = particles->emittedCount();
            ASSERT_TRUE(runner->Jump(true));
        }
        // Guards the result below: if the count rose while the runner was in the air, the dust
        // could not be put down to the landing.
        EXPECT_EQ(particles->emittedCount(), before) << "no dust in the air";
        ASSERT_TRUE(RunClearUntil([&] { return runner->motor()->isGrounded(); }, 120));
        dusted = particles->emittedCount() > before;
    }
    ASSERT_TRUE(dusted) << "dust at a landing";
    EXPECT_GE(particles->emittedCount() - before, 6);
    EXPECT_GT(particles->particleCount(), 0);
    Steps(3);
    EXPECT_NE(runner->gameObject().GetComponentInChildren<LocalTrailRenderer>(), nullptr) << "running again";
}

TEST_F(RunEffectsInGame, TheSpeedLinesShowDuringAJetpackFlightAndARaceBoost) {
    ASSERT_NE(runner, nullptr);
    engine::GameObject* lines = UnderCamera("CameraSpeedLines");
    ASSERT_NE(lines, nullptr);
    // Dropped 2 units ahead so that the runner picks it up while running, which starts the flight
    // the way play does.
    ASSERT_NE(Drop("Prefabs/Pickups/JetpackPickup", 2.0f), nullptr);
    // The lines do not appear at the pickup but once the flight has reached its height, hence up
    // to 5 seconds of waiting.
    ASSERT_TRUE(StepUntil([&] { return lines->activeSelf(); }, 60 * 5)) << "the flight reaches its height";
    EXPECT_GT(runner->transform().position().y, 4.0f);
    // The pickup's coin line flies at the rules' flight height.
    const CoinSpawnerJetpack* const coins = world.FindObjectOfType<CoinSpawnerJetpack>();
    ASSERT_NE(coins, nullptr);
    ASSERT_FALSE(coins->pathPositions().empty());
    for (const CoinPathNode& node : coins->pathPositions()) {
        EXPECT_EQ(node.startHeight, rules->jetpackHeight());
        EXPECT_EQ(node.endHeight, rules->jetpackHeight());
    }
    // Obstacles are cleared during the flight and after it, so the runner does not crash on coming
    // down before the lines are hidden.
    ASSERT_TRUE(RunClearUntil([&] { return !lines->activeSelf(); }, 60 * 30)) << "the flight ends";

    // A race speed boost of this runner also shakes the camera until it ends.
    CameraShakeManager* shakes = lines->GetComponentInParent<CameraShakeManager>();
    ASSERT_NE(shakes, nullptr);
    // The boost is announced with the character it belongs to. The broadcast calls its listeners
    // directly, so the lines can be checked without a step.
    Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::SpeedBoostStart, runner);
    EXPECT_TRUE(lines->activeSelf());
    CameraSpeedEffect* effect = lines->GetComponent<CameraSpeedEffect>();
    ASSERT_NE(effect->speedShake(), nullptr);
    Steps(2);
    // Exactly one shake is active, so the boost started a single shake and none is left over from
    // the flight.
    EXPECT_EQ(shakes->activeShakes().size(), 1u);
    Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::CharacterEvents::SpeedBoostEnd, runner);
    EXPECT_FALSE(lines->activeSelf());
    // The effect drops its hold on the shake when the boost ends, so a later boost begins with a
    // new one.
    EXPECT_EQ(effect->speedShake(), nullptr);
}

TEST_F(RunEffectsInGame, TheWetLensFollowsTheSuperBoard) {
    engine::GameObject* lens = UnderCamera("CameraWetLens");
    ASSERT_NE(lens, nullptr);
    using PowerUps = TovoEvent::PowerUpEvents;
    Messenger::Broadcast<>(PowerUps::SuperBoardEquipped);
    EXPECT_TRUE(lens->activeSelf());
    // The flight hides the lens but does not end the super board. The effect has to remember the
    // board, or it could not bring the lens back when the jetpack is over.
    Messenger::Broadcast<>(PowerUps::JetpackEquipped);
    EXPECT_FALSE(lens->activeSelf());
    Messenger::Broadcast<>(PowerUps::JetpackOver);
    EXPECT_TRUE(lens->activeSelf()) << "back after the flight while the super board is on";
    Messenger::Broadcast<>(PowerUps::BoardOver);
    EXPECT_FALSE(lens->activeSelf());
}

TEST_F(RunEffectsInGame, TheSewerStreetSplashesItsRunnerAndLetsItGoAtItsEnd) {
    ASSERT_NE(runner, nullptr);
    engine::GameObject& rig = runner->armature()->gameObject();
    // The component appears on the rig only once the runner enters a sewer street. Streets are
    // generated, so the test runs on for up to two minutes of game time until one comes.
    ASSERT_TRUE(RunClearUntil([&] { return rig.GetComponent<SewerSplash>() != nullptr; }, 60 * 120))
        << "an endless run comes to a sewer street";
    SewerSplash* splash = rig.GetComponent<SewerSplash>();
    Steps(30);
    ASSERT_NE(splash->particleSystem(), nullptr);

    // Its stream flows along the gutter.
    std::vector<ParticlePathFlow*> streams;
    world.FindObjectsOfType(streams);
    ASSERT_FALSE(streams.empty());
    int flowing = 0;
    // Summed over all streams, since one that is far away may hold no particles while another
    // flows.
    for (const ParticlePathFlow* stream : streams) flowing += stream->particle_count;
    EXPECT_GT(flowing, 0);

    // A landing on the sewer floor splashes instead of raising dust.
    LandDust* dust = runner->gameObject().GetComponentInChildren<LandDust>(true);
    engine::ParticleSystem* dustParticles = dust->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(RunClearUntil([&] { return runner->motor()->isGrounded(); }, 60));
    // Both counts are taken on the ground just before the jump, so the landing can be credited to
    // one effect and ruled out for the other.
    const std::int64_t splashes = splash->particleSystem()->emittedCount();
    const std::int64_t dusts = dustParticles->emittedCount();
    ASSERT_TRUE(runner->Jump(true));
    ASSERT_TRUE(RunClearUntil([&] { return splash->particleSystem()->emittedCount() > splashes; }, 120));
    EXPECT_TRUE(splash->playStep());
    // The wait above ends on the first step with a new splash, so this compares the dust at the
    // moment of landing.
    EXPECT_EQ(dustParticles->emittedCount(), dusts);

    // The component is taken off the rig at the end of the street, so the splash pointer must not
    // be used after this line.
    ASSERT_TRUE(RunClearUntil([&] { return rig.GetComponent<SewerSplash>() == nullptr; }, 60 * 20)) << "the exit trigger";
}

TEST_F(RunEffectsInGame, TheSkyFadesToTheParkSetAndTheWorldBendsWithDistance) {
    SkyboxLightingController* sky = world.FindObjectOfType<SkyboxLightingController>();
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(sky->appliedConfiguration(), nullptr);
    EXPECT_EQ(sky->appliedConfiguration()->m_floor, 0);
    // Kept by value, because appliedConfiguration() gives another configuration once the index
    // changes.
    const engine::Color cityFog = sky->appliedConfiguration()->m_fogColor;
    // A condition that is never true makes the helper run all 120 steps, 2 seconds, with obstacles
    // cleared. The fog must have settled on the city colour by then.
    RunClearUntil([] { return false; }, 120);
    EXPECT_EQ(engine::RenderSettings::fogColor(), cityFog);

    sky->SetSkyboxSettingIndex(1);
    // The applied configuration changes at once, while the fog on screen still has to fade towards
    // it.
    const engine::Color parkFog = sky->appliedConfiguration()->m_fogColor;
    EXPECT_NE(parkFog, cityFog);
    // One second into the fade the fog must lie strictly between the two colours. The 90 steps
    // further down bring the total to 2.5 seconds, by which time the fade must be complete.
    RunClearUntil([] { return false; }, 60);
    const engine::Color halfway = engine::RenderSettings::fogColor();
    EXPECT_NE(halfway, cityFog);
    EXPECT_NE(halfway, parkFog);
    RunClearUntil([] { return false; }, 90);
    EXPECT_EQ(engine::RenderSettings::fogColor(), parkFog);

    // The curve axes drive the bend from the distance run.
    const std::int32_t bend = engine::ShaderGlobals::PropertyToID("_curveAxis");
    // Read before the long run so that the bend at 300 units can be compared with it. Magnitudes
    // are compared because the world may curve to either side.
    const glm::vec4 early = world.rendering().shaderGlobals().GetVector(bend);
    RunClearUntil([&] { return rules->distanceValue() > 300.0f; }, 60 * 60);
    const glm::vec4 later = world.rendering().shaderGlobals().GetVector(bend);
    EXPECT_GT(std::abs(later.x), std::abs(early.x));
    EXPECT_NE(later.y, 0.0f);
}

TEST_F(RunEffectsInGame, TheRunnersStatesCarryTheirBehaviours) {
    ASSERT_NE(runner, nullptr);
    engine::Animator* animator = RunnerAnimator();
    ASSERT_NE(animator, nullptr);
    const ZK::CharacterIKHeadLook* look = animator->gameObject().GetComponent<ZK::CharacterIKHeadLook>();
    ASSERT_NE(look, nullptr);
    // The head look is blended rather than switched, so it gets a second of running to come down
    // to zero.
    RunClearUntil([] { return false; }, 60);
    EXPECT_FLOAT_EQ(look->weight(), 0.0f) << "running blends the head look out";

    // A slide raises dust at the feet for as long as it lasts.
    ASSERT_TRUE(RunClearUntil([&] { return runner->motor()->isGrounded(); }, 60));
    ASSERT_TRUE(runner->Crouch());
    // An instance may be named with or without the "(Clone)" ending, so both names are counted.
    // The wait is short because the dust belongs to the start of the slide.
    ASSERT_TRUE(RunClearUntil([&] { return CountUnderRunner("SlideDust(Clone)") + CountUnderRunner("SlideDust") > 0; }, 20));
    Steps(10);
    std::vector<engine::ParticleSystem*> systems;
    runner->gameObject().GetComponentsInChildren(systems);
    std::int64_t slideDust = 0;
    for (const engine::ParticleSystem* system : systems) {
        // Several instances may exist, one for each foot for example, so their particles are added
        // up. The prefix matches both forms of the name.
        if (system->gameObject().name().starts_with("SlideDust")) slideDust += system->emittedCount();
    }
    EXPECT_GT(slideDust, 0) << "dust by the distance slid";

    // The probe ahead of the feet writes the distance to the next obstacle.
    ASSERT_TRUE(StepUntil([&] { return animator->GetFloat("obstacleDistance") < 30.0f; }, 60 * 60));
    EXPECT_GT(animator->GetFloat("obstacleDistance"), 0.0f);

    // Running into an obstacle: the crash state shows its stars over the runner.
    ASSERT_TRUE(StepUntil([&] { return runner->isDead(); }, 60 * 120));
    ASSERT_TRUE(StepUntil([&] { return CountUnderRunner("CrashStars(Clone)") + CountUnderRunner("CrashStars") > 0; }, 30));
}

}  // namespace
